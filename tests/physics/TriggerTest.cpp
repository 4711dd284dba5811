#include "PhysicsFixture.h"

using namespace physicstest;
using BodyType = Rigidbody2D::BodyType;
using Journal = std::vector<std::string>;

namespace {

class Triggers : public PhysicsTest {};

// The scrolling stage: a root without a body carries its children's colliders along.
TEST_F(Triggers, MovingAParentCarriesAChildsTriggerIntoASensor) {
    struct Case {
        const char* name;
        BodyType sensorBody;
    };
    const Case cases[] = {{"dynamic sensor", BodyType::Dynamic}, {"kinematic sensor", BodyType::Kinematic}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        j.clear();
        GameObject* stage = Make("stage", {0, 0});
        GameObject* coin = Make("coin", {5, 0}, stage);
        Box(coin, {1, 1}, true);
        Listen(coin);
        GameObject* hero = Make("hero", {0, 0});
        Body(hero, c.sensorBody, 0);
        Box(hero, {1, 1}, true);
        Listen(hero);

        Step();
        EXPECT_TRUE(j.empty());
        stage->transform().SetLocalPosition({-4.5f, 0, 0});  // the coin now spans 0..1 of the hero's -0.5..0.5
        Step();
        EXPECT_EQ(j, (Journal{"coin:TriggerEnter:hero", "hero:TriggerEnter:coin"}));
        j.clear();
        Step();
        EXPECT_EQ(j, (Journal{"coin:TriggerStay:hero", "hero:TriggerStay:coin"}));
        j.clear();
        stage->transform().SetLocalPosition({-10, 0, 0});
        Step();
        EXPECT_EQ(j, (Journal{"coin:TriggerExit:hero", "hero:TriggerExit:coin"}));
        j.clear();
        Step();
        EXPECT_TRUE(j.empty());
        GameObject::DestroyImmediate(stage);
        GameObject::DestroyImmediate(hero);
    }
}

// Box2D makes no contact unless one body is dynamic; trigger messages still need at least one
// rigidbody, as the engine the game was written for has it.
TEST_F(Triggers, KinematicTriggersMeetStaticAndKinematicColliders) {
    struct Case {
        const char* name;
        bool moverTrigger;
        bool hasOtherBody;  // kinematic, else no body at all
        bool otherTrigger;
        bool messages;
    };
    const Case cases[] = {
        {"kinematic trigger meets a static collider", true, false, false, true},
        {"kinematic collider meets a static trigger", false, false, true, true},
        {"kinematic trigger meets a kinematic collider", true, true, false, true},
        {"two kinematic triggers", true, true, true, true},
        {"kinematic collider meets a static collider", false, false, false, false},
        {"kinematic collider meets a kinematic collider", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        j.clear();
        GameObject* mover = Make("mover", {-3, 0});
        Rigidbody2D* rb = Body(mover, BodyType::Kinematic);
        Box(mover, {1, 1}, c.moverTrigger);
        Listen(mover);
        GameObject* block = Make("block", {0, 0});
        if (c.hasOtherBody) Body(block, BodyType::Kinematic);
        Box(block, {1, 1}, c.otherTrigger);
        Listen(block);

        rb->SetVelocity({10, 0});  // 0.2 a step: touching after the 11th step, through and out by the 26th
        Step(30);
        const int expected = c.messages ? 1 : 0;
        EXPECT_EQ(Count("mover:TriggerEnter:block"), expected);
        EXPECT_EQ(Count("block:TriggerEnter:mover"), expected);
        EXPECT_EQ(Count("mover:TriggerExit:block"), expected);
        EXPECT_EQ(Count("block:TriggerExit:mover"), expected);
        EXPECT_EQ(Count("mover:CollisionEnter:block"), 0);
        GameObject::DestroyImmediate(mover);
        GameObject::DestroyImmediate(block);
    }
}

TEST_F(Triggers, StaticTriggerAndStaticColliderSendNothing) {
    GameObject* a = Make("a", {0, 0});
    Box(a, {1, 1}, true);
    Listen(a);
    GameObject* b = Make("b", {0.5f, 0});
    Box(b, {1, 1});
    Listen(b);
    Step(3);
    EXPECT_TRUE(j.empty());
}

TEST_F(Triggers, EnterOnceStayOnEveryLaterStepExitOnce) {
    GameObject* zone = Make("zone", {0, 0});
    Box(zone, {2, 2}, true);
    Listen(zone);
    GameObject* ball = Make("ball", {-3, 0});
    Rigidbody2D* rb = Body(ball, BodyType::Dynamic, 0);
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    Listen(ball);
    rb->SetVelocity({5, 0});  // 0.1 a step
    int stepsInside = 0;
    for (int i = 0; i < 80; ++i) {
        const size_t before = j.size();
        Step();
        const bool inside = std::any_of(j.begin() + static_cast<long>(before), j.end(),
                                        [](const std::string& s) { return s == "zone:TriggerEnter:ball" || s == "zone:TriggerStay:ball"; });
        stepsInside += inside;
    }
    EXPECT_EQ(Count("zone:TriggerEnter:ball"), 1);
    EXPECT_EQ(Count("ball:TriggerEnter:zone"), 1);
    EXPECT_EQ(Count("zone:TriggerExit:ball"), 1);
    EXPECT_EQ(Count("ball:TriggerExit:zone"), 1);
    EXPECT_EQ(Count("zone:TriggerStay:ball"), stepsInside - 1);
    EXPECT_EQ(Count("ball:TriggerStay:zone"), stepsInside - 1);
    // 2.5 units of overlap (zone width plus the ball's diameter) at 0.1 a step.
    EXPECT_NEAR(stepsInside, 25, 2);
    // Enter comes before every stay, exit after.
    const auto first = std::find(j.begin(), j.end(), "zone:TriggerEnter:ball");
    const auto firstStay = std::find(j.begin(), j.end(), "zone:TriggerStay:ball");
    const auto exit = std::find(j.begin(), j.end(), "zone:TriggerExit:ball");
    EXPECT_LT(first, firstStay);
    EXPECT_LT(std::find(j.rbegin(), j.rend(), "zone:TriggerStay:ball").base(), exit + 1);
}

// Stays go only to components whose type has them: one that takes them from a base class must
// still hear every step's.
class InheritedLog : public ContactLog {
public:
    using ContactLog::ContactLog;
};

TEST_F(Triggers, StaysReachAComponentThatHasThemFromItsBaseClass) {
    GameObject* zone = Make("zone", {0, 0});
    Box(zone, {2, 2}, true);
    zone->AddComponent<InheritedLog>(&j);
    GameObject* ball = Make("ball", {0, 0});
    Body(ball, BodyType::Dynamic, 0);
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    GameObject* floor = Make("floor", {6, 0});
    Box(floor, {4, 1});
    GameObject* crate = Make("crate", {6, 0.95f});
    Body(crate, BodyType::Dynamic);
    Box(crate, {1, 1});
    crate->AddComponent<InheritedLog>(&j);
    Step(5);
    EXPECT_EQ(Count("zone:TriggerEnter:ball"), 1);
    EXPECT_EQ(Count("zone:TriggerStay:ball"), 4);
    EXPECT_EQ(Count("crate:CollisionEnter:floor"), 1);
    EXPECT_EQ(Count("crate:CollisionStay:floor"), 4);
}

TEST_F(Triggers, RemovingAColliderMidOverlapSendsExitAtOnce) {
    struct Case {
        const char* name;
        std::function<void(GameObject*, Collider2D*)> remove;
    };
    const Case cases[] = {
        {"collider disabled", [](GameObject*, Collider2D* c) { c->SetEnabled(false); }},
        {"object deactivated", [](GameObject* o, Collider2D*) { o->SetActive(false); }},
        {"object destroyed at once", [](GameObject* o, Collider2D*) { GameObject::DestroyImmediate(o); }},
        {"collider destroyed at once", [](GameObject*, Collider2D* c) { GameObject::DestroyImmediate(c); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        j.clear();
        GameObject* zone = Make("zone", {0, 0});
        Box(zone, {2, 2}, true);
        Listen(zone);
        GameObject* item = Make("item", {0, 0});
        Body(item, BodyType::Dynamic, 0);
        Collider2D* itemCollider = Box(item, {0.5f, 0.5f});
        Listen(item);
        Step();
        ASSERT_EQ(Count("zone:TriggerEnter:item"), 1);
        j.clear();
        c.remove(item, itemCollider);
        EXPECT_EQ(Count("zone:TriggerExit:item"), 1);
        Step(2);
        EXPECT_EQ(Count("zone:TriggerExit:item"), 1);
        EXPECT_EQ(Count("zone:TriggerStay:item"), 0);
        GameObject::DestroyImmediate(zone);
        GameObject::DestroyImmediate(item);
    }
}

TEST_F(Triggers, ReenabledColliderEntersAgain) {
    GameObject* zone = Make("zone", {0, 0});
    Box(zone, {2, 2}, true);
    Listen(zone);
    GameObject* item = Make("item", {0, 0});
    Body(item, BodyType::Kinematic);
    Collider2D* col = Box(item, {0.5f, 0.5f});
    Step();
    col->SetEnabled(false);
    col->SetEnabled(true);
    Step();
    EXPECT_EQ(j, (Journal{"zone:TriggerEnter:item", "zone:TriggerExit:item", "zone:TriggerEnter:item"}));
}

TEST_F(Triggers, CallbackMayDestroyEitherObject) {
    GameObject* zone = Make("zone", {0, 0});
    Box(zone, {4, 4}, true);
    ContactLog* log = Listen(zone);
    std::vector<GameObject*> coins;
    for (int i = 0; i < 3; ++i) {
        GameObject* coin = Make("coin" + std::to_string(i), {0.5f * static_cast<float>(i), 0});
        Body(coin, BodyType::Kinematic);
        Box(coin, {0.5f, 0.5f}, true);
        Listen(coin);
        coins.push_back(coin);
    }
    // The first message destroys every coin at once; the queued messages of the others are dropped.
    log->onMessage = [&](const std::string& what, Collider2D*) {
        if (what != "TriggerEnter") return;
        for (GameObject* c : coins) GameObject::DestroyImmediate(c);
        coins.clear();
    };
    Step(2);
    EXPECT_EQ(Count("zone:TriggerEnter:coin0"), 1);
    EXPECT_EQ(Count("zone:TriggerEnter:coin1"), 0);
    EXPECT_EQ(Count("coin0:TriggerEnter:zone"), 0);
    // Exits went out as each coin left, to the zone only: each coin's own log went with it.
    EXPECT_EQ(Count("zone:TriggerExit:coin1"), 1);
    EXPECT_EQ(world().colliderCount(), 1u);
}

// A step's messages wait for the delivery; a collider taken out of the world meanwhile gets its
// exit at once and none of the waiting ones, while the other pairs still get theirs.
TEST_F(Triggers, WaitingMessagesSkipAColliderTakenOutBeforeDelivery) {
    struct Case {
        const char* name;
        std::function<void(GameObject*, Collider2D*)> remove;
    };
    const Case cases[] = {
        {"collider disabled", [](GameObject*, Collider2D* c) { c->SetEnabled(false); }},
        {"collider disabled and enabled again", [](GameObject*, Collider2D* c) {
             c->SetEnabled(false);
             c->SetEnabled(true);
         }},
        {"object destroyed at once", [](GameObject* o, Collider2D*) { GameObject::DestroyImmediate(o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        j.clear();
        GameObject* zone = Make("zone", {0, 0});
        Box(zone, {4, 4}, true);
        Listen(zone);
        GameObject* item = Make("item", {0, 0});
        Body(item, BodyType::Kinematic);
        Collider2D* itemCollider = Box(item, {0.5f, 0.5f});
        GameObject* other = Make("other", {1, 0});
        Body(other, BodyType::Kinematic);
        Box(other, {0.5f, 0.5f});
        Step();
        ASSERT_EQ(Count("zone:TriggerEnter:item"), 1);
        j.clear();
        world().Step(engine::Time::FixedStepTicks());
        c.remove(item, itemCollider);
        world().DeliverCallbacks();
        EXPECT_EQ(Count("zone:TriggerExit:item"), 1);
        EXPECT_EQ(Count("zone:TriggerStay:item"), 0);
        EXPECT_EQ(Count("zone:TriggerStay:other"), 1);
        for (GameObject* o : {zone, item, other}) GameObject::DestroyImmediate(o);
    }
}

TEST_F(Triggers, ResizingOrMovingWithinTheOverlapKeepsItGoing) {
    GameObject* zone = Make("zone", {0, 0});
    BoxCollider2D* box = Box(zone, {2, 2}, true);
    Listen(zone);
    GameObject* item = Make("item", {1.5f, 0});
    Body(item, BodyType::Kinematic);
    Box(item, {0.5f, 0.5f});
    Step();
    EXPECT_TRUE(j.empty());
    box->SetSize({4, 2});
    Step();
    box->SetOffset({0.2f, 0});
    Step();
    box->SetSize({3.5f, 2});
    Step();
    EXPECT_EQ(j, (Journal{"zone:TriggerEnter:item", "zone:TriggerStay:item", "zone:TriggerStay:item"}));
    j.clear();
    box->SetSize({1, 1});
    Step();
    EXPECT_EQ(j, (Journal{"zone:TriggerExit:item"}));
}

// Triggers on a body moved, turned or scaled below it (a holder turning its balls, a tween
// growing a blade) meet and are found where their new shapes reach at the next step or query,
// and keep meeting without a new enter what they still touch.
TEST_F(Triggers, TriggersMovedTurnedOrScaledBelowTheirBodyMeetWhatTheirNewShapesReach) {
    GameObject* hero = Make("hero", {0, 0});
    Body(hero, BodyType::Dynamic, 0);
    GameObject* ball = Make("ball", {1, 0}, hero);
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    ball->GetComponent<CircleCollider2D>()->SetTrigger(true);
    GameObject* blade = Make("blade", {-1, 0}, hero);
    Box(blade, {0.4f, 0.4f}, true);
    Box(Make("north", {0, 1}), {0.3f, 0.3f});
    Box(Make("far", {-2.2f, 0}), {0.3f, 0.3f});
    Listen(ball);
    Listen(blade);
    auto found = [&](Vector2 at, const GameObject* o) {
        for (Collider2D* c : Physics2D::OverlapPointAll(at)) {
            if (c->gameObject() == o) return true;
        }
        return false;
    };
    Step();
    EXPECT_TRUE(j.empty());
    ball->transform().SetLocalPosition({0, 1, 0});
    EXPECT_TRUE(found({0, 1}, ball)) << "found where it went before a step";
    Step();
    EXPECT_EQ(j, (Journal{"ball:TriggerEnter:north"}));
    j.clear();
    ball->transform().SetLocalPosition({0.05f, 1.05f, 0});
    ball->transform().SetLocalRotation(45);
    blade->transform().SetLocalScale({6, 1, 1});
    Step();
    EXPECT_EQ(j, (Journal{"ball:TriggerStay:north", "blade:TriggerEnter:far"}));
    EXPECT_TRUE(found({-2.1f, 0}, blade));
    EXPECT_NEAR(blade->GetComponent<Collider2D>()->bounds().size.x, 2.4f, 1e-4f);
    j.clear();
    ball->transform().SetLocalPosition({3, 3, 0});
    blade->transform().SetLocalScale({1, 1, 1});
    Step();
    EXPECT_EQ(j, (Journal{"ball:TriggerExit:north", "blade:TriggerExit:far"}));
    EXPECT_FALSE(found({0, 1}, ball));
    EXPECT_TRUE(found({3, 3}, ball));
}

TEST_F(Triggers, SwitchingTheTriggerFlagTurnsTheContactIntoACollision) {
    GameObject* ground = Make("ground", {0, 0});
    Box(ground, {10, 1});
    GameObject* hero = Make("hero", {0, 0.9f});
    Body(hero, BodyType::Dynamic, 0);
    BoxCollider2D* col = Box(hero, {1, 1}, true);
    Listen(hero);
    Step();
    EXPECT_EQ(j, (Journal{"hero:TriggerEnter:ground"}));
    j.clear();
    col->SetTrigger(false);
    Step();
    EXPECT_EQ(j, (Journal{"hero:TriggerExit:ground", "hero:CollisionEnter:ground"}));
}

}  // namespace

namespace {

// Trigger messages go to the collider's own object only; disabled components hear them too, so
// that one can switch itself on in response.
TEST_F(Triggers, MessagesReachTheCollidersObjectAndItsDisabledComponents) {
    GameObject* hero = Make("hero", {0, 0});
    Body(hero, BodyType::Kinematic);
    Listen(hero);
    GameObject* sensor = Make("sensor", {1, 0}, hero);
    Box(sensor, {1, 1}, true);
    Listen(sensor)->SetEnabled(false);
    GameObject* coin = Make("coin", {1, 0});
    Box(coin, {0.5f, 0.5f});
    Step();
    EXPECT_EQ(j, (Journal{"sensor:TriggerEnter:coin"}));
}

}  // namespace

namespace {

// Components with one trigger message each, and one that has them all from its base class.
class EnterOnly : public engine::Component {
public:
    explicit EnterOnly(Journal* journal_) : journal(journal_) {}
    void OnTriggerEnter2D(Collider2D* other) override {
        journal->push_back(gameObject()->name + ":EnterOnly:" + other->gameObject()->name);
        if (onEnter) onEnter(other);
    }
    Journal* journal;
    std::function<void(Collider2D*)> onEnter;
};

class ExitOnly : public engine::Component {
public:
    explicit ExitOnly(Journal* journal_) : journal(journal_) {}
    void OnTriggerExit2D(Collider2D* other) override {
        journal->push_back(gameObject()->name + ":ExitOnly:" + other->gameObject()->name);
    }
    Journal* journal;
};

class Quiet : public engine::Component {};

// Each message reaches every component whose type has it, in the object's component order, and
// no other; a taker that one message adds to the other object hears that same message.
TEST_F(Triggers, EachTriggerMessageReachesTheComponentsWhoseTypeHasIt) {
    GameObject* zone = Make("zone", {0, 0});
    Body(zone, BodyType::Kinematic);
    Box(zone, {1, 1}, true);
    zone->AddComponent<Quiet>();
    zone->AddComponent<ExitOnly>(&j);
    auto* enter = zone->AddComponent<EnterOnly>(&j);
    zone->AddComponent<InheritedLog>(&j);
    GameObject* rock = Make("rock", {3, 0});
    Box(rock, {1, 1});
    rock->AddComponent<Quiet>();  // no taker there until the zone's enter adds one
    enter->onEnter = [&](Collider2D* other) {
        if (other->gameObject() == rock && rock->GetComponent<EnterOnly>() == nullptr) rock->AddComponent<EnterOnly>(&j);
    };
    Step();
    EXPECT_TRUE(j.empty());
    zone->transform().SetLocalPosition({2.5f, 0});
    Step(3);
    zone->transform().SetLocalPosition({0, 0});
    Step();
    EXPECT_EQ(j, (Journal{"zone:EnterOnly:rock", "zone:TriggerEnter:rock", "rock:EnterOnly:zone",  //
                          "zone:TriggerStay:rock", "zone:TriggerStay:rock",                         //
                          "zone:ExitOnly:rock", "zone:TriggerExit:rock"}));
}

// Takes the stays alone, of both kinds.
class StayOnly : public engine::Component {
public:
    explicit StayOnly(Journal* journal_) : journal(journal_) {}
    void OnTriggerStay2D(Collider2D* other) override { Note(other); }
    void OnCollisionStay2D(const Collision2D& c) override { Note(c.collider); }
    Journal* journal;
    std::function<void()> onStay;

private:
    void Note(Collider2D* other) {
        journal->push_back(gameObject()->name + ":StayOnly:" + other->gameObject()->name);
        if (onStay) onStay();
    }
};

// A stay reaches a taker from the moment it is added, by a handler of that same stay on the other
// side too, and no longer once it is destroyed; a solid pair's stay reaches its body's object.
TEST_F(Triggers, StaysReachTheirTakersFromAdditionUntilDestruction) {
    struct Case {
        const char* name;
        bool trigger;
    };
    for (const Case& k : {Case{"trigger pair", true}, Case{"solid pair", false}}) {
        SCOPED_TRACE(k.name);
        j.clear();
        GameObject* a = Make("a", {0, 0});
        GameObject* b = nullptr;       // its collider meets a's
        GameObject* hearer = nullptr;  // where b's side is given a taker
        if (k.trigger) {
            Body(a, BodyType::Kinematic);
            Box(a, {1, 1}, true);
            b = hearer = Make("b", {0.5f, 0});
            Box(b, {1, 1});
        } else {
            Box(a, {4, 1});
            hearer = Make("body", {0, 0.95f});
            Body(hearer, BodyType::Dynamic);
            b = Make("b", {0, 0}, hearer);
            Box(b, {1, 1});
        }
        b->AddComponent<Quiet>();
        auto* own = a->AddComponent<StayOnly>(&j);
        StayOnly* added = nullptr;
        own->onStay = [&] {
            if (added == nullptr) added = hearer->AddComponent<StayOnly>(&j);
        };
        Step(2);  // the enter, then the first stay
        own->onStay = nullptr;
        GameObject::DestroyImmediate(added);
        Step();
        EXPECT_EQ(j, (Journal{"a:StayOnly:b", hearer->name + ":StayOnly:a", "a:StayOnly:b"}));
        GameObject::DestroyImmediate(a);
        GameObject::DestroyImmediate(hearer);
    }
}

}  // namespace

namespace {

// A kinematic body's trigger shapes each meet what their own boxes reach, however many it has and
// however close together or far apart they lie: nothing that only lies between two of them, not
// the body's own colliders, not a layer they ignore.
TEST_F(Triggers, AKinematicBodysShapesEachMeetWhatTheirOwnBoxesReach) {
    GameObject* rig = Make("rig", {0, 0});
    Body(rig, BodyType::Kinematic);
    Box(rig, {1, 1});  // its own hull, over the first sensor
    // Ten sensors 0.4 apart along x, and one far off.
    for (int i = 0; i < 10; ++i) {
        GameObject* s = Make("s" + std::to_string(i), {static_cast<float>(i), 0}, rig);
        if (i == 7) s->layer = 8;
        Box(s, {0.6f, 0.6f}, true);
        Listen(s);
    }
    GameObject* far = Make("s20", {20, 0}, rig);
    Box(far, {0.6f, 0.6f}, true);
    Listen(far);
    Physics2D::IgnoreLayerCollision(8, 9, true);

    auto block = [&](const char* name, Vector2 at, Vector2 size, int layer = 0) {
        GameObject* b = Make(name, at);
        b->layer = layer;
        Box(b, size);
        return b;
    };
    block("under3", {3, 0}, {0.2f, 0.2f});
    block("gap45", {4.5f, 0}, {0.2f, 0.2f});     // in the gap between s4 and s5
    block("across89", {8.5f, 0}, {0.6f, 0.2f});  // reaching into both
    block("under7", {7, 0}, {0.2f, 0.2f}, 9);    // on a layer s7 ignores
    block("under20", {20, 0.2f}, {0.2f, 0.2f});
    GameObject* cart = Make("cart", {6, 0});
    Body(cart, BodyType::Kinematic);
    Box(cart, {0.2f, 0.2f});
    // A second kinematic body with a sensor of its own, far from the first.
    GameObject* probe = Make("probe", {30, 5});
    Body(probe, BodyType::Kinematic);
    GameObject* eye = Make("eye", {0, 0}, probe);
    Box(eye, {0.4f, 0.4f}, true);
    Listen(eye);
    block("lone", {30, 5.1f}, {0.2f, 0.2f});

    Step();
    std::sort(j.begin(), j.end());
    EXPECT_EQ(j, (Journal{"eye:TriggerEnter:lone", "s20:TriggerEnter:under20", "s3:TriggerEnter:under3",
                          "s6:TriggerEnter:cart", "s8:TriggerEnter:across89", "s9:TriggerEnter:across89"}));
    Physics2D::IgnoreLayerCollision(8, 9, false);
}

}  // namespace
