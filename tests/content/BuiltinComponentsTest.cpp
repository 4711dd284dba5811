/*
 * Builds game objects from small JSON templates and checks that the engine's physics components
 * take their settings from that data. Make() wraps component entries in a template of its own,
 * loads it into the application's content and instantiates it; the tests then look at the object
 * and at the log lines gathered on the way. One table holds well-formed entries, which must log
 * nothing, and another holds faulty ones, which must be reported. The last test runs the shipped
 * example enemy through the same path with its child object and animator.
 */
#include "tests/content/ContentFixture.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PlatformEffector2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

using engine::GameObject;
using engine::LogType;
using engine::Vector2;

namespace {

// The physics components from template data; the shipped animation and sound content serves the
// example's animator.
class Builtins : public enginetest::EngineTest {
protected:
    // The current root is saved in the initializer, before the body replaces it; the destructor
    // puts it back for the tests that follow.
    Builtins() : saved(engine::Resources::Root()) { engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE); }
    ~Builtins() override { engine::Resources::SetRoot(saved); }

    // Takes the inside of a JSON array: one component object, or several parted by commas. Each
    // call uses a fresh name, T1, T2 and so on, because a second definition under a used name
    // would be reported and the first one kept.
    GameObject* Make(const std::string& components) {
        const std::string name = "T" + std::to_string(++made);
        const std::string doc =
            R"({"templates": {")" + name + R"(": {"components": [)" + components + "]}}}";
        // Not a fatal check, since those need a function that returns void. Callers test the
        // returned object instead.
        EXPECT_TRUE(app.content().LoadDocument(name, doc));
        return app.templates().Instantiate(name);
    }

    std::filesystem::path saved;
    int made = 0;
};

TEST_F(Builtins, EachPhysicsTypeTakesItsFieldsFromTheData) {
    using engine::CapsuleCollider2D;
    using engine::Rigidbody2D;
    // A check receives the finished object. A fatal failure inside it leaves only that check, and
    // the loop goes on with the next case.
    struct Case {
        const char* name;
        const char* entry;
        std::function<void(GameObject*)> check;
    };
    // Each entry gives values that can be told from one another, such as a width of 2 and a height
    // of 0.5, so that swapped or ignored fields would show.
    const Case cases[] = {
        {"box", R"({"type": "BoxCollider2D", "size": [2, 0.5], "offset": [0, 1], "isTrigger": true})",
         [](GameObject* o) {
             auto* c = o->GetComponent<engine::BoxCollider2D>();
             ASSERT_NE(c, nullptr);
             EXPECT_EQ(c->size(), Vector2(2, 0.5f));
             EXPECT_EQ(c->offset(), Vector2(0, 1));
             EXPECT_TRUE(c->isTrigger());
         }},
        {"circle", R"({"type": "CircleCollider2D", "radius": 0.25, "usedByEffector": true})",
         [](GameObject* o) {
             auto* c = o->GetComponent<engine::CircleCollider2D>();
             ASSERT_NE(c, nullptr);
             EXPECT_EQ(c->radius(), 0.25f);
             EXPECT_TRUE(c->usedByEffector());
         }},
        {"capsule", R"({"type": "CapsuleCollider2D", "size": [1, 0.4], "direction": "Horizontal"})",
         [](GameObject* o) {
             auto* c = o->GetComponent<CapsuleCollider2D>();
             ASSERT_NE(c, nullptr);
             EXPECT_EQ(c->size(), Vector2(1, 0.4f));
             EXPECT_EQ(c->direction(), CapsuleCollider2D::Direction::Horizontal);
         }},
        {"edge", R"({"type": "EdgeCollider2D", "points": [[0, 0], [1, 0], [2, 1]]})",
         [](GameObject* o) {
             auto* c = o->GetComponent<engine::EdgeCollider2D>();
             ASSERT_NE(c, nullptr);
             // Compares the points in order, as an edge is the line drawn from one point to the
             // next.
             EXPECT_EQ(c->points(), (std::vector<Vector2>{{0, 0}, {1, 0}, {2, 1}}));
         }},
        {"polygon", R"({"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]})",
         [](GameObject* o) {
             auto* c = o->GetComponent<engine::PolygonCollider2D>();
             ASSERT_NE(c, nullptr);
             EXPECT_EQ(c->points().size(), 3u);
         }},
        {"body", R"({"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0, "mass": 2,
                     "constraints": ["FreezePositionY", "FreezeRotation"]})",
         [](GameObject* o) {
             auto* b = o->GetComponent<Rigidbody2D>();
             ASSERT_NE(b, nullptr);
             EXPECT_EQ(b->bodyType(), Rigidbody2D::BodyType::Kinematic);
             EXPECT_EQ(b->gravityScale(), 0);
             EXPECT_EQ(b->mass(), 2);
             // The data lists constraints by name, and the component holds them joined as flags:
             // the two names become FreezePositionY | FreezeRotation.
             EXPECT_EQ(b->constraints(), Rigidbody2D::Constraints::FreezePositionY | Rigidbody2D::Constraints::FreezeRotation);
         }},
        {"effector", R"({"type": "PlatformEffector2D", "surfaceArc": 120})",
         [](GameObject* o) { EXPECT_EQ(o->GetComponent<engine::PlatformEffector2D>()->surfaceArc, 120); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so a complaint is blamed on the entry that caused it.
        logs.clear();
        GameObject* o = Make(c.entry);
        ASSERT_NE(o, nullptr);
        c.check(o);
        // A field the component doesn't know would log a warning, so an empty log also shows that
        // each field in the entry was recognised. The message is only put together on failure,
        // when there is a first line to print.
        EXPECT_TRUE(logs.empty()) << logs.front().text;
    }
}

TEST_F(Builtins, PhysicsDataOfTheWrongShapeLeavesTheComponentOutAndMisspeltFieldsAreReported) {
    // States whether the component stays on the object, and the level and part of the text
    // expected in the log.
    struct Case {
        const char* name;
        const char* entry;
        bool kept;
        LogType type;
        const char* logged;
    };
    // Two grades of mistake: a known field with an unusable value is an error and costs the whole
    // component, while an unknown field name is a warning and the component stays, without that
    // field. "sise" therefore still gives a box collider.
    const Case cases[] = {
        {"unknown body type", R"({"type": "Rigidbody2D", "bodyType": "Floaty"})", false, LogType::ERROR,
         "\"Floaty\" is none of \"Dynamic\", \"Kinematic\", \"Static\""},
        {"size of three", R"({"type": "BoxCollider2D", "size": [1, 2, 3]})", false, LogType::ERROR, "\"size\""},
        {"misspelt field", R"({"type": "BoxCollider2D", "sise": [1, 2]})", true, LogType::WARNING,
         "BoxCollider2D: unknown field \"sise\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        GameObject* o = Make(c.entry);
        // The object itself is made in every case; only the component may be missing from it.
        ASSERT_NE(o, nullptr);
        // The template has a single component entry and the transform is not counted here, so the
        // size is 1 when the entry was kept and 0 when it was dropped.
        EXPECT_EQ(o->Components().size(), c.kept ? 1u : 0u);
        bool found = false;
        // Level and text must match in the same line; other lines may stand beside it.
        for (const auto& l : logs) found |= l.type == c.type && l.text.find(c.logged) != std::string::npos;
        EXPECT_TRUE(found) << (logs.empty() ? "nothing logged" : logs.front().text);
    }
}

// The worked example with the real components: one kinematic body whose shape includes the child
// hit box, and an animator in its controller's default state.
TEST_F(Builtins, TheExampleEnemyIsOneBodyWithItsHitBox) {
    // The answer is the number of files loaded, so this also fixes that the example folder holds
    // one loadable file.
    ASSERT_EQ(app.content().LoadFolder("Content/example"), 1);
    GameObject* stage = GameObject::Create("Stage");
    GameObject* slime = app.templates().Instantiate("Example/Slime", stage);
    ASSERT_NE(slime, nullptr);
    // One frame runs before the checks, so they see the enemy at work and not just built.
    app.Frame();
    auto* body = slime->GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic());
    const auto* hitBox = slime->transform().Find("HitBox")->gameObject()->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(hitBox, nullptr);
    EXPECT_TRUE(hitBox->isTrigger());
    // The hit box sits on a child, yet its body is the one on the slime, so both move as one.
    EXPECT_EQ(hitBox->attachedRigidbody(), body);
    EXPECT_TRUE(slime->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().IsName("Idle"));
    // Nothing clears the log in this test, so this covers loading, building and the first frame
    // together.
    EXPECT_TRUE(logs.empty()) << logs.front().text;
}

}  // namespace
