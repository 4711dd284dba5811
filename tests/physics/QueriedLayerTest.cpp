#include "PhysicsFixture.h"

#include "engine/Application.h"
#include "engine/physics/RaycastHit2D.h"

#include <cstdio>
#include <string>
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
