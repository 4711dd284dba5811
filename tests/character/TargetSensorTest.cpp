/*
 * Checks two sensors that turn collider contacts into lists. TargetSensor keeps the objects inside
 * it now and, apart from those, everything that has entered since the last clear; its action runs
 * when an object comes in that is not inside already, and also on ground, walls and traps, which
 * it does not list. ScreenTargetSensor lists enemies found through their body sensor. The first
 * tests call the enter and exit callbacks directly, and the last one plays a real stage, where the
 * scroll carries enemies through the screen's area.
 */
#include "CharacterFixture.h"
#include "tests/run/SampleStageFixture.h"

#include "buffs/BuffShopUI.h"
#include "character/ScreenTargetSensor.h"
#include "character/TargetSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "run/BlockObject.h"
#include "run/GameManager.h"
#include "run/GameUI.h"

#include <vector>

namespace {

class TargetSensorTest : public charactertest::CharacterTest {
public:
    void SetUp() override {
        CharacterTest::SetUp();
        engine::GameObject* meteor = engine::GameObject::Create("Meteor");
        meteor->AddComponent<engine::BoxCollider2D>()->SetTrigger(true);
        sensor = meteor->AddComponent<TargetSensor>();
        // The action only counts its calls in the fixture, so a test can tell how often it ran
        // from what was listed.
        sensor->Init("Enemy", engine::Action([this] { ++actions; }));
    }
    // Makes a new object on each call, with a tag and a collider but no enemy component. That is
    // enough for TargetSensor, which goes by the tag, and too little for the screen sensor.
    engine::Collider2D* Tagged(const char* tag) {
        engine::GameObject* object = engine::GameObject::Create(tag);
        object->tag = tag;
        return object->AddComponent<engine::BoxCollider2D>();
    }

    TargetSensor* sensor = nullptr;
    int actions = 0;
};

TEST_F(TargetSensorTest, TwoEnemiesRunTheActionTwiceAndOneStillInsideNoMore) {
    engine::Collider2D* first = Tagged("Enemy");
    engine::Collider2D* second = Tagged("Enemy");
    sensor->OnTriggerEnter2D(first);
    sensor->OnTriggerEnter2D(second);
    // A repeated enter without an exit, for an object that is still inside: neither the count nor
    // the list may grow.
    sensor->OnTriggerEnter2D(first);
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(sensor->GetTargetList().size(), 2u);

    sensor->OnTriggerExit2D(first);
    EXPECT_EQ(sensor->GetTargetList().size(), 1u);
    EXPECT_EQ(sensor->GetEnterList().size(), 2u) << "what entered stays entered";
    // It left the target list on its exit, so it counts as new and the action runs a third time.
    // The enter list already has it and stays at 2.
    sensor->OnTriggerEnter2D(first);
    EXPECT_EQ(actions, 3) << "back in after leaving";
    EXPECT_EQ(sensor->GetEnterList().size(), 2u);
}

TEST_F(TargetSensorTest, AfterAClearAnObjectStillInsideCountsAgain) {
    engine::Collider2D* enemy = Tagged("Enemy");
    sensor->OnTriggerEnter2D(enemy);
    // Has to empty both lists. If the target list kept the enemy, the enter below would be taken
    // for a repeat and the action would not run.
    sensor->ClearList();
    EXPECT_TRUE(sensor->GetTargetList().empty());
    EXPECT_TRUE(sensor->GetEnterList().empty());
    sensor->OnTriggerEnter2D(enemy);
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(sensor->GetTargetList().size(), 1u);
}

TEST_F(TargetSensorTest, TheGroundAWallOrATrapBurstsItAndOtherThingsDoNot) {
    struct Case {
        const char* name;
        // A plain function pointer, which the lambdas fit because they capture nothing; they get
        // the fixture as an argument instead.
        engine::Collider2D* (*make)(TargetSensorTest&);
        int actions;
    };
    const Case cases[] = {
        {"ground", [](TargetSensorTest& t) { return t.Tagged("Ground"); }, 1},
        {"a wall", [](TargetSensorTest& t) { return t.Tagged("Wall"); }, 1},
        {"a trap block", [](TargetSensorTest& t) {
             engine::Collider2D* block = t.Tagged("Block");
             // The tag Block alone does not burst the sensor, as the next case shows; the trap
             // component makes the difference.
             block->gameObject()->AddComponent<TrapBlockObj>();
             return block;
         }, 1},
        {"a plain block", [](TargetSensorTest& t) { return t.Tagged("Block"); }, 0},
        {"an item", [](TargetSensorTest& t) { return t.Tagged("Item"); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        actions = 0;
        // The object is made only when its case runs, and the count starts from 0 each time, so
        // the expected number is that of a single contact.
        sensor->OnTriggerEnter2D(c.make(*this));
        EXPECT_EQ(actions, c.actions);
        // Holds for the bursting cases too: they run the action without becoming targets.
        EXPECT_TRUE(sensor->GetTargetList().empty());
    }
}

TEST_F(TargetSensorTest, TheScreenSensorListsEachEnemyOnceWhileInside) {
    auto* screen = engine::GameObject::Create("Screen")->AddComponent<ScreenTargetSensor>();
    const auto enemy = charactertest::MakeEnemyWithBody<EnemyObject>(3);
    screen->OnTriggerEnter2D(enemy.body);
    screen->OnTriggerEnter2D(enemy.body);
    // Carries the right tag but is passed over, so the list still has one entry after three
    // contacts.
    screen->OnTriggerEnter2D(Tagged("Enemy"));  // no enemy sensor on it
    ASSERT_EQ(screen->GetEnemyList().size(), 1u);
    EXPECT_EQ(screen->GetEnemyList().front().Get(), enemy.enemy);
    screen->OnTriggerExit2D(enemy.body);
    EXPECT_TRUE(screen->GetEnemyList().empty());
}

// The run's screen sensor over the sample stage: what the buffs aim at is looked for inside the
// screen's area when they ask, an enemy beyond its right edge only once the scroll brings it in
// and one carried out past the left edge no more.
class ScreenSensorRun : public runtest::SampleStage {};

TEST_F(ScreenSensorRun, ItListsTheEnemiesInsideTheScreensAreaWhenAsked) {
    Play(1);
    ScreenTargetSensor* screen = run->screenTargetSensor;
    ASSERT_NE(screen, nullptr);
    auto* area = screen->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(area, nullptr);
    CharacterObject* character = run->playerObj;
    ASSERT_NE(character, nullptr);
    // Lets the stage run for 180 frames and closes the shop whenever it opens, so it does not stay
    // open over the frames that follow.
    for (int i = 0; i < 180; ++i) {
        app->RunFrames(1);
        if (BuffShopUI* shop = GameUI::instance->buffShopUI; shop != nullptr && shop->IsOpen()) shop->UIOff();
    }
    // The area is centred on the sensor, so half its width to either side gives the screen's
    // edges.
    const float right = screen->transform().position().x + area->size().x / 2;
    const engine::Vector3 feet = character->transform().position() + engine::Vector3{0, 0.4f, 0};
    EnemyObject* near = SpawnStandEnemy({feet.x - 2, feet.y, 0});
    // 1.5 units past the edge, so the enemy starts clearly outside and can only come in with the
    // scroll.
    EnemyObject* far = SpawnStandEnemy({right + 1.5f, feet.y, 0});
    ASSERT_TRUE(near != nullptr && far != nullptr);
    // Asks for the list anew on each call. A list kept from earlier would miss enemies the scroll
    // has moved since.
    auto listed = [&](const EnemyObject* enemy) {
        for (const auto& held : screen->GetEnemyList()) {
            if (held.Get() == enemy) return true;
        }
        return false;
    };
    app->RunFrames(2);
    EXPECT_TRUE(listed(near));
    EXPECT_FALSE(listed(far)) << "beyond the right edge";

    // Waits until the enemy is half a unit inside the edge, for 600 frames at most. The assertion
    // after the loop tells an arrival from a wait that ran out.
    for (int i = 0; i < 600 && far->transform().position().x > right - 0.5f; ++i) app->RunFrames(1);
    ASSERT_LT(far->transform().position().x, right - 0.5f) << "carried in by the scroll";
    EXPECT_TRUE(listed(far));
    EnemyObject* aim = run->GetXFarEnemy();
    ASSERT_NE(aim, nullptr);
    // Not an exact match, because the stage may have an enemy of its own further to the right
    // inside the screen.
    EXPECT_GE(aim->transform().position().x, far->transform().position().x) << "the farthest one inside";

    const float left = screen->transform().position().x - area->size().x / 2;
    // Waits in the same way on the other side, until the enemy is 1.5 units past the left edge and
    // no longer touches the area.
    for (int i = 0; i < 1200 && near->transform().position().x > left - 1.5f; ++i) app->RunFrames(1);
    ASSERT_LT(near->transform().position().x, left - 1.5f);
    EXPECT_FALSE(listed(near)) << "carried out";
}

}  // namespace
