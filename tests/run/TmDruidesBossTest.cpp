// The tournament druides of the sample pack in the sample Game scene: its four-way draw, the two
// fists' bobbing and which one strikes tilted, the glide into its attack place, a whole cycle, and
// a body that does not hurt to touch.
#include "BossArena.h"

#include "bosses/TmDruidesBossObj.h"
#include "character/CharacterCollideSensor.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using runtest::BossArena;

// Brings the druides into the boss arena and checks its pattern draw, its two fists and its
// movement. Druides() creates the boss, with an optional function to set its fields for the case
// at hand. Tests then either call the boss's methods directly or step the scene until a condition
// holds, reading fist positions, collider flags and animation states. The character is invincible
// by default, so the one test about damage has to lift that first.
class TmDruidesFight : public BossArena {
protected:
    void SetUp() override {
        BossArena::SetUp();
        keepTheWayClear = true;
        if (run != nullptr && run->playerObj != nullptr) run->playerObj->SetInvincibleOn(true);
    }
    TmDruidesBossObj* Druides(const std::function<void(TmDruidesBossObj&)>& tune = {}) {
        return Bring<TmDruidesBossObj>("20300", false, tune);
    }
    // Reads the first fist only, which is enough because both fists' boxes go live together, as
    // the cycle test checks.
    static bool Striking(const TmDruidesBossObj& boss) {
        return boss.druidesBossFistAttack[0] != nullptr && boss.druidesBossFistAttack[0]->colliderOn;
    }
    static float FistY(const TmDruidesBossObj& boss, int i) { return boss.fistObj[static_cast<std::size_t>(i)]->transform().localPosition().y; }
};

TEST_F(TmDruidesFight, TheFirstPatternIs1AndTwoEqualPatternsAreFollowedByEachOtherEvenly) {
    TmDruidesBossObj* boss = Druides();
    ASSERT_NE(boss, nullptr);
    boss->frame.patternRecord.clear();
    EXPECT_EQ(boss->GetNextPattern(), 1);
    std::map<int, int> later;
    for (int i = 0; i < 200; ++i) {
        // The history is set anew for each draw, so that an earlier draw cannot influence the next
        // one.
        boss->frame.patternRecord = {1};
        ++later[boss->GetNextPattern()];
    }
    EXPECT_EQ(later.size(), 4u) << "later draws cover 1 to 4";
    std::map<int, int> after;
    for (int i = 0; i < 600; ++i) {
        boss->frame.patternRecord = {3, 3};
        ++after[boss->GetNextPattern()];
        // A draw must not let the record grow beyond the last two patterns.
        EXPECT_EQ(boss->frame.patternRecord.size(), 2u);
    }
    EXPECT_EQ(after.count(3), 0u);
    // 600 draws over three patterns give 200 each with a standard deviation of about 11.5, so a
    // margin of 50 hardly ever fails by chance.
    for (int other : {1, 2, 4}) EXPECT_NEAR(after[other], 200, 50) << other;
}

TEST_F(TmDruidesFight, TheStrokeCountDecidesWhichFistEndsLowAndWhichStrikesTilted) {
    struct Case {
        const char* name;
        float count;
        // -1 means that the fist heights are not checked, as with 1.5 strokes, where the bobbing
        // stops part of the way.
        int low;     // the fist the bobbing leaves at the bottom
        int tilted;  // the fist that strikes tilted in pattern 3
    };
    const Case cases[] = {{"two strokes", 2, 0, 1}, {"one stroke", 1, 1, 0}, {"a fraction", 1.5f, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TmDruidesBossObj* boss = Druides([&](TmDruidesBossObj& d) { d.fistMoveCount = c.count; });
        ASSERT_NE(boss, nullptr);
        // Replaces the draw, so that the boss's own loop goes straight to the pattern with the
        // tilted strike.
        boss->frame.nextPattern = [] { return 3; };
        ASSERT_TRUE(RunUntil([&] { return Plays(*boss, "Attack1"); }, 20));
        if (c.low >= 0) {
            EXPECT_FLOAT_EQ(FistY(*boss, c.low), TmDruidesBossObj::kFistBottom);
            // With two fists, 1 - low is the other one: low 0 puts fist 1 at the top.
            EXPECT_FLOAT_EQ(FistY(*boss, 1 - c.low), TmDruidesBossObj::kFistTop);
        }
        int turned = -1;
        ASSERT_TRUE(RunUntil(
            [&] {
                for (int i = 0; i < 2; ++i) {
                    // The wait ends as soon as a fist is turned, so this catches the fist that
                    // tilts first.
                    if (boss->fistObj[static_cast<std::size_t>(i)]->transform().localRotation() > 0) turned = i;
                }
                return turned >= 0;
            },
            10));
        EXPECT_EQ(turned, c.tilted);
        ASSERT_TRUE(RunUntil([&] { return boss->fistObj[static_cast<std::size_t>(c.tilted)]->transform().localRotation() >= 15; }, 5));
        // The wait stops at the first value of 15 or more, so exact equality shows that the last
        // step is cut to 15 and does not overshoot.
        EXPECT_FLOAT_EQ(boss->fistObj[static_cast<std::size_t>(c.tilted)]->transform().localRotation(), 15) << "capped";
        // Removed at once, so that the next case's boss has the arena to itself.
        engine::GameObject::DestroyImmediate(boss->gameObject());
    }
}

TEST_F(TmDruidesFight, ACycleGlidesInGlidesAgainWhilePunchingWithBothFistsAndComesHome) {
    TmDruidesBossObj* boss = Druides();
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(RunUntil([&] { return boss->bossAppear; }, 5));
    EXPECT_FALSE(run->TheStageRoot()->stopBoss) << "the druides fights over a running stage";
    ASSERT_TRUE(RunUntil([&] { return Plays(*boss, "AttackReady1"); }, 20));
    const engine::Vector3 front = boss->transform().localPosition();
    EXPECT_FLOAT_EQ(front.x, boss->moveFrontPosition.x);
    ASSERT_TRUE(RunUntil([&] { return Striking(*boss); }, 5));
    // The boxes go live while the second glide is still under way; this gives it time to arrive.
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(boss->transform().localPosition().x, boss->moveAttackPosition.x) << "the second glide ends at the attack place";
    EXPECT_TRUE(boss->druidesBossFistAttack[1]->colliderOn) << "both boxes go live together";
    // Differing heights alone would not prove a punch, since the bobbing also parts the fists; the
    // second fist must have reached out to the left as well.
    ASSERT_TRUE(RunUntil([&] { return FistY(*boss, 0) != FistY(*boss, 1) && boss->fistObj[1]->transform().localPosition().x < -30; }, 10))
        << "the second fist punches too";
    ASSERT_TRUE(RunUntil([&] { return !Striking(*boss); }, 5));
    ASSERT_TRUE(RunUntil([&] { return boss->transform().localPosition() == engine::Vector3{}; }, 5)) << "home";
    ASSERT_TRUE(RunUntil([&] { return Count("pattern") == 2; }, 15)) << "the next cycle follows";
    for (int i = 0; i < 2; ++i) {
        const engine::Vector3 at = boss->fistObj[static_cast<std::size_t>(i)]->transform().localPosition();
        // Only x is compared, because the bobbing changes y between punches.
        EXPECT_FLOAT_EQ(at.x, TmDruidesBossObj::kFistRest.x);
    }
}

TEST_F(TmDruidesFight, AnAttackPlaceNotAheadOfTheBodyIsTakenAtOnce) {
    TmDruidesBossObj* boss = Druides([](TmDruidesBossObj& d) {
        // The body glides towards smaller x, so a place one unit to the right of the front place
        // is already behind it and there is no way left to glide.
        d.moveAttackPosition = d.moveFrontPosition + engine::Vector3{1, 0, 0};
    });
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Plays(*boss, "Attack1"); }, 20));
    RunFor(0.05f);
    EXPECT_FLOAT_EQ(boss->transform().localPosition().x, boss->moveAttackPosition.x);
}

TEST_F(TmDruidesFight, TouchingTheBodyNeverHurtsOnlyTheFistsDo) {
    TmDruidesBossObj* boss = Druides();
    ASSERT_NE(boss, nullptr);
    CharacterObject* character = run->playerObj;
    // With invincibility left on, the body check would pass whatever the body did, and the fist
    // could not hurt.
    character->SetInvincibleOn(false);
    engine::Collider2D* touching = nullptr;
    for (auto* sensor : character->gameObject()->GetComponentsInChildren<CharacterCollideSensor>(true)) {
        if (auto* box = sensor->gameObject()->GetComponent<engine::Collider2D>()) touching = box;
    }
    ASSERT_NE(touching, nullptr);
    // A copy of the life before any contact, used for both comparisons.
    const engine::Decimal full = character->life;
    boss->ColliderCheck(touching);
    EXPECT_EQ(character->life, full);
    TmDruidesBossFistAttack* fist = boss->druidesBossFistAttack[0];
    fist->SetCollider(true);
    // Puts the last hit one full delay before time zero, so the delay between hits has passed
    // however early in the run this is.
    fist->beforeHitTime = -fist->hitDelay;
    fist->OnTriggerStay2D(touching);
    EXPECT_LT(character->life, full);
}

TEST_F(TmDruidesFight, ADruidesKilledMidPunchLeavesBothFistsHarmless) {
    TmDruidesBossObj* boss = Druides();
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Striking(*boss); }, 25));
    // The handle can be asked again after the frames below, where a plain pointer would dangle if
    // the object had been destroyed.
    const engine::Handle<engine::GameObject> body(boss->gameObject());
    Kill(*boss);
    ASSERT_TRUE(boss->dead);
    EXPECT_FALSE(boss->druidesBossFistAttack[0]->colliderOn);
    EXPECT_FALSE(boss->druidesBossFistAttack[1]->colliderOn);
    const float x = boss->fistObj[0]->transform().localPosition().x;
    RunFor(0.5f);
    // An unchanged x half a second later shows that the punch itself stopped, not just its
    // collider.
    EXPECT_FLOAT_EQ(boss->fistObj[0]->transform().localPosition().x, x);
    RunFor(2);
    ASSERT_NE(body.Get(), nullptr);
    // The body is switched off but still exists, which is why the handle must not be null here.
    EXPECT_FALSE(body.Get()->activeSelf()) << "retired";
}

}  // namespace
