#include "PhysicsFixture.h"

#include "engine/Application.h"
#include "engine/physics/RaycastHit2D.h"

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace physicstest {
namespace {

using BodyType = Rigidbody2D::BodyType;
using Journal = std::vector<std::string>;

constexpr int kQueried = 20;
constexpr int kCrate = 5;
constexpr int kShy = 6;  // the queried layer passes it

GameObject* Make(const std::string& name, Vector2 at, int layer, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    o->layer = layer;
    o->transform().SetLocalPosition(at);
    return o;
}

BoxCollider2D* Box(GameObject* o, Vector2 size, bool trigger) {
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return box;
}

Rigidbody2D* Body(GameObject* o, BodyType type) {
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->SetBodyType(type);
    rb->SetGravityScale(0);
    return rb;
}

std::string Names(const std::vector<Collider2D*>& found) {
    std::string s;
    for (const Collider2D* c : found) s += c->gameObject()->name + " ";
    return s;
}

// A scrolling stage with triggers on the queried layer of every kind the run has: one circling on a
// moving dynamic body (past its own body's box, a wall, a crate, a body on a layer it passes), one
// without a body flying along the stage (past a crate, a kinematic gate, the wall), one riding the
// stage through the body, one on a kinematic body through a post, and the first two meeting the
// others; the layer queried from the tenth step; switched off and on, and moved off the layer and
// back, while touching. Every message and every query's answer, step by step.
void PlayScene(engine::Application& app, bool queried, Journal& j) {
    Physics2D::IgnoreLayerCollision(kQueried, kShy);
    GameObject* stage = Make("stage", {0, 0}, 0);
    app.physics().SetScrollRoot(stage);
    GameObject* hero = Make("hero", {0, 0}, 0);
    Body(hero, BodyType::Dynamic)->SetVelocity({1.5f, 0});
    Box(hero, {1, 1}, false);
    GameObject* ring = Make("ring", {0, 0}, 0, hero);
    GameObject* orb = Make("orb", {1.5f, 0}, kQueried, ring);
    orb->AddComponent<CircleCollider2D>()->SetTrigger(true);
    GameObject* wall = Make("wall", {3, 0}, 0, stage);
    Box(wall, {1, 3}, false);
    GameObject* crate = Make("crate", {0, 2}, kCrate);
    Body(crate, BodyType::Dynamic);
    Box(crate, {1, 1}, false);
    GameObject* shy = Make("shy", {-1.5f, 0}, kShy);
    Body(shy, BodyType::Dynamic);
    Box(shy, {0.6f, 0.6f}, false);
    GameObject* sword = Make("sword", {-4, 2}, kQueried, stage);
    Box(sword, {0.8f, 0.2f}, true);
    GameObject* gate = Make("gate", {1, 2.2f}, 0);
    Body(gate, BodyType::Kinematic);
    Box(gate, {0.4f, 0.4f}, true);
    GameObject* coin = Make("coin", {1.5f, 0}, kQueried, stage);
    Box(coin, {0.5f, 0.5f}, true);
    GameObject* drone = Make("drone", {-3, -2}, kQueried);
    Body(drone, BodyType::Kinematic)->SetVelocity({4, 0});
    Box(drone, {0.5f, 0.5f}, true);
    GameObject* post = Make("post", {0, -2}, 0, stage);
    Box(post, {0.3f, 1}, false);
    for (GameObject* o : {hero, orb, wall, crate, shy, sword, gate, coin, drone, post}) o->AddComponent<ContactLog>(&j);

    char line[160];
    for (int step = 0; step < 120; ++step) {
        stage->transform().SetLocalPosition({-0.05f * static_cast<float>(step), 0, 0});
        ring->transform().SetLocalRotation(9.0f * static_cast<float>(step));
        sword->transform().SetLocalPosition({-4 + 0.6f * static_cast<float>(step % 20), 2, 0});
        if (queried && step == 10) Physics2D::SetQueriedLayer(kQueried);  // those in the world leave the tree
        if (step == 30) sword->SetActive(false);
        if (step == 33) sword->SetActive(true);
        if (step == 50) orb->layer = kCrate;
        if (step == 56) orb->layer = kQueried;
        if (step == 70) hero->SetActive(false);
        if (step == 72) hero->SetActive(true);
        j.push_back("step " + std::to_string(step));
        app.physics().Step(engine::Time::FixedStepTicks());
        app.physics().DeliverCallbacks();
        const Vector3 at = orb->transform().position();
        j.push_back("circle " + Names(Physics2D::OverlapCircleAll({at.x, at.y}, 0.8f)));
        j.push_back("box " + Names(Physics2D::OverlapBoxAll({0, 2}, {6, 1}, 10)));
        j.push_back("point " + Names(Physics2D::OverlapPointAll({at.x, at.y})));
        for (const engine::RaycastHit2D& hit : Physics2D::RaycastAll({-6, 2}, {1, 0}, 12)) {
            std::snprintf(line, sizeof line, "ray %s %.6f %.6f %.6f", hit.collider->gameObject()->name.c_str(), hit.distance,
                          hit.point.x, hit.normal.x);
            j.push_back(line);
        }
    }
}

Journal Play(bool queried) {
    Journal j;  // outlives the application, whose teardown sends the last exits
    {
        engine::Application app;
        PlayScene(app, queried, j);
    }
    return j;
}

// Kept out of Box2D's tree, the triggers of a queried layer send and answer what they did in it.
TEST(QueriedLayer, TriggersOutOfTheTreeMeetAndAnswerAsTheyDidInIt) {
    const Journal inTree = Play(false);
    const Journal queried = Play(true);
    EXPECT_EQ(queried, inTree);
    // Not a quiet scene: each kind of meeting happens.
    for (const char* line : {"orb:TriggerEnter:wall", "orb:TriggerEnter:crate", "sword:TriggerEnter:crate",
                             "sword:TriggerEnter:gate", "hero:TriggerEnter:coin", "drone:TriggerEnter:post",
                             "orb:TriggerEnter:sword", "orb:TriggerEnter:coin", "sword:TriggerExit:crate",
                             "orb:TriggerExit:crate"}) {
        EXPECT_NE(std::find(inTree.begin(), inTree.end(), line), inTree.end()) << line;
    }
    for (const char* never : {"orb:TriggerEnter:hero", "sword:TriggerEnter:wall"}) {
        EXPECT_EQ(std::find(inTree.begin(), inTree.end(), never), inTree.end()) << never;
    }
}

// Triggers of two queried layers that meet different layers (so each looks among its own), past
// everything that can happen to what they meet: a block put onto one between steps, resized,
// switched off, moved and switched on, destroyed and another made in its place, moved onto a layer
// it meets and off it, a crate flying through, a crate resting on it while their layers stop meeting
// and meet again, a block whose layer it starts meeting, the other layer queried from then on, then
// no more and again, a block made while no trigger was queried; a screen's watcher, its boxes far
// apart, passed by the stage, with a beacon and a sentry inside it; under a stage scrolling far
// enough for Box2D's frame to come back onto the world's axes twice. Every message, step by step. The
// layers met are looked up in trees of the world's own, with the crates on kinematic bodies (the
// resting one turning dynamic near the end) or dynamic ones; and in Box2D's tree, with a crowd of
// dynamic pebbles far off on the crates' layer.
enum class Crates { Kinematic, Dynamic, Crowded };
void PlayChanges(engine::Application& app, bool queried, Crates kind, Journal& j) {
    const BodyType crates = kind == Crates::Kinematic ? BodyType::Kinematic : BodyType::Dynamic;
    constexpr int kPicky = 22;  // meets crates alone
    for (int layer = 0; layer < engine::PhysicsWorld::kLayers; ++layer) {
        Physics2D::IgnoreLayerCollision(kPicky, layer, layer != kCrate);
    }
    Physics2D::IgnoreLayerCollision(kQueried, kShy);
    if (queried) Physics2D::SetQueriedLayer(kQueried);
    GameObject* stage = Make("stage", {0, 0}, 0);
    app.physics().SetScrollRoot(stage);
    GameObject* probe = Make("probe", {0, 0}, kQueried);
    Body(probe, BodyType::Dynamic)->SetVelocity({-5, 0});  // with the stage
    Box(probe, {1, 1}, true);
    GameObject* picky = Make("picky", {-3, 3}, kPicky);
    Body(picky, BodyType::Kinematic)->SetVelocity({-5, 0});
    Box(picky, {0.5f, 0.5f}, true);
    GameObject* slab = Make("slab", {0, -3}, 0, stage);
    BoxCollider2D* slabBox = Box(slab, {0.5f, 0.5f}, false);
    GameObject* door = Make("door", {0, 0.4f}, 0, stage);
    Box(door, {0.4f, 0.4f}, false);
    GameObject* shy = Make("shy", {0, -0.3f}, kShy, stage);
    Box(shy, {0.3f, 0.3f}, false);
    GameObject* crate = Make("crate", {10, 0.05f}, kCrate);
    Body(crate, crates)->SetVelocity({-30, 0});
    Box(crate, {0.2f, 0.2f}, false);
    GameObject* rest = Make("rest", {0.3f, 3}, kCrate);
    Body(rest, crates)->SetVelocity({-5, 0});
    Box(rest, {0.2f, 0.2f}, false);
    // A beacon standing where the watcher's tall box comes, made before it: in Box2D's tree, the
    // watcher's look-up of the same step holds the beacon's and finds more.
    GameObject* beacon = Make("beacon", {-4, 1}, kQueried);
    Body(beacon, BodyType::Kinematic);
    Box(beacon, {0.4f, 0.4f}, true);
    // A screen's watcher, standing still while the stage scrolls: a kinematic body with a tall box
    // at one edge and a bar along the top, far apart, and a lamp in the bar.
    GameObject* screen = Make("screen", {-4, 0}, kQueried);
    Body(screen, BodyType::Kinematic);
    Box(screen, {0.5f, 8}, true);
    auto* bar = screen->AddComponent<BoxCollider2D>();
    bar->SetOffset({4, 3.5f});
    bar->SetSize({9, 0.5f});
    bar->SetTrigger(true);
    GameObject* lamp = Make("lamp", {3, 3.5f}, 0, stage);
    Box(lamp, {0.3f, 0.3f}, false);
    // A sentry standing inside the watcher's tall box, made after it: in Box2D's tree, its look-up
    // lies inside the watcher's of the same step and finds some of what that one found.
    GameObject* sentry = Make("sentry", {-4, 0}, kQueried);
    Body(sentry, BodyType::Kinematic);
    Box(sentry, {0.4f, 0.4f}, true);
    for (GameObject* o : {probe, picky, slab, door, shy, crate, rest, beacon, screen, lamp, sentry}) o->AddComponent<ContactLog>(&j);
    for (int i = 0; kind == Crates::Crowded && i < 10; ++i) {
        GameObject* pebble = Make("pebble", {static_cast<float>(i), 40}, kCrate);
        Body(pebble, BodyType::Dynamic)->SetVelocity({-5, 0});
        Box(pebble, {0.2f, 0.2f}, false);
    }
    GameObject* spark = nullptr;
    auto makeSpark = [&](const char* name, Vector2 at) {
        spark = Make(name, at, 0, stage);
        Box(spark, {0.3f, 0.3f}, true);
        spark->AddComponent<ContactLog>(&j);
    };
    struct Change {
        int step;
        std::function<void()> make;
    };
    // Places below the stage are its own; the probe, the picky one and the resting crate go along.
    auto byProbe = [&](Vector2 by) { return probe->transform().position() + Vector3(by.x, by.y, 0); };
    const std::vector<Change> changes = {
        {5, [&] { slab->transform().SetLocalPosition({0.2f, 0, 0}); }},
        {8, [&] { slabBox->SetSize({0.8f, 0.8f}); }},
        {12, [&] { slab->transform().SetLocalPosition({0, -3, 0}); }},
        {20, [&] { door->SetActive(false); }},
        {22, [&] { door->transform().SetLocalPosition({-5, 0, 0}); }},
        {24, [&] { door->SetActive(true); }},
        {30, [&] { door->transform().SetLocalPosition({0, 0.4f, 0}); }},
        {35, [&] { makeSpark("spark", {0.1f, 0}); }},
        {40, [&] { GameObject::DestroyImmediate(spark); }},
        {41, [&] { makeSpark("spark2", {-0.1f, 0}); }},
        {45, [&] { shy->layer = 0; }},
        {50, [&] { shy->layer = kShy; }},
        {52, [&] { rest->transform().SetPosition(byProbe({0.3f, 0.05f})); }},
        {55, [&] { Physics2D::IgnoreLayerCollision(kQueried, kCrate); }},
        {56, [&] { Physics2D::IgnoreLayerCollision(kQueried, kShy, false); }},
        {58, [&] { Physics2D::IgnoreLayerCollision(kQueried, kShy); }},
        {60, [&] { Physics2D::IgnoreLayerCollision(kQueried, kCrate, false); }},
        {62, [&] { picky->transform().SetPosition(byProbe({0.3f, 0.05f})); }},
        {65, [&] { Physics2D::SetQueriedLayer(kPicky, queried); }},
        {68, [&] { Physics2D::SetQueriedLayer(kPicky, false); }},
        {70, [&] { Physics2D::SetQueriedLayer(kPicky, queried); }},
        {75, [&] { picky->transform().SetPosition(byProbe({0.3f, 3})); }},
        {78, [&] { Physics2D::SetQueriedLayer(kPicky, false); }},
        {80, [&] { probe->SetActive(false); }},
        {81, [&] { Box(Make("late", {0, 0}, 0, stage), {0.3f, 0.3f}, false); }},
        {82, [&] { probe->SetActive(true); }},
        {85, [&] { rest->transform().SetPosition(byProbe({0.3f, 0.05f})); }},
        {88, [&] { rest->GetComponent<Rigidbody2D>()->SetBodyType(BodyType::Dynamic); }},
    };
    size_t next = 0;
    for (int step = 0; step < 100; ++step) {
        stage->transform().SetLocalPosition({-0.1f * static_cast<float>(step), 0, 0});
        for (; next < changes.size() && changes[next].step == step; ++next) changes[next].make();
        j.push_back("step " + std::to_string(step));
        app.physics().Step(engine::Time::FixedStepTicks());
        app.physics().DeliverCallbacks();
    }
}

// Each kind of meeting happens, where and when it should.
void CheckChanges(const Journal& inTree) {
    for (const char* line : {"probe:TriggerEnter:slab", "probe:TriggerExit:slab", "probe:TriggerEnter:crate", "probe:TriggerExit:crate",
                             "probe:TriggerExit:door", "probe:TriggerEnter:spark", "probe:TriggerExit:spark", "probe:TriggerEnter:spark2",
                             "probe:TriggerEnter:shy", "probe:TriggerExit:shy", "probe:TriggerEnter:rest", "probe:TriggerExit:rest",
                             "picky:TriggerEnter:rest", "picky:TriggerExit:rest", "screen:TriggerEnter:crate", "screen:TriggerExit:crate",
                             "screen:TriggerEnter:slab", "screen:TriggerExit:slab", "screen:TriggerEnter:probe", "screen:TriggerEnter:lamp",
                             "screen:TriggerExit:lamp", "sentry:TriggerEnter:crate", "sentry:TriggerExit:crate",
                             "sentry:TriggerEnter:probe", "screen:TriggerEnter:sentry", "screen:TriggerEnter:beacon"}) {
        EXPECT_NE(std::find(inTree.begin(), inTree.end(), line), inTree.end()) << line;
    }
    // The door came back where the probe is, after it had been switched on away from it; the block
    // on the layer it passes was met once the layers met; the one made while it was off, as it came back.
    for (const auto& [from, line] : {std::pair{"step 24", "probe:TriggerEnter:door"}, std::pair{"step 56", "probe:TriggerEnter:shy"},
                                     std::pair{"step 82", "probe:TriggerEnter:late"}}) {
        EXPECT_NE(std::find(std::find(inTree.begin(), inTree.end(), from), inTree.end(), line), inTree.end()) << line;
    }
    for (const char* never : {"picky:TriggerEnter:probe", "picky:TriggerEnter:slab", "probe:TriggerEnter:picky"}) {
        EXPECT_EQ(std::find(inTree.begin(), inTree.end(), never), inTree.end()) << never;
    }
}

// Out of the tree, triggers look only among what their layers meet, and find it as in the tree
// whatever comes, goes or moves there.
TEST(QueriedLayer, TriggersOutOfTheTreeFollowWhatTheirLayersMeetAsItChanges) {
    for (const Crates kind : {Crates::Kinematic, Crates::Dynamic, Crates::Crowded}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Journal inTree, queried;
        {
            engine::Application app;
            PlayChanges(app, false, kind, inTree);
        }
        {
            engine::Application app;
            PlayChanges(app, true, kind, queried);
        }
        for (size_t i = 0; i < inTree.size() && i < queried.size(); ++i) ASSERT_EQ(queried[i], inTree[i]) << "line " << i;
        ASSERT_EQ(queried.size(), inTree.size());
        CheckChanges(inTree);
    }
}

// What a trigger at that gap from a resting body's side hears over three steps: on its own, or
// riding a dynamic body of its own; near the origin or far from it, where a float is coarser.
Journal Meeting(float x, float gap, bool riding, bool queried) {
    Journal j;
    {
        engine::Application app;
        if (queried) Physics2D::SetQueriedLayer(kQueried);
        GameObject* block = Make("block", {x, 0}, 0);
        Body(block, BodyType::Dynamic);
        Box(block, {1, 1}, false);
        GameObject* blade = Make("blade", {x + 0.75f + gap, 0.3f}, kQueried);
        if (riding) Body(blade, BodyType::Dynamic);
        Box(blade, {0.5f, 0.5f}, true);
        for (GameObject* o : {block, blade}) o->AddComponent<ContactLog>(&j);
        for (int step = 0; step < 3; ++step) {
            app.physics().Step(engine::Time::FixedStepTicks());
            app.physics().DeliverCallbacks();
        }
    }
    return j;
}

// Out of the tree a trigger meets what it touches, and misses what it nearly touches, as in it.
TEST(QueriedLayer, TriggersMeetAtTheEdgeAsTheyDidInTheTree) {
    // Box2D's polygons carry a skin of b2_polygonRadius each: two boxes meet up to twice that apart.
    constexpr float kEdge = 0.02f;
    struct Case {
        float gap;
        bool meets;  // as the tree has it, so that each side of the edge is tried
    };
    const Case cases[] = {{-0.05f, true},        {0, true},           {kEdge - 0.004f, true}, {kEdge, true},
                          {kEdge + 2e-5f, false}, {kEdge + 0.004f, false}, {kEdge + 0.006f, false}, {0.05f, false},
                          {0.09f, false}};
    for (const float x : {0.0f, 40.0f}) {
        for (const bool riding : {false, true}) {
            for (const Case& c : cases) {
                const Journal inTree = Meeting(x, c.gap, riding, false);
                SCOPED_TRACE(::testing::Message() << "x " << x << " gap " << c.gap << (riding ? " riding" : " alone"));
                EXPECT_EQ(Meeting(x, c.gap, riding, true), inTree);
                const bool met = std::find(inTree.begin(), inTree.end(), "blade:TriggerEnter:block") != inTree.end();
                if (x == 0) {
                    EXPECT_EQ(met, c.meets);
                }
            }
        }
    }
}

}  // namespace
}  // namespace physicstest
