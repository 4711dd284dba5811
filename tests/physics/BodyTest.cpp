#include "PhysicsFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace physicstest;
using BodyType = Rigidbody2D::BodyType;
using Constraints = Rigidbody2D::Constraints;

namespace {

class Bodies : public PhysicsTest {};

TEST_F(Bodies, DynamicPosesAreWrittenBackAndMovedTransformsTeleport) {
    GameObject* ball = Make("ball", {0, 10});
    ball->transform().SetLocalPosition({0, 10, 3});
    Rigidbody2D* rb = Body(ball, BodyType::Dynamic);
    ball->AddComponent<CircleCollider2D>();
    Step(50);  // one second of free fall
    EXPECT_NEAR(ball->transform().position().y, 10 - 0.5f * 9.81f, 0.15f);
    EXPECT_EQ(ball->transform().position().z, 3);  // depth is not the simulation's
    EXPECT_NEAR(rb->velocity().y, -9.81f, 0.01f);
    ball->transform().SetLocalPosition({20, 0, 3});
    Step();
    EXPECT_NEAR(rb->position().x, 20, 1e-5f);
    EXPECT_NEAR(rb->velocity().y, -9.81f - 9.81f * 0.02f, 0.01f);  // the move keeps the velocity
}

// A dynamic body under the scrolling stage moves with it, and still falls by itself.
TEST_F(Bodies, AMovingParentCarriesItsChildrensBodies) {
    GameObject* stage = Make("stage", {0, 0});
    GameObject* enemy = Make("enemy", {5, 0}, stage);
    Body(enemy, BodyType::Dynamic, 0);
    Box(enemy, {1, 1});
    GameObject* floor = Make("floor", {5, -1}, stage);
    Box(floor, {4, 1});
    for (int i = 1; i <= 20; ++i) {
        stage->transform().SetLocalPosition({-0.1f * static_cast<float>(i), 0, 0});
        Step();
    }
    EXPECT_NEAR(enemy->transform().position().x, 3, 1e-4f);
    EXPECT_NEAR(enemy->transform().localPosition().x, 5, 1e-4f);
    EXPECT_NEAR(Physics2D::OverlapPoint({3, -1})->gameObject()->transform().position().x, 3, 1e-4f);
}

// The step writes a moved body's pose back without marking its object, as the world knows where
// the body is; a body hanging below it is still carried along.
TEST_F(Bodies, TheStepsWriteBackMarksNothingYetABodyBelowFollows) {
    GameObject* ball = Make("ball", {0, 10});
    Body(ball, BodyType::Dynamic);
    ball->AddComponent<CircleCollider2D>();
    Step();
    const uint64_t before = engine::Transform::ChangeCount();
    Step(10);
    EXPECT_LT(ball->transform().position().y, 9.9f);
    EXPECT_EQ(engine::Transform::ChangeCount(), before);

    GameObject* sensor = Make("sensor", {2, 0}, ball);
    Body(sensor, BodyType::Kinematic);
    Collider2D* box = Box(sensor, {0.5f, 0.5f}, true);
    Step(25);
    const Vector3 at = ball->transform().position();
    EXPECT_LT(at.y, 8);
    EXPECT_EQ(Physics2D::OverlapPoint({at.x + 2, at.y}), box);
}

// A collider below a falling body that also moves against it, by its own object or one between
// them, is found where it now is at every step, though the fall marks only the world place of what
// hangs below the body.
TEST_F(Bodies, AColliderMovedBelowAFallingBodyIsFoundWhereItIs) {
    struct Case {
        const char* name;
        std::function<void(GameObject* arm, GameObject* blade, float step)> move;
    };
    // Each step farther than the blade's size, so that a shape left where it was misses.
    const Case cases[] = {
        {"its own object slides",
         [](GameObject*, GameObject* blade, float step) { blade->transform().SetLocalPosition({1 + 0.3f * step, 0, 0}); }},
        {"the object between slides",
         [](GameObject* arm, GameObject*, float step) { arm->transform().SetLocalPosition({0.3f * step, 0, 0}); }},
        {"the object between turns",
         [](GameObject* arm, GameObject*, float step) { arm->transform().SetLocalRotation(15 * step); }},
        {"it keeps its place on the body", [](GameObject*, GameObject*, float) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* ball = Make("ball", {0, 10});
        Body(ball, BodyType::Dynamic);
        ball->AddComponent<CircleCollider2D>();
        GameObject* arm = Make("arm", {0, 0}, ball);
        GameObject* blade = Make("blade", {1, 0}, arm);
        Collider2D* box = Box(blade, {0.2f, 0.2f}, true);
        for (int step = 1; step <= 10; ++step) {
            Step();
            c.move(arm, blade, static_cast<float>(step));
            const Vector3 at = blade->transform().position();
            EXPECT_EQ(Physics2D::OverlapPoint({at.x, at.y}), box) << "step " << step;
        }
        EXPECT_LT(ball->transform().position().y, 9.9f);  // it fell
        GameObject::DestroyImmediate(ball);
    }
}

TEST_F(Bodies, BodyKindsSwitchAtRunTime) {
    GameObject* o = Make("o", {0, 0});
    Rigidbody2D* rb = Body(o, BodyType::Dynamic);
    Box(o, {1, 1});
    rb->SetVelocity({1, 0});
    rb->SetKinematic(true);
    EXPECT_TRUE(rb->isKinematic());
    Step(50);  // no gravity, the velocity carries on
    EXPECT_NEAR(o->transform().position().x, 1, 1e-3f);
    EXPECT_NEAR(o->transform().position().y, 0, 1e-6f);
    rb->SetBodyType(BodyType::Static);
    EXPECT_EQ(rb->velocity(), Vector2{});
    Step(10);
    EXPECT_NEAR(o->transform().position().x, 1, 1e-3f);
    rb->SetKinematic(false);
    EXPECT_EQ(rb->bodyType(), BodyType::Dynamic);
    Step(10);
    EXPECT_LT(o->transform().position().y, -0.1f);
}

// The mass is the body's, whatever its colliders' size: an impulse changes the velocity by impulse
// over mass, a force acts over one step.
TEST_F(Bodies, ImpulsesAndForcesFollowTheSetMass) {
    struct Case {
        const char* name;
        float mass;
        Vector2 size;
        Rigidbody2D::ForceMode mode;
        Vector2 push;
        Vector2 velocity;
    };
    const Case cases[] = {
        {"impulse, default mass", 1, {1, 1}, Rigidbody2D::ForceMode::Impulse, {3, 0}, {3, 0}},
        {"impulse, heavy small body", 4, {0.2f, 0.2f}, Rigidbody2D::ForceMode::Impulse, {2, 8}, {0.5f, 2}},
        {"impulse, light big body", 0.5f, {5, 5}, Rigidbody2D::ForceMode::Impulse, {0, 1}, {0, 2}},
        {"force over one step", 2, {1, 1}, Rigidbody2D::ForceMode::Force, {0, 4}, {0, 4 / 2.0f * 0.02f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = Make("o", {0, 0});
        Rigidbody2D* rb = Body(o, BodyType::Dynamic, 0);
        rb->SetMass(c.mass);
        Box(o, c.size);
        EXPECT_EQ(rb->mass(), c.mass);
        rb->AddForce(c.push, c.mode);
        Step();
        EXPECT_NEAR(rb->velocity().x, c.velocity.x, 1e-5f);
        EXPECT_NEAR(rb->velocity().y, c.velocity.y, 1e-5f);
        Step();  // a force lasts one step
        EXPECT_NEAR(rb->velocity().y, c.velocity.y, 1e-5f);
        GameObject::DestroyImmediate(o);
    }
    GameObject* o = Make("o", {0, 0});
    Rigidbody2D* rb = Body(o, BodyType::Dynamic);
    rb->SetMass(0);
    EXPECT_EQ(rb->mass(), 1);
    EXPECT_EQ(CountLogs(engine::LogType::WARNING), 1);
}

TEST_F(Bodies, GravityScaleAndWorldGravity) {
    struct Case {
        const char* name;
        Vector2 gravity;
        float scale;
        float expectedVy;  // after one second
    };
    const Case cases[] = {
        {"default", {0, -9.81f}, 1, -9.81f},
        {"scaled", {0, -9.81f}, 4, -39.24f},
        {"none", {0, -9.81f}, 0, 0},
        {"world gravity set", {0, -20}, 0.5f, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Physics2D::SetGravity(c.gravity);
        EXPECT_EQ(Physics2D::gravity(), c.gravity);
        GameObject* o = Make("o", {0, 0});
        Rigidbody2D* rb = Body(o, BodyType::Dynamic, c.scale);
        EXPECT_EQ(rb->gravityScale(), c.scale);
        Step(50);
        EXPECT_NEAR(rb->velocity().y, c.expectedVy, 1e-3f);
        GameObject::DestroyImmediate(o);
    }
}

TEST_F(Bodies, FrozenAxesAndRotationHold) {
    GameObject* o = Make("o", {0, 0});
    Rigidbody2D* rb = Body(o, BodyType::Dynamic);
    Box(o, {1, 1});
    rb->SetConstraints(Constraints::FreezePositionX);
    rb->SetVelocity({5, 0});
    Step(25);
    EXPECT_EQ(o->transform().position().x, 0);
    EXPECT_LT(o->transform().position().y, -0.5f);
    rb->SetConstraints(Constraints::FreezePosition | Constraints::FreezeRotation);
    EXPECT_TRUE(rb->freezeRotation());
    const Vector3 held = o->transform().position();
    rb->SetAngularVelocity(90);
    Step(25);
    EXPECT_EQ(o->transform().position(), held);
    EXPECT_EQ(o->transform().rotation(), 0);
    EXPECT_EQ(rb->mass(), 1);  // freezing rotation keeps the set mass
    rb->SetConstraints(Constraints::None);
    rb->SetGravityScale(0);
    rb->SetVelocity({});
    rb->SetAngularVelocity(90);
    Step(50);
    EXPECT_NEAR(o->transform().rotation(), 90, 0.01f);
    EXPECT_NEAR(rb->angularVelocity(), 90, 0.01f);
}

TEST_F(Bodies, MovePositionArrivesInOneStepAndLeavesTheVelocity) {
    GameObject* o = Make("o", {0, 0});
    Rigidbody2D* rb = Body(o, BodyType::Kinematic);
    Box(o, {1, 1});
    GameObject* wall = Make("wall", {0.75f, 0});
    Box(wall, {0.1f, 3}, true);
    Listen(wall);
    rb->SetVelocity({0, 1});
    rb->MovePosition({1.5f, 0});  // within the 2 units a body may travel in a step
    Step();
    EXPECT_NEAR(o->transform().position().x, 1.5f, 1e-4f);
    EXPECT_NEAR(o->transform().position().y, 0, 1e-5f);
    EXPECT_EQ(rb->velocity(), (Vector2{0, 1}));
    Step();
    EXPECT_NEAR(o->transform().position().y, 0.02f, 1e-5f);
    EXPECT_TRUE(j.empty());  // it went through the wall within one step, before any contact was made
}

TEST_F(Bodies, AnUnsimulatedBodyStopsAndEndsItsContacts) {
    GameObject* zone = Make("zone", {0, 0});
    Box(zone, {3, 3}, true);
    Listen(zone);
    GameObject* o = Make("o", {0, 0});
    Rigidbody2D* rb = Body(o, BodyType::Dynamic);
    Box(o, {1, 1});
    Step();
    rb->SetSimulated(false);
    Step(10);
    EXPECT_EQ(o->transform().position().y, rb->position().y);
    EXPECT_GT(o->transform().position().y, -0.05f);
    EXPECT_EQ(Count("zone:TriggerEnter:o"), 1);
    EXPECT_EQ(Count("zone:TriggerExit:o"), 1);
    rb->SetSimulated(true);
    Step();
    EXPECT_EQ(Count("zone:TriggerEnter:o"), 2);
}

TEST_F(Bodies, ADisabledBodyLeavesItsCollidersStaticAndKeepsItsVelocity) {
    GameObject* o = Make("o", {0, 0});
    Rigidbody2D* rb = Body(o, BodyType::Dynamic, 0);
    Collider2D* box = Box(o, {1, 1});
    rb->SetVelocity({2, 0});
    Step(5);
    rb->SetEnabled(false);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    const float x = o->transform().position().x;
    Step(5);
    EXPECT_EQ(o->transform().position().x, x);
    EXPECT_NEAR(rb->velocity().x, 2, 1e-5f);
    rb->SetEnabled(true);
    EXPECT_EQ(box->attachedRigidbody(), rb);
    Step(5);
    EXPECT_NEAR(o->transform().position().x, x + 0.2f, 1e-4f);
}

TEST_F(Bodies, DeactivatingARootRemovesEverythingBelowAndReactivatingRestoresIt) {
    GameObject* stage = Make("stage", {0, 0});
    GameObject* enemy = Make("enemy", {1, 0}, stage);
    Body(enemy, BodyType::Kinematic);
    Box(enemy, {1, 1});
    Box(Make("block", {-1, 0}, stage), {1, 1});
    EXPECT_EQ(world().colliderCount(), 2u);
    stage->SetActive(false);
    EXPECT_EQ(world().colliderCount(), 0u);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 5).size(), 0u);
    stage->SetActive(true);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 5).size(), 2u);
    Step();
}

// Switches a collider off from its object's OnEnable, ahead of the collider's own return.
class SwitchOffOnEnable : public engine::Component {
public:
    void OnEnable() override {
        if (target) target->SetEnabled(false);
    }
    Collider2D* target = nullptr;
};

// A pooled enemy goes off and on as a whole: whatever changed while it was off shows once it is
// back, and nothing of it is met while it is off.
TEST_F(Bodies, AnObjectSwitchedOffAndOnComesBackAsItNowIs) {
    struct Enemy {
        GameObject* root;
        Rigidbody2D* body;
        BoxCollider2D* eye;
        SwitchOffOnEnable* switcher;
    };
    struct Case {
        const char* name;
        std::function<void(Enemy&)> whileOff;
        std::vector<std::string> entering;  // what the zone meets once it is back
        Vector2 probe;
        std::vector<std::string> found;  // objects at the probe once it is back
        int steps = 1;
    };
    const std::vector<Case> cases = {
        {"as it was", [](Enemy&) {}, {"enemy", "eye"}, {0, 0}, {"enemy", "eye", "zone"}},
        {"moved away", [](Enemy& e) { e.root->transform().SetLocalPosition({5, 0}); }, {}, {5, 0}, {"enemy", "eye"}},
        {"its eye grown to reach back",
         [](Enemy& e) {
             e.root->transform().SetLocalPosition({2.5f, 0});
             e.eye->SetSize({4, 1});
         },
         {"eye"}, {0.75f, 0}, {"eye", "zone"}},
        {"its eye moved back below it",
         [](Enemy& e) {
             e.root->transform().SetLocalPosition({2.5f, 0});
             e.eye->gameObject()->transform().SetLocalPosition({-2.5f, 0});
         },
         {"eye"}, {0, 0}, {"eye", "zone"}},
        {"its eye switched off too", [](Enemy& e) { e.eye->gameObject()->SetActive(false); }, {"enemy"}, {0, 0},
         {"enemy", "zone"}},
        {"its eye switched off again as it comes back", [](Enemy& e) { e.switcher->target = e.eye; }, {"enemy"},
         {0, 0}, {"enemy", "zone"}},
        {"made kinematic, so that gravity no longer pulls it",
         [](Enemy& e) {
             e.body->SetBodyType(BodyType::Kinematic);
             e.body->SetGravityScale(1);
         },
         {"enemy", "eye"}, {0, 0}, {"enemy", "eye", "zone"}, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        j.clear();
        GameObject* zone = Make("zone", {0, 0});
        Box(zone, {2, 2}, true);
        Listen(zone);
        Enemy e{Make("enemy", {0, 0}), nullptr, nullptr, nullptr};
        e.body = Body(e.root, BodyType::Dynamic, 0);
        Box(e.root, {1, 1});
        e.switcher = e.root->AddComponent<SwitchOffOnEnable>();
        e.eye = Box(Make("eye", {0, 0}, e.root), {0.5f, 0.5f});
        Step();
        ASSERT_EQ(Count("zone:TriggerEnter:enemy"), 1);
        e.root->SetActive(false);
        EXPECT_EQ(Count("zone:TriggerExit:enemy"), 1);
        EXPECT_EQ(Count("zone:TriggerExit:eye"), 1);
        EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 10).size(), 1u);
        c.whileOff(e);
        Step();
        j.clear();
        e.root->SetActive(true);
        Step(c.steps);
        std::vector<std::string> entering;
        for (const std::string& line : j) {
            if (line.starts_with("zone:TriggerEnter:")) entering.push_back(line.substr(18));
        }
        std::sort(entering.begin(), entering.end());
        EXPECT_EQ(entering, c.entering);
        std::vector<std::string> found;
        for (Collider2D* hit : Physics2D::OverlapPointAll(c.probe)) found.push_back(hit->gameObject()->name);
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.found);
        GameObject::DestroyImmediate(zone);
        GameObject::DestroyImmediate(e.root);
    }
}

// What is switched off and then destroyed, or switched off with a body left on, leaves nothing
// behind; a bodiless collider switched off comes back at the scale of its new parent, a body with
// the fall it had.
TEST_F(Bodies, WhatIsSwitchedOffAndDestroyedOrMovedElsewhereLeavesNothingBehind) {
    GameObject* enemy = Make("enemy", {0, 0});
    Body(enemy, BodyType::Dynamic, 0);
    Box(enemy, {1, 1});
    Box(Make("eye", {0, 0}, enemy), {0.5f, 0.5f});
    Step();
    enemy->SetActive(false);
    GameObject::DestroyImmediate(enemy);
    Step();
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 10).empty());

    GameObject* block = Make("block", {0, 0});
    Box(block, {1, 1});
    GameObject* big = Make("big", {4, 0});
    big->transform().SetLocalScale({3, 3, 1});
    Step();
    block->SetActive(false);
    block->transform().SetParent(&big->transform(), false);
    block->SetActive(true);
    EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}).empty());
    ASSERT_EQ(Physics2D::OverlapPointAll({5.3f, 0}).size(), 1u);

    // Its collider ahead of it on the object, a falling body goes off with it and keeps its fall.
    GameObject* rock = Make("rock", {8, 0});
    Box(rock, {1, 1});
    Rigidbody2D* fall = Body(rock, BodyType::Dynamic);
    Step(10);
    const float speed = fall->velocity().y;
    ASSERT_LT(speed, -1);
    rock->SetActive(false);
    EXPECT_EQ(fall->velocity().y, speed);
    rock->SetActive(true);
    EXPECT_EQ(fall->velocity().y, speed);

    // A body switched off alone leaves its colliders behind as static ones, which stay met.
    GameObject* crate = Make("crate", {-4, 0});
    Rigidbody2D* rb = Body(crate, BodyType::Dynamic, 0);
    Box(crate, {1, 1});
    Step();
    rb->SetEnabled(false);
    ASSERT_EQ(Physics2D::OverlapPointAll({-4, 0}).size(), 1u);
    rb->SetEnabled(true);
    crate->SetActive(false);
    rb->SetEnabled(false);
    crate->SetActive(true);
    ASSERT_EQ(Physics2D::OverlapPointAll({-4, 0}).size(), 1u);
    EXPECT_EQ(Physics2D::OverlapPointAll({-4, 0})[0]->attachedRigidbody(), nullptr);
}

// A body with no shape in Box2D's tree (its triggers on a queried layer, or no collider at all) is
// moved through the step outside Box2D, which would solve it alone: it must come out where Box2D
// puts the same body with a trigger in the tree (a trigger weighs nothing, so the two weigh the
// same), to the bit, step after step, whatever drives it.
TEST_F(Bodies, ABodyWithNoShapeInTheTreeMovesAsBox2DMovesIt) {
    constexpr int kTree = 3;
    constexpr int kQueried = 4;
    using Mode = Rigidbody2D::ForceMode;
    struct Case {
        const char* name;
        BodyType type;
        std::function<void(Rigidbody2D* rb, int step)> drive;
    };
    const Case cases[] = {
        {"a drop thrown up, heavier, falling three times as fast", BodyType::Dynamic,
         [](Rigidbody2D* rb, int step) {
             if (step > 0) return;
             rb->SetMass(2.5f);
             rb->SetGravityScale(3);
             rb->AddForce({2, 10}, Mode::Impulse);
         }},
        {"faster than Box2D lets a body go in a step", BodyType::Dynamic,
         [](Rigidbody2D* rb, int step) {
             if (step == 0) rb->SetGravityScale(0.5f);
             if (step % 10 == 0) rb->SetVelocity({150, -40});
         }},
        {"pushed by a force at every step", BodyType::Dynamic,
         [](Rigidbody2D* rb, int step) { rb->AddForce({3, 20 - 0.5f * static_cast<float>(step)}); }},
        {"kinematic, its velocity changed now and then", BodyType::Kinematic,
         [](Rigidbody2D* rb, int step) {
             if (step % 7 == 0) rb->SetVelocity({0.3f * static_cast<float>(step), -1.1f});
         }},
        {"moved to a place within a step now and then", BodyType::Dynamic,
         [](Rigidbody2D* rb, int step) {
             if (step % 5 == 0) rb->MovePosition({0.37f * static_cast<float>(step), 1.9f});
         }},
        {"spinning as it falls", BodyType::Dynamic,
         [](Rigidbody2D* rb, int step) {
             if (step == 20) rb->SetAngularVelocity(200);
         }},
        {"held on one axis", BodyType::Dynamic,
         [](Rigidbody2D* rb, int step) {
             if (step == 0) rb->SetConstraints(Constraints::FreezePositionY);
             rb->SetVelocity({1.5f, 4});
         }},
    };
    Physics2D::IgnoreLayerCollision(kTree, kQueried, true);
    Physics2D::SetQueriedLayer(kQueried);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* inTree = Make("inTree", {1.25f, 3});
        inTree->layer = kTree;
        GameObject* queried = Make("queried", {1.25f, 3});
        queried->layer = kQueried;
        GameObject* bare = Make("bare", {1.25f, 3});
        std::vector<Rigidbody2D*> bodies;
        for (GameObject* o : {inTree, queried, bare}) {
            bodies.push_back(Body(o, c.type));
            if (o != bare) Box(o, {0.5f, 0.5f}, true);
        }
        for (int step = 0; step < 60; ++step) {
            SCOPED_TRACE(step);
            for (Rigidbody2D* rb : bodies) c.drive(rb, step);
            Step();
            const Rigidbody2D* box2d = bodies[0];
            for (const Rigidbody2D* rb : {bodies[1], bodies[2]}) {
                SCOPED_TRACE(rb->gameObject()->name);
                EXPECT_EQ(rb->position(), box2d->position());
                EXPECT_EQ(rb->velocity(), box2d->velocity());
                EXPECT_EQ(rb->rotation(), box2d->rotation());
                EXPECT_EQ(rb->angularVelocity(), box2d->angularVelocity());
                EXPECT_EQ(rb->transform().position(), box2d->transform().position());
            }
        }
        EXPECT_NE(inTree->transform().position(), (Vector3{1.25f, 3, 0}));
        for (GameObject* o : {inTree, queried, bare}) GameObject::DestroyImmediate(o);
    }
}

}  // namespace

// The character stands still while the stage scrolls the ground from under it, and gimmicks
// without bodies are moved onto resting enemies: a body at rest must still meet what moves.
TEST_F(Bodies, ARestingBodyStillMeetsCollidersMovedOntoOrFromUnderIt) {
    struct Case {
        const char* name;
        std::function<void(GameObject* ground, GameObject* gust)> move;
        bool falls;        // the crate drops once the ground is gone
        bool gustEnters;   // the bodiless trigger reaches the crate
    };
    const Case cases[] = {
        {"ground moved away", [](GameObject* ground, GameObject*) { ground->transform().SetLocalPosition({20, 0, 0}); }, true, false},
        {"ground scrolled away step by step", [](GameObject* ground, GameObject*) { ground->transform().Translate({0.25f, 0, 0}); },
         true, false},
        {"trigger moved onto it", [](GameObject*, GameObject* gust) { gust->transform().SetLocalPosition({0, 1, 0}); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        j.clear();
        GameObject* ground = Make("ground", {0, 0});
        Box(ground, {4, 1});
        GameObject* gust = Make("gust", {10, 1});
        Box(gust, {1, 1}, true);
        Listen(gust);
        GameObject* crate = Make("crate", {0, 1.2f});
        Body(crate, BodyType::Dynamic)->SetFreezeRotation(true);
        Box(crate, {1, 1});
        Step(150);  // three seconds at rest, far longer than Box2D waits before it sleeps a body
        ASSERT_NEAR(crate->transform().position().y, 1, 0.03f);
        for (int i = 0; i < 40; ++i) {
            c.move(ground, gust);
            Step();
        }
        EXPECT_EQ(crate->transform().position().y < 0, c.falls);
        EXPECT_EQ(Count("gust:TriggerEnter:crate"), c.gustEnters ? 1 : 0);
        for (GameObject* o : {ground, gust, crate}) GameObject::DestroyImmediate(o);
    }
}
