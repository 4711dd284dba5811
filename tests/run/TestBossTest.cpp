// The developer's test boss of the sample pack in the sample Game scene: its strength with and
// without a row, its fight of bobs, shots and charges, its shot falling and rolling, and its death,
// which lets the stage scroll on and ends no chapter.
#include "BossArena.h"

#include "bosses/BossTestObj.h"
#include "character/CharacterCollideSensor.h"
#include "character/CharacterObject.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using runtest::BossArena;

// The fight and death tests follow the boss on its own timing, with its loop left running. The
// tests of a shot's rules make a single shot with Shot() and need no waiting for the boss to fire.
class TestBossFight : public BossArena {
protected:
    void SetUp() override {
        BossArena::SetUp();
        keepTheWayClear = true;
        if (run != nullptr && run->playerObj != nullptr) run->playerObj->SetInvincibleOn(true);
    }
    BossTestObj* TestBoss() { return Bring<BossTestObj>("310"); }
    // Every shot fired, those gone off included.
    std::vector<BossTestPattern2Obj*> Shots() const {
        // Shots that have gone off are included, so an empty list means that none was fired, and a
        // longer list means a new one.
        return scene->bossRoot->GetComponentsInChildren<BossTestPattern2Obj>(true);
    }
    // A shot of the sample template, fired as the boss fires it, from `at`.
    BossTestPattern2Obj* Shot(engine::Vector3 at) {
        // The shot goes under objectRoot, not bossRoot, so Shots() does not count it.
        engine::GameObject* made = app->templates().InstantiateData("Boss/TestShot", scene->objectRoot, [](engine::GameObject* root) {
            root->AddComponent<BossTestPattern2Obj>();
        });
        auto* shot = made->GetComponent<BossTestPattern2Obj>();
        made->transform().SetPosition(at);
        // Power 10 and speed 6 are the values the fight test reads from the boss's own shot. The
        // shot is placed before this call, so its flight is measured from `at`.
        shot->Init({-1, 0, 0}, 10, {12, 1}, 6, 0);
        shot->ActiveEffect();
        return shot;
    }
    // Gives the collider of the first sensor that has one, or null if none has, which the caller
    // must check.
    engine::Collider2D* CharacterCollider() const {
        for (auto* sensor : run->playerObj->gameObject()->GetComponentsInChildren<CharacterCollideSensor>(true)) {
            if (auto* box = sensor->gameObject()->GetComponent<engine::Collider2D>()) return box;
        }
        return nullptr;
    }
};

TEST_F(TestBossFight, ATestBossTakesItsTemplatesRowOrFightsAtAttack4AndLife300) {
    struct Case {
        const char* name;
        const char* uid;
        int atk;
        int life;
    };
    const Case cases[] = {{"its row", "310", 10, 500}, {"a row the table lacks", "9310", 4, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* object = engine::GameObject::Create("TestBoss", scene->bossRoot);
        // The object stays inactive until enemyUID is set, because the boss reads its row when it
        // wakes. Added to an active object, it would look up its row before the id was there.
        object->SetActive(false);
        auto* boss = object->AddComponent<BossTestObj>();
        boss->enemyUID = c.uid;
        object->SetActive(true);
        EXPECT_EQ(boss->atk, engine::Decimal(c.atk));
        EXPECT_EQ(boss->life, engine::Decimal(c.life));
        EXPECT_EQ(boss->baseLife, engine::Decimal(c.life));
        engine::GameObject::DestroyImmediate(object);
    }
}

TEST_F(TestBossFight, TheTestBossBobsTwiceThenShootsAndChargesInTurn) {
    BossTestObj* boss = TestBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(run->TheStageRoot()->stopBoss) << "no entrance holds the stage";
    engine::Transform& body = boss->bodyObj->transform();
    int bobs = 0;
    bool low = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            const float y = body.localPosition().y;
            // A bob counts on reaching -2 and cannot count again until the body is back at 0, so y
            // going 0, -2, -1, -2, 0 is one bob. The test must come before low is updated, or no
            // bob would ever be counted.
            if (!low && y <= -2) ++bobs;
            low = y <= -2 ? true : y >= 0 ? false : low;
            return boss->patternNum == 0;
        },
        4));
    EXPECT_EQ(bobs, 2);
    EXPECT_FLOAT_EQ(body.localPosition().y, 0);
    EXPECT_TRUE(Shots().empty());

    ASSERT_TRUE(RunUntil([&] { return !Shots().empty(); }, 3.2f)) << "a shot three seconds after the bobs";
    BossTestPattern2Obj* shot = Shots().front();
    EXPECT_FLOAT_EQ(shot->power, 10);
    EXPECT_FLOAT_EQ(shot->speed, 6);
    ASSERT_TRUE(RunUntil([&] { return shot->patternCount == 1; }, 4)) << "it falls and lands";
    const float landedX = shot->transform().position().x;
    RunFor(0.5f);
    // At speed 6, half a second covers about 3 units, so asking for more than 2 leaves room for
    // the steps.
    EXPECT_LT(shot->transform().position().x, landedX - 2) << "it rolls on to the left";

    ASSERT_TRUE(RunUntil([&] { return boss->bodySpriteRenderer->GetColor().g == 0; }, 4.5f)) << "red before the charge";
    EXPECT_FLOAT_EQ(body.localPosition().x, 0) << "it waits before charging";
    ASSERT_TRUE(RunUntil([&] { return body.localPosition().x <= -8; }, 2.2f)) << "the charge, 8 units forward";
    ASSERT_TRUE(RunUntil([&] { return body.localPosition().x >= 0; }, 1));
    EXPECT_EQ(boss->bodySpriteRenderer->GetColor(), (engine::Color{1, 1, 1, 1}));
    // No shot for 5.5 seconds and then one within the next 1.5 puts it between 5.5 and 7 seconds
    // after the charge, which fits two delays of three seconds.
    const std::size_t shots = Shots().size();
    RunFor(5.5f);
    EXPECT_EQ(Shots().size(), shots) << "two delays after a charge";
    ASSERT_TRUE(RunUntil([&] { return Shots().size() > shots; }, 1.5f)) << "then the next shot";
}

TEST_F(TestBossFight, AFallingShotIgnoresTheCharacterAndARollingOneTheGround) {
    BossTestObj* boss = TestBoss();
    ASSERT_NE(boss, nullptr);
    // Without this the life could not fall, and the check that a falling shot does no harm would
    // hold for the wrong reason.
    run->playerObj->SetInvincibleOn(false);
    engine::Collider2D* character = CharacterCollider();
    ASSERT_NE(character, nullptr);
    auto* ground = engine::GameObject::Create("Ground", scene->objectRoot)->AddComponent<engine::BoxCollider2D>();
    ground->gameObject()->tag = "Ground";
    const engine::Decimal full = run->playerObj->life;

    BossTestPattern2Obj* shot = Shot({0, 3, 0});
    // The triggers are called directly, without physics, so the order of contacts is fixed:
    // character, ground, ground, character.
    shot->OnTriggerEnter2D(character);
    EXPECT_EQ(run->playerObj->life, full) << "falling: the character is not hit";
    EXPECT_TRUE(shot->gameObject()->activeSelf());
    shot->OnTriggerEnter2D(ground);
    EXPECT_EQ(shot->patternCount, 1);
    // With no gravity left, the shot rolls along level instead of sinking on through the ground it
    // has touched.
    EXPECT_FLOAT_EQ(shot->rigidbody2D->gravityScale(), 0);
    shot->OnTriggerEnter2D(ground);
    EXPECT_EQ(shot->patternCount, 1) << "rolling: the ground changes nothing";
    shot->OnTriggerEnter2D(character);
    EXPECT_LT(run->playerObj->life, full) << "rolling: the character is hit";
    EXPECT_FALSE(shot->gameObject()->activeSelf());
}

TEST_F(TestBossFight, ARollingShotThatHitsNothingGoesOffAfterTwelveUnits) {
    BossTestPattern2Obj* shot = Shot({20, 30, 0});
    // Kinematic and already in its rolling state, the shot needs no ground to land on and does not
    // fall while it crosses the twelve units.
    shot->rigidbody2D->SetBodyType(engine::Rigidbody2D::BodyType::Kinematic);
    shot->patternCount = 1;
    float last = shot->transform().position().x;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Checked before last is updated, so last keeps the final position at which the shot
            // was still active. Starting from x = 20, the shot must go off at 8 or less, and last
            // must still be above 8. At speed 6 that takes about 2 seconds, within the limit of 3.
            if (!shot->gameObject()->activeSelf()) return true;
            last = shot->transform().position().x;
            return false;
        },
        3));
    EXPECT_GE(shot->startPosition.x - shot->transform().position().x, 12);
    EXPECT_LT(shot->startPosition.x - last, 12) << "on until the twelfth unit";
}

TEST_F(TestBossFight, TheTestBossDiesLettingTheStageScrollOnAndEndsNoChapter) {
    BossTestObj* boss = TestBoss();
    ASSERT_NE(boss, nullptr);
    StageRoot* root = run->TheStageRoot();
    // The first shot comes three seconds after the bobs, so a boss killed here has fired nothing
    // yet and the list must stay empty.
    ASSERT_TRUE(RunUntil([&] { return boss->patternNum == 0; }, 4));
    // This boss has no entrance to stop the stage, so the test sets the state of a boss fight by
    // hand, and the death has to undo all three parts of it.
    root->MoveStop();
    run->SetBossOn(true);
    run->playerObj->bossOn = true;
    const int chapters = run->clearChapter;
    Kill(*boss);
    ASSERT_TRUE(boss->dead);
    EXPECT_TRUE(root->moveOn) << "the scroll restarts";
    EXPECT_FALSE(run->GetBossOn());
    EXPECT_FALSE(run->playerObj->bossOn);
    // Longer than the delay before a shot, so a loop that outlived the boss would show itself.
    RunFor(5);
    EXPECT_EQ(run->clearChapter, chapters);
    EXPECT_FALSE(run->clear) << "the run goes on";
    EXPECT_TRUE(Shots().empty()) << "no shot after its death";
    EXPECT_EQ(Count("death"), 0) << "not a framed boss's death";
}

}  // namespace
