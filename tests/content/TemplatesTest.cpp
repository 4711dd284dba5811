/*
 * Builds object trees from JSON templates and from registered code factories, then inspects the
 * objects, the moment their components wake and the messages logged. The fixture supplies the
 * shared parts: Load feeds a document to the content, templates builds from it, and Logged
 * searches the captured messages. A typical test loads first, instantiates by name, and then reads
 * the tree through transforms and components. Where a name has both a factory and data,
 * Instantiate runs the factory and InstantiateData builds from the data alone.
 */
#include "tests/content/ContentFixture.h"

#include "engine/Application.h"

#include <fmt/format.h>

#include <string>
#include <typeinfo>

using contenttest::ContentTest;
using contenttest::Health;
using contenttest::Probe;
using engine::GameObject;
using engine::LogType;
using engine::Vector3;

namespace {

// The slime covers each kind of template field once: two-number vectors, nested children, a
// disabled component and an inactive branch. The sleeper is inactive at its root, which delays its
// Awake. Several tests depend on the exact numbers here, above all the 30 and 5 health points, so
// a change must be carried into their expectations.
constexpr const char* kSlime = R"({"templates": {
  "Enemy/Slime": {
    "tag": "Enemy", "layer": 9, "position": [1.5, 2], "scale": [2, 3], "rotation": 90,
    "components": [{"type": "Health", "hp": 30}, {"type": "Probe"}],
    "children": [
      {"name": "HitBox", "layer": 10, "position": [0, 0.5, -1],
       "components": [{"type": "Health", "hp": 5, "enabled": false}]},
      {"name": "Shadow", "active": false, "children": [{"name": "Blob", "tag": "Shade"}]}
    ]
  },
  "Enemy/Sleeper": {"active": false, "components": [{"type": "Probe"}]}
}})";

TEST_F(ContentTest, DataTemplateBuildsItsTreeWithComponentsUnderTheParent) {
    Load(kSlime);
    GameObject* stage = GameObject::Create("Stage");
    // The parent is moved away from the origin so that local and world positions differ: a local x
    // of 1.5 under a stage at 10 gives a world x of 11.5.
    stage->transform().SetLocalPosition({10, 0, 0});

    GameObject* slime = templates.Instantiate("Enemy/Slime", stage);
    ASSERT_NE(slime, nullptr);
    EXPECT_EQ(slime->parent(), stage);
    // The object takes the last part of the template's path as its name when the data gives none.
    EXPECT_EQ(slime->name, "Slime");
    EXPECT_EQ(slime->tag, "Enemy");
    EXPECT_EQ(slime->layer, 9);
    EXPECT_TRUE(slime->activeInHierarchy());
    EXPECT_EQ(slime->transform().localPosition(), Vector3(1.5f, 2, 0));
    EXPECT_EQ(slime->transform().position(), Vector3(11.5f, 2, 0));
    // A two-number scale leaves z at 1, whereas a two-number position leaves z at 0.
    EXPECT_EQ(slime->transform().localScale(), Vector3(2, 3, 1));
    EXPECT_EQ(slime->transform().localRotation(), 90);
    ASSERT_NE(slime->GetComponent<Health>(), nullptr);
    EXPECT_EQ(slime->GetComponent<Health>()->hp, 30);

    // The count is asserted before GetChild is used, and the children keep the order of the data,
    // so index 0 is the HitBox.
    ASSERT_EQ(slime->transform().childCount(), 2);
    GameObject* hitBox = slime->transform().GetChild(0)->gameObject();
    EXPECT_EQ(hitBox->name, "HitBox");
    EXPECT_EQ(hitBox->layer, 10);
    EXPECT_EQ(hitBox->transform().localPosition(), Vector3(0, 0.5f, -1));
    ASSERT_NE(hitBox->GetComponent<Health>(), nullptr);
    EXPECT_EQ(hitBox->GetComponent<Health>()->hp, 5);
    EXPECT_FALSE(hitBox->GetComponent<Health>()->enabled());

    // Find follows a path of names separated by slashes and reaches objects under an inactive
    // parent too.
    const engine::Transform* blob = slime->transform().Find("Shadow/Blob");
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->gameObject()->tag, "Shade");
    // Only Shadow is switched off in the data; Blob is inactive in the hierarchy because its
    // parent is.
    EXPECT_FALSE(blob->parent()->gameObject()->activeSelf());
    EXPECT_FALSE(blob->gameObject()->activeInHierarchy());
    EXPECT_TRUE(logs.empty()) << logs.front().text;
}

// Probe records what it sees during its Awake, so its fields show how much of the tree existed at
// that moment. Waking objects one by one during the build would leave the child's health unseen.
TEST_F(ContentTest, DataTemplateWakesOnlyOnceTheWholeTreeIsBuilt) {
    Load(kSlime);
    GameObject* slime = templates.Instantiate("Enemy/Slime");
    const Probe* probe = slime->GetComponent<Probe>();
    EXPECT_EQ(probe->awakes, 1);
    EXPECT_EQ(probe->healthAtAwake, 30);      // a sibling's data is set before Awake
    EXPECT_EQ(probe->childHealthAtAwake, 5);  // children exist with their components
}

// A link is resolved by path against the object that carries it, and its target is a child built
// from the same template. That works only if component data can refer to objects listed later in
// the document, as "children" is here.
TEST_F(ContentTest, ComponentDataMayNameAnyObjectOfTheTree) {
    Load(R"({"templates": {"Buff/MagicBall": {
      "components": [{"type": "Link", "target": "Balls/Ball2"}, {"type": "Link", "target": "Balls/Ball3"}],
      "children": [{"name": "Balls", "children": [{"name": "Ball1"}, {"name": "Ball2"}]}]
    }}})");
    GameObject* buff = templates.Instantiate("Buff/MagicBall");
    ASSERT_NE(buff, nullptr);
    const auto links = buff->GetComponents<contenttest::Link>();
    // Ball3 does not exist, so one of the two links is dropped and the first one survives with its
    // target.
    ASSERT_EQ(links.size(), 1u) << "the link to a missing object is left out";
    EXPECT_EQ(links[0]->target, buff->transform().Find("Balls/Ball2")->gameObject());
    EXPECT_TRUE(Logged(LogType::ERROR, "\"MagicBall\" has no child \"Balls/Ball3\""));
}

// Awake is tied to the first activation rather than to creation: the count stays 0 after the build
// and becomes 1 after SetActive.
TEST_F(ContentTest, InactiveDataTemplateWakesAtItsFirstActivation) {
    Load(kSlime);
    GameObject* sleeper = templates.Instantiate("Enemy/Sleeper");
    ASSERT_NE(sleeper, nullptr);
    EXPECT_FALSE(sleeper->activeSelf());
    EXPECT_EQ(sleeper->GetComponent<Probe>()->awakes, 0);
    sleeper->SetActive(true);
    EXPECT_EQ(sleeper->GetComponent<Probe>()->awakes, 1);
}

TEST_F(ContentTest, UnderAnInactiveParentTheTreeWakesWithTheParent) {
    Load(kSlime);
    // The last argument creates the pool inactive, so whatever is built below it is inactive in
    // the hierarchy as well.
    GameObject* pool = GameObject::Create("Pool", nullptr, false);
    GameObject* slime = templates.Instantiate("Enemy/Slime", pool);
    ASSERT_NE(slime, nullptr);
    // The slime's own flag is still on; it is the pool that holds back its Awake. Switching on the
    // pool then wakes the slime, with its children already in place.
    EXPECT_TRUE(slime->activeSelf());
    EXPECT_EQ(slime->GetComponent<Probe>()->awakes, 0);
    pool->SetActive(true);
    EXPECT_EQ(slime->GetComponent<Probe>()->awakes, 1);
    EXPECT_EQ(slime->GetComponent<Probe>()->childHealthAtAwake, 5);
}

// Two builds must share neither components nor children. Changing the first slime's health leaves
// the second at 30, and destroying the first leaves the second with its two children.
TEST_F(ContentTest, EveryInstanceIsANewTree) {
    Load(kSlime);
    GameObject* a = templates.Instantiate("Enemy/Slime");
    GameObject* b = templates.Instantiate("Enemy/Slime");
    ASSERT_NE(a, b);
    a->GetComponent<Health>()->hp = 1;
    EXPECT_EQ(b->GetComponent<Health>()->hp, 30);
    GameObject::DestroyImmediate(a);
    EXPECT_EQ(b->transform().childCount(), 2);
}

// Bad data is reported and left out; the rest of the template is still built and the frame goes on.
TEST_F(ContentTest, BadTemplateDataIsLoggedAndLeftOut) {
    struct Case {
        const char* name;
        const char* node;
        LogType type;
        const char* logged;
        int healthComponents;  // how many Health components the object ends up with
    };
    // Each row pairs a faulty node with the message it must cause and the number of Health
    // components that survive. A bad object field costs that field alone, so Health is still built
    // and the count is 1. Bad component data costs that one component: where a good Health stands
    // beside a faulty entry the count is 1, otherwise 0. Unknown fields are warnings and cost
    // nothing.
    const Case cases[] = {
        {"unknown component type", R"({"components": [{"type": "Nope"}, {"type": "Health", "hp": 3}]})",
         LogType::ERROR, "unknown component type \"Nope\"", 1},
        {"component data of the wrong type", R"({"components": [{"type": "Health", "hp": "lots"}]})",
         LogType::ERROR, "component Health skipped", 0},
        {"component data missing", R"({"components": [{"type": "Health"}, {"type": "Health", "hp": 1}]})",
         LogType::ERROR, "component Health skipped", 1},
        {"component without a type", R"({"components": [{"hp": 3}]})", LogType::ERROR, "needs a \"type\"", 0},
        {"enabled flag not a bool", R"({"components": [{"type": "Health", "hp": 3, "enabled": 2}]})",
         LogType::ERROR, "component Health skipped", 0},
        {"layer past an int", R"({"layer": 1e27, "components": [{"type": "Health", "hp": 3}]})", LogType::ERROR,
         "field \"layer\" ignored", 1},
        {"layer a fraction", R"({"layer": 2.5, "components": [{"type": "Health", "hp": 3}]})", LogType::ERROR,
         "field \"layer\" ignored", 1},
        {"component number past an int", R"({"components": [{"type": "Health", "hp": 3000000000}]})",
         LogType::ERROR, "component Health skipped", 0},
        {"position not a vector", R"({"position": "left", "components": [{"type": "Health", "hp": 3}]})",
         LogType::ERROR, "field \"position\" ignored", 1},
        {"components not a list", R"({"components": {"type": "Health", "hp": 3}})", LogType::ERROR,
         "field \"components\" ignored", 0},
        {"child not an object", R"({"children": [3], "components": [{"type": "Health", "hp": 3}]})",
         LogType::ERROR, "a child must be an object", 1},
        {"misspelt field", R"({"postion": [1, 2], "components": [{"type": "Health", "hp": 3}]})",
         LogType::WARNING, "unknown field \"postion\"", 1},
        {"misspelt component field", R"({"components": [{"type": "Health", "hp": 3, "hpp": 4}]})", LogType::WARNING,
         "Health: unknown field \"hpp\"", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        // Each case gets its own content and templates, because every case defines the same name
        // "T". The test component types must be registered again for the new set before anything
        // is built.
        engine::Content data;
        engine::Templates made{data};
        contenttest::RegisterTestTypes(made.componentTypes());
        ASSERT_TRUE(data.LoadDocument(c.name, std::string(R"({"templates": {"T": )") + c.node + "}}"));
        // Every build reports it, not only the first.
        for (int build = 1; build <= 2; ++build) {
            SCOPED_TRACE(build);
            // Cleared before each build, so a message left by the first build cannot satisfy the
            // checks on the second.
            logs.clear();
            GameObject* object = made.Instantiate("T");
            ASSERT_NE(object, nullptr);
            EXPECT_TRUE(object->activeInHierarchy());
            // No case sets a valid position or layer, so both must stay at their defaults. A layer
            // of 2.5 that was cut to 2 instead of being ignored would show up here.
            EXPECT_EQ(object->transform().localPosition(), Vector3());
            EXPECT_EQ(object->layer, 0);
            EXPECT_EQ(static_cast<int>(object->GetComponents<Health>().size()), c.healthComponents);
            EXPECT_TRUE(Logged(c.type, c.logged)) << (logs.empty() ? "nothing logged" : logs.front().text);
            EXPECT_TRUE(Logged(c.type, "template \"T\": T")) << "the message names the template and object";
            // A frame is run with the object alive, to show that a partly built tree can be
            // updated.
            app.Frame();
            GameObject::DestroyImmediate(object);
        }
    }
}

// What a built tree holds, object by object in tree order: each field a template sets and each
// component with its enabled flag (and a Health's points).
std::string Describe(const GameObject& object) {
    // The text is built recursively: the object's own fields, then its components in brackets,
    // then its children in parentheses. The nesting marks keep trees of different shape from
    // reading the same, so comparing two strings compares two whole trees.
    const engine::Transform& t = object.transform();
    std::string text = fmt::format("{}|{}|{}|{}|{},{},{}|{}|{},{},{}[", object.name, object.tag, object.layer,
                                   object.activeSelf(), t.localPosition().x, t.localPosition().y, t.localPosition().z,
                                   t.localRotation(), t.localScale().x, t.localScale().y, t.localScale().z);
    for (const auto& c : object.Components()) {
        // The type name differs between compilers, but both strings are made in the same run, so
        // the comparison holds.
        text += fmt::format("{}:{}", typeid(*c).name(), c->enabled());
        // The pointer is null for components that are not a Health, which then add their type and
        // flag alone.
        if (const auto* health = dynamic_cast<const Health*>(c.get())) text += fmt::format(":{}", health->hp);
        text += ' ';
    }
    text += "](";
    for (int i = 0; i < t.childCount(); ++i) text += Describe(*t.GetChild(i)->gameObject());
    return text + ")";
}

// A template built again and again is read from its data once; each build must still be the tree
// its data describes, as one read afresh from data that has something to report is.
TEST_F(ContentTest, EveryBuildIsTheTreeItsDataDescribes) {
    Load(kSlime);
    // The slime again, with a note no template reads: it is reported at each build, so that tree
    // is read from its data each time.
    Load(R"({"templates": {"Enemy/NotedSlime": {
      "name": "Slime", "note": 1,
      "tag": "Enemy", "layer": 9, "position": [1.5, 2], "scale": [2, 3], "rotation": 90,
      "components": [{"type": "Health", "hp": 30}, {"type": "Probe"}],
      "children": [
        {"name": "HitBox", "layer": 10, "position": [0, 0.5, -1],
         "components": [{"type": "Health", "hp": 5, "enabled": false}]},
        {"name": "Shadow", "active": false, "children": [{"name": "Blob", "tag": "Shade"}]}
      ]
    }}})");
    // Both kinds of slime are built under the same stage, so that the parent is no source of
    // difference.
    GameObject* stage = GameObject::Create("Stage");
    GameObject* noted = templates.Instantiate("Enemy/NotedSlime", stage);
    ASSERT_NE(noted, nullptr);
    EXPECT_TRUE(Logged(LogType::WARNING, "unknown field \"note\""));
    // This description is the reference. NotedSlime sets its name to "Slime" explicitly, since its
    // path would otherwise name it differently and no comparison could match.
    const std::string described = Describe(*noted);
    for (int build = 1; build <= 3; ++build) {
        SCOPED_TRACE(build);
        GameObject* slime = templates.Instantiate("Enemy/Slime", stage);
        ASSERT_NE(slime, nullptr);
        EXPECT_EQ(Describe(*slime), described);
        // Probe's counters are not part of the description, so the wake order is checked
        // separately for each repeated build.
        EXPECT_EQ(slime->GetComponent<Probe>()->awakes, 1);
        EXPECT_EQ(slime->GetComponent<Probe>()->childHealthAtAwake, 5);
    }
    // The earlier warning is removed so that only a new report from this build can pass the check.
    logs.clear();
    ASSERT_NE(templates.Instantiate("Enemy/NotedSlime", stage), nullptr);
    EXPECT_TRUE(Logged(LogType::WARNING, "unknown field \"note\"")) << "reported again at a later build";
}

// Each failure gives null and a message of its own. The name is looked up in the data alone by
// InstantiateData, which therefore words its message differently.
TEST_F(ContentTest, UnknownTemplateOrDestroyedParentGivesNothing) {
    Load(kSlime);
    EXPECT_EQ(templates.Instantiate("Enemy/Missing"), nullptr);
    EXPECT_TRUE(Logged(LogType::ERROR, "unknown template \"Enemy/Missing\""));
    EXPECT_EQ(templates.InstantiateData("Enemy/Missing"), nullptr);
    EXPECT_TRUE(Logged(LogType::ERROR, "unknown data template \"Enemy/Missing\""));

    GameObject* gone = GameObject::Create("Gone");
    GameObject::DestroyImmediate(gone);
    // The pointer to the destroyed parent is passed on purpose: the build must recognise it and
    // refuse, instead of creating an object without a parent.
    EXPECT_EQ(templates.Instantiate("Enemy/Slime", gone), nullptr);
    EXPECT_TRUE(Logged(LogType::ERROR, "the parent is destroyed"));
    app.Frame();
}

// A name asked for before is answered as the content and factories stand now: a document loaded
// later adds its template, and a code factory registered later takes the name from the data.
TEST_F(ContentTest, ANameAskedForBeforeIsAnsweredAsTheTemplatesStandNow) {
    // The failed lookup comes first, so a result remembered for "Late" would make the later steps
    // fail.
    EXPECT_FALSE(templates.Contains("Late"));
    EXPECT_EQ(templates.Instantiate("Late"), nullptr);
    EXPECT_TRUE(Logged(LogType::ERROR, "unknown template \"Late\""));

    Load(R"({"templates": {"Late": {"tag": "FromData"}}})");
    EXPECT_TRUE(templates.Contains("Late"));
    GameObject* fromData = templates.Instantiate("Late");
    ASSERT_NE(fromData, nullptr);
    EXPECT_EQ(fromData->tag, "FromData");

    // The factory sets a different tag, and the tag then tells which source built the object.
    templates.Register("Late", [](GameObject* parent) {
        GameObject* made = GameObject::Create("Code", parent);
        made->tag = "FromCode";
        return made;
    });
    EXPECT_TRUE(templates.Contains("Late"));
    GameObject* fromCode = templates.Instantiate("Late");
    ASSERT_NE(fromCode, nullptr);
    EXPECT_EQ(fromCode->tag, "FromCode");
    GameObject* data = templates.InstantiateData("Late");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->tag, "FromData") << "the data tree alone, whatever factory shares its name";

    // The reverse order: the factory exists before the data. InstantiateData gives null until the
    // document is loaded, and Instantiate keeps using the factory afterwards, which the object
    // name "Code" shows.
    templates.Register("CodeOnly", [](GameObject* parent) { return GameObject::Create("Code", parent); });
    EXPECT_TRUE(templates.Contains("CodeOnly"));
    EXPECT_EQ(templates.InstantiateData("CodeOnly"), nullptr);
    Load(R"({"templates": {"CodeOnly": {"tag": "Late data"}}})");
    ASSERT_NE(templates.InstantiateData("CodeOnly"), nullptr);
    EXPECT_EQ(templates.Instantiate("CodeOnly")->name, "Code");
}

// An empty component whose type alone shows that the factory's own object was returned.
class AbilityUI : public engine::Component {};

// A game component that needs the data components in its Awake.
class SlimeBrain : public engine::Component {
public:
    // Three outcomes can be told apart: -2 means Awake has not run, -1 means it ran without
    // finding a Health, and any other value is the health found.
    void Awake() override { healthAtAwake = GetComponent<Health>() ? GetComponent<Health>()->hp : -1; }
    int healthAtAwake = -2;
};

TEST_F(ContentTest, CodeFactoryBuildsUnderTheParent) {
    GameObject* panelRoot = GameObject::Create("PanelRoot");
    GameObject* seenParent = nullptr;
    // The factory captures the test's locals by reference, which holds because it is called only
    // while this test runs.
    templates.Register("UI/5", [&](GameObject* parent) {
        seenParent = parent;
        GameObject* panel = GameObject::Create("AbilityUI", parent);
        panel->AddComponent<AbilityUI>();
        return panel;
    });
    EXPECT_TRUE(templates.Contains("UI/5"));
    GameObject* panel = templates.Instantiate("UI/5", panelRoot);
    ASSERT_NE(panel, nullptr);
    // The parent given to Instantiate reaches the factory unchanged, and the factory itself
    // attaches the object to it.
    EXPECT_EQ(seenParent, panelRoot);
    EXPECT_EQ(panel->parent(), panelRoot);
    EXPECT_NE(panel->GetComponent<AbilityUI>(), nullptr);
}

TEST_F(ContentTest, CodeFactoryStartsFromItsDataTemplateAndAddsGameComponentsBeforeItWakes) {
    Load(kSlime);
    // The factory has the same name as the data it builds on. It calls InstantiateData, which does
    // not go through factories; calling Instantiate here would lead back into itself.
    templates.Register("Enemy/Slime", [this](GameObject* parent) {
        return templates.InstantiateData("Enemy/Slime", parent,
                                         [](GameObject* root) { root->AddComponent<SlimeBrain>(); });
    });
    GameObject* slime = templates.Instantiate("Enemy/Slime");
    ASSERT_NE(slime, nullptr);
    ASSERT_NE(slime->GetComponent<SlimeBrain>(), nullptr);
    // 30 shows that the callback added SlimeBrain after the data's Health was set and before the
    // tree woke.
    EXPECT_EQ(slime->GetComponent<SlimeBrain>()->healthAtAwake, 30);
    EXPECT_EQ(slime->GetComponent<Probe>()->awakes, 1);
    EXPECT_EQ(slime->transform().childCount(), 2);
}

TEST_F(ContentTest, FailingCodeFactoriesAreLoggedNotFatal) {
    struct Case {
        const char* name;
        std::function<GameObject*(GameObject*)> factory;
        LogType type;
        const char* logged;
    };
    // The first factory throws, and its exception text becomes part of the logged message. The
    // second asks for its own name, which must be stopped before the recursion grows. Both end in
    // null, and a frame can still be run afterwards.
    const Case cases[] = {
        {"Throws", [](GameObject*) -> GameObject* { throw std::runtime_error("no art"); }, LogType::EXCEPTION,
         "template \"Throws\": no art"},
        {"Loops", [this](GameObject* parent) { return templates.Instantiate("Loops", parent); }, LogType::ERROR,
         "template \"Loops\" instantiates itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        templates.Register(c.name, c.factory);
        EXPECT_EQ(templates.Instantiate(c.name), nullptr);
        EXPECT_TRUE(Logged(c.type, c.logged)) << (logs.empty() ? "nothing logged" : logs.front().text);
        app.Frame();
    }
}

// The first factory stays in force, as the name "First" shows, and the same duplicate report
// exists for component types.
TEST_F(ContentTest, ASecondRegistrationOfANameIsReportedAndTheFirstKept) {
    templates.Register("UI/1", [](GameObject* parent) { return GameObject::Create("First", parent); });
    templates.Register("UI/1", [](GameObject* parent) { return GameObject::Create("Second", parent); });
    EXPECT_TRUE(Logged(LogType::ERROR, "template \"UI/1\" is registered twice"));
    EXPECT_EQ(templates.Instantiate("UI/1")->name, "First");

    // "Health" is already taken by the test types the fixture registers, so a single further
    // registration is enough for the report.
    templates.componentTypes().Register<Probe>("Health");
    EXPECT_TRUE(Logged(LogType::ERROR, "component type \"Health\" is registered twice"));
}

}  // namespace
