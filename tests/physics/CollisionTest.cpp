#include "PhysicsFixture.h"

#include "engine/physics/PlatformEffector2D.h"

using namespace physicstest;
using BodyType = Rigidbody2D::BodyType;
using Journal = std::vector<std::string>;

namespace {

class Collisions : public PhysicsTest {
protected:
    // The first collision message of kind `what` that the log kept.
    static const Collision2D* First(const ContactLog* log, Collider2D* other) {
        for (const Collision2D& c : log->collisions) {
            if (c.collider == other) return &c;
        }
        return nullptr;
    }
};

// Each receiver's normal points from the other collider toward itself: exactly (0, 1) when landing.
TEST_F(Collisions, NormalsPointFromTheOtherColliderTowardTheReceiver) {
    enum class Shape { Box, Circle, Capsule };
    struct Case {
        const char* name;
        Vector2 start;
        Vector2 velocity;
        Shape shape;
        bool edgeWall;  // the wall is an edge collider instead of a box
        Vector2 moverNormal;
    };
    // The wall is a 2 x 2 box (or its top edge) at the origin.
    const Case cases[] = {
        {"box lands on a top face", {0, 3}, {0, -5}, Shape::Box, false, {0, 1}},
        {"circle lands on a top face", {0.3f, 3}, {0, -5}, Shape::Circle, false, {0, 1}},
        {"capsule lands on a top face", {-0.4f, 3}, {0, -5}, Shape::Capsule, false, {0, 1}},
        {"capsule lands on an edge", {0, 3}, {0, -5}, Shape::Capsule, true, {0, 1}},
        {"box hits a ceiling", {0, -3}, {0, 5}, Shape::Box, false, {0, -1}},
        {"box runs into a wall on its right", {-3, 0}, {5, 0}, Shape::Box, false, {-1, 0}},
        {"circle runs into a wall on its left", {3, 0.2f}, {-5, 0}, Shape::Circle, false, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* wall = Make("wall", {0, 0});
        Collider2D* wallCollider = nullptr;
        if (c.edgeWall) {
            auto* edge = wall->AddComponent<EdgeCollider2D>();
            edge->SetPoints({{-1, 1}, {1, 1}});
            wallCollider = edge;
        } else {
            wallCollider = Box(wall, {2, 2});
        }
        ContactLog* wallLog = Listen(wall);
        GameObject* mover = Make("mover", c.start);
        Rigidbody2D* rb = Body(mover, BodyType::Dynamic, 0);
        rb->SetFreezeRotation(true);
        Collider2D* moverCollider = nullptr;
        switch (c.shape) {
            case Shape::Box: moverCollider = Box(mover, {1, 1}); break;
            case Shape::Circle: {
                auto* circle = mover->AddComponent<CircleCollider2D>();
                circle->SetRadius(0.5f);
                moverCollider = circle;
                break;
            }
            case Shape::Capsule: {
                auto* capsule = mover->AddComponent<CapsuleCollider2D>();
                capsule->SetSize({0.5f, 1.5f});
                moverCollider = capsule;
                break;
            }
        }
        ContactLog* moverLog = Listen(mover);
        rb->SetVelocity(c.velocity);
        Step(40);
        const Collision2D* got = First(moverLog, wallCollider);
        ASSERT_NE(got, nullptr);
        ASSERT_GT(got->contactCount, 0);
        EXPECT_EQ(got->GetContact(0).normal, c.moverNormal);
        EXPECT_EQ(got->otherCollider, moverCollider);
        EXPECT_EQ(got->rigidbody, nullptr);
        EXPECT_EQ(got->otherRigidbody, rb);
        EXPECT_EQ(got->gameObject(), wall);
        const Collision2D* seen = First(wallLog, moverCollider);
        ASSERT_NE(seen, nullptr);
        ASSERT_GT(seen->contactCount, 0);
        EXPECT_EQ(seen->GetContact(0).normal, -c.moverNormal);
        EXPECT_EQ(seen->rigidbody, rb);
        GameObject::DestroyImmediate(wall);
        GameObject::DestroyImmediate(mover);
    }
}

TEST_F(Collisions, EnterOnceStayWhileTouchingExitOnceWithoutContacts) {
    GameObject* ground = Make("ground", {0, 0});
    Box(ground, {10, 1});
    GameObject* crate = Make("crate", {0, 2});
    Rigidbody2D* rb = Body(crate, BodyType::Dynamic);
    Box(crate, {1, 1});
    ContactLog* log = Listen(crate);
    Step(60);
    EXPECT_EQ(Count("crate:CollisionEnter:ground"), 1);
    const int stays = Count("crate:CollisionStay:ground");
    EXPECT_GT(stays, 20);
    EXPECT_EQ(static_cast<int>(j.size()), stays + 1);  // nothing else, no exit while resting
    EXPECT_NEAR(crate->transform().position().y, 1.0f, 0.03f);  // resting on the top face, written back
    rb->SetVelocity({0, 10});
    Step(20);
    EXPECT_EQ(Count("crate:CollisionExit:ground"), 1);
    EXPECT_EQ(log->collisions.back().contactCount, 0);
    EXPECT_GE(Count("crate:CollisionEnter:ground"), 1);
}

// A collider on a child without its own body is part of the ancestor's compound body.
TEST_F(Collisions, ChildCollidersJoinTheAncestorsBodyAndBothObjectsHearOfIt) {
    GameObject* ground = Make("ground", {0, 0});
    Box(ground, {20, 1});
    GameObject* hero = Make("hero", {0, 3});
    Rigidbody2D* rb = Body(hero, BodyType::Dynamic);
    rb->SetFreezeRotation(true);
    GameObject* feet = Make("feet", {2, -1}, hero);  // lands first, 1 unit below the hero's own box
    Collider2D* feetBox = Box(feet, {0.5f, 0.5f});
    Box(hero, {1, 1});
    Listen(hero);
    Listen(feet);
    EXPECT_EQ(feetBox->attachedRigidbody(), rb);
    EXPECT_EQ(feetBox->bounds().center, (Vector2{2, 2}));
    Step(60);
    EXPECT_EQ(Count("feet:CollisionEnter:ground"), 1);
    EXPECT_EQ(Count("hero:CollisionEnter:ground"), 1);  // through its body
    // The feet carry the body: it rests 1 unit higher than its own box would.
    EXPECT_NEAR(hero->transform().position().y, 0.5f + 0.25f + 1.0f, 0.03f);
    EXPECT_EQ(feet->transform().localPosition(), (Vector3{2, -1, 0}));
    EXPECT_NEAR(feetBox->bounds().center.y, 0.75f, 0.03f);
}

TEST_F(Collisions, AColliderWithoutABodyAnywhereIsStaticAndFollowsItsTransform) {
    GameObject* stage = Make("stage", {0, 0});
    GameObject* block = Make("block", {0, 0}, stage);
    BoxCollider2D* box = Box(block, {1, 1});
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    stage->transform().SetLocalPosition({3, 1, 0});
    stage->transform().SetLocalScale({2, 1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({3.9f, 1}), box);  // queries follow the transform at once
    EXPECT_EQ(Physics2D::OverlapPoint({2.1f, 1}), box);
    EXPECT_EQ(box->bounds().size, (Vector2{2, 1}));
}

TEST_F(Collisions, AddingABodyToAnAncestorTakesItsChildrenAlong) {
    GameObject* root = Make("root", {0, 5});
    GameObject* child = Make("child", {1, 0}, root);
    BoxCollider2D* box = Box(child, {1, 1});
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    Rigidbody2D* rb = Body(root, BodyType::Dynamic);
    EXPECT_EQ(box->attachedRigidbody(), rb);
    Step(10);
    EXPECT_LT(root->transform().position().y, 5);
    EXPECT_NEAR(box->bounds().center.y, root->transform().position().y, 1e-4f);
    GameObject::DestroyImmediate(rb);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    const float y = box->bounds().center.y;
    Step(10);
    EXPECT_EQ(box->bounds().center.y, y);
}

TEST_F(Collisions, ReparentingMovesAColliderToTheNewAncestorsBody) {
    GameObject* hero = Make("hero", {0, 0});
    Rigidbody2D* rb = Body(hero, BodyType::Kinematic);
    GameObject* field = Make("field", {5, 0});
    BoxCollider2D* box = Box(field, {1, 1}, true);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    field->transform().SetParent(&hero->transform(), false);
    Step();
    EXPECT_EQ(box->attachedRigidbody(), rb);
    EXPECT_EQ(box->bounds().center, (Vector2{5, 0}));
    field->transform().SetParent(nullptr);
    Step();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
}

TEST_F(Collisions, ACapsuleIsOneColliderInMessagesAndQueries) {
    GameObject* ground = Make("ground", {0, 0});
    Box(ground, {10, 1});
    Listen(ground);
    GameObject* hero = Make("hero", {0, 2});
    Rigidbody2D* rb = Body(hero, BodyType::Dynamic);
    rb->SetFreezeRotation(true);
    auto* capsule = hero->AddComponent<CapsuleCollider2D>();
    capsule->SetSize({1, 2});
    Step(60);
    EXPECT_EQ(Count("ground:CollisionEnter:hero"), 1);
    EXPECT_NEAR(capsule->bounds().min().y, 0.5f, 0.03f);
    EXPECT_NEAR(capsule->bounds().size.x, 1, 1e-5f);  // the whole capsule, not its middle box
    EXPECT_NEAR(capsule->bounds().size.y, 2, 1e-5f);
    const auto hits = Physics2D::RaycastAll({0, 10}, {0, -1});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, capsule);
    EXPECT_EQ(Physics2D::OverlapBoxAll(hero->transform().position(), {2, 1.5f}, 0).size(), 1u);
}

// A capsule that comes down just past a block's top corner slides down the block's side: its middle
// piece must not reach past its round ends and hold it on the corner.
TEST_F(Collisions, ACapsuleJustPastABlocksCornerSlidesOffIt) {
    GameObject* block = Make("block", {0, 0});
    Box(block, {2, 2});
    // The lower end circle's centre just above the block's top, its right side 0.006 short of the
    // block's left side, as a runner that dropped short of a ledge meets it.
    GameObject* hero = Make("hero", {-1.306f, 1.515f});
    Rigidbody2D* rb = Body(hero, BodyType::Dynamic, 3);
    rb->SetFreezeRotation(true);
    hero->AddComponent<CapsuleCollider2D>()->SetSize({0.6f, 1.6f});
    Step(50);
    EXPECT_LT(hero->transform().position().y, 0) << "held on the corner";
    EXPECT_LT(hero->transform().position().x, -1.29f) << "and it stays off the block";
}

// Falling through from above is blocked, jumping up from below passes and lands on top.
TEST_F(Collisions, OneWayPlatformLetsBodiesUpThroughAndCatchesThemOnTop) {
    GameObject* platform = Make("platform", {0, 0});
    auto* edge = platform->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{-2, 0}, {2, 0}});
    edge->SetUsedByEffector(true);
    platform->AddComponent<engine::PlatformEffector2D>()->surfaceArc = 45;
    GameObject* hero = Make("hero", {0, -1.5f});
    Rigidbody2D* rb = Body(hero, BodyType::Dynamic);
    rb->SetFreezeRotation(true);
    auto* capsule = hero->AddComponent<CapsuleCollider2D>();
    capsule->SetSize({0.5f, 1});
    Listen(hero);
    rb->SetVelocity({0, 9});  // rises about 4 units: through the platform and back down onto it
    Step(150);
    EXPECT_NEAR(hero->transform().position().y, 0.5f, 0.03f);
    EXPECT_EQ(Count("hero:CollisionEnter:platform"), 1);
    const Collision2D& landing = dynamic_cast<ContactLog*>(hero->GetComponent<ContactLog>())->collisions.front();
    EXPECT_EQ(landing.GetContact(0).normal, (Vector2{0, 1}));
    // Without the effector the same jump hits the platform's underside and falls back.
    edge->SetUsedByEffector(false);
    hero->transform().SetLocalPosition({0, -1.5f, 0});
    rb->SetVelocity({0, 9});
    Step(150);
    EXPECT_LT(hero->transform().position().y, -0.4f);
}

TEST_F(Collisions, IgnoredLayerPairsPassThroughEachOther) {
    GameObject* ground = Make("ground", {0, 0});
    ground->layer = 8;
    Box(ground, {10, 1});
    GameObject* crate = Make("crate", {0, 2});
    crate->layer = 9;
    Body(crate, BodyType::Dynamic);
    Box(crate, {1, 1});
    Listen(crate);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 9));
    Physics2D::IgnoreLayerCollision(9, 8);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 9));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 8));
    Step(60);
    EXPECT_LT(crate->transform().position().y, -1);
    EXPECT_TRUE(j.empty());
    // Changing an object's layer at run time takes effect at the next step.
    Physics2D::IgnoreLayerCollision(9, 8, false);
    crate->transform().SetLocalPosition({0, 2, 0});
    crate->layer = 10;
    Physics2D::IgnoreLayerCollision(10, 8);
    Step(60);
    EXPECT_LT(crate->transform().position().y, -1);
    crate->layer = 9;
    crate->transform().SetLocalPosition({0, 2, 0});
    Step(60);
    EXPECT_NEAR(crate->transform().position().y, 1, 0.03f);
    // Ignoring the pair while they rest on each other ends the contact; ignoring it again, or
    // another pair, changes nothing.
    Physics2D::IgnoreLayerCollision(8, 9);
    Physics2D::IgnoreLayerCollision(9, 8);
    Physics2D::IgnoreLayerCollision(10, 11);
    Step(60);
    EXPECT_EQ(Count("crate:CollisionExit:ground"), 1);
    EXPECT_LT(crate->transform().position().y, -1);
}

TEST_F(Collisions, MessagesArriveInTheFrameWithThePhysicsStepAsDeltaTime) {
    GameObject* ground = Make("ground", {0, 0});
    Box(ground, {10, 1});
    GameObject* crate = Make("crate", {0, 0.95f});
    Body(crate, BodyType::Dynamic);
    Box(crate, {1, 1});
    ContactLog* log = Listen(crate);
    float delta = -1;
    bool inStep = false;
    log->onMessage = [&](const std::string&, Collider2D*) {
        delta = engine::Time::deltaTime();
        inStep = engine::Time::inFixedTimeStep();
    };
    app.RunFrames(3);
    EXPECT_EQ(Count("crate:CollisionEnter:ground"), 1);
    EXPECT_FLOAT_EQ(delta, engine::Time::fixedDeltaTime());
    EXPECT_TRUE(inStep);
    log->onMessage = nullptr;  // the exits at teardown must not reach this frame's locals
}

TEST_F(Collisions, AnExceptionInAHandlerIsLoggedAndTheOthersStillHear) {
    class Thrower : public engine::Component {
    public:
        void OnCollisionEnter2D(const Collision2D&) override { throw std::runtime_error("boom"); }
    };
    GameObject* ground = Make("ground", {0, 0});
    Box(ground, {10, 1});
    ground->AddComponent<Thrower>();
    Listen(ground);
    GameObject* crate = Make("crate", {0, 0.95f});
    Body(crate, BodyType::Dynamic);
    Box(crate, {1, 1});
    Listen(crate);
    Step();
    EXPECT_EQ(CountLogs(engine::LogType::EXCEPTION), 1);
    EXPECT_EQ(Count("ground:CollisionEnter:crate"), 1);
    EXPECT_EQ(Count("crate:CollisionEnter:ground"), 1);
}

}  // namespace
