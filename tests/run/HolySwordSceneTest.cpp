// The light options of an equipped item in the real "Game" scene: the holy swords every few melee
// hits with their purifying and falling raises, and the melee hit that purifies.
#include "OptionSceneFixture.h"

#include "buffs/HolySwordBuffObj.h"
#include "buffs/HolySwordObj.h"
#include "buffs/HolySwordPurificationObj.h"
#include "buffs/PurifyAttackBuffObj.h"
#include "enemies/EnemyData.h"
#include "enemies/StandEnemyObj.h"
#include "engine/Decimal.h"
#include "engine/anim/TweenScale.h"

#include <vector>

namespace {

using engine::Decimal;
using Effect = BuffData::EFFECT;

// These row numbers are floats because the same values serve as the key for Row and as entries of
// the float list that WearSwords hands to StartWearing.
constexpr float kHolySword = 10;
constexpr float kHolySwordUp = 11;
constexpr float kHolySwordUp2 = 12;
constexpr float kPurifyAttack = 75;
constexpr float kWait = 0.2f;

// WearSwords edits the sample rows and puts the option on, Hit or a real swing feeds its counter,
// and Out and Swords read back what was launched. The raises have their own rows, so a test that
// changes one of those does it before calling WearSwords.
class LightOptions : public runtest::OptionScene {
protected:
    // The swords with their sample rows as the test sets them, waiting kWait before they fly.
    HolySwordBuffObj* WearSwords(int hits, const std::vector<float>& raises = {}) {
        // The row is changed before StartWearing, so the option starts with this count and delay.
        // The base row always comes first in the list and the raises follow it.
        Row(kHolySword).chance1 = hits;
        Row(kHolySword).delay = kWait;
        std::vector<float> rows{kHolySword};
        rows.insert(rows.end(), raises.begin(), raises.end());
        return StartWearing<HolySwordBuffObj>(Effect::HOLYSWORD, rows);
    }
    // The swords out of the idle list, armed or flying.
    int Out(const HolySwordBuffObj& buff) const {
        int out = 0;
        // An active game object is the sign of a sword in use. A sword still waiting out its delay
        // therefore counts the same as one in flight, and one that has returned does not.
        for (const HolySwordObj* sword : Swords(buff)) out += sword->gameObject()->activeSelf() ? 1 : 0;
        return out;
    }
    // The option's swords, under it or under the stage root.
    std::vector<HolySwordObj*> Swords(const HolySwordBuffObj& buff) const {
        std::vector<HolySwordObj*> swords;
        // A sword can hang under the option or under the stage root, so both are searched, direct
        // children only. The stage root is shared, and the buffRoot comparison keeps out any sword
        // that belongs to another option.
        for (const engine::Transform* root : {&buff.transform(), &run->TheStageRoot()->transform()}) {
            for (const engine::Transform* child : root->Children()) {
                auto* sword = child->gameObject()->GetComponent<HolySwordObj>();
                if (sword != nullptr && sword->buffRoot == &buff) swords.push_back(sword);
            }
        }
        return swords;
    }
    // As the sample bosses are: of the boss type, the body still tagged as an enemy's.
    static void MakeBoss(EnemyObject& enemy) { enemy.enemyData->enemyType = EnemyData::EnemyType::BOSS; }
    // Reports one counted hit straight to the option without swinging. No melee damage is dealt,
    // so tests that use it can compare an enemy's loss exactly with the swords' damage.
    void Hit() { character->ActiveEquipmentBuff(static_cast<int>(Effect::HOLYSWORD)); }
};

TEST_F(LightOptions, ARealSwingCountsTowardsTheSwordWhichFliesAtTheFarthestEnemyThroughTheNearOne) {
    HolySwordBuffObj* buff = WearSwords(1);
    ASSERT_NE(buff, nullptr);
    // Beyond the character's own box, within the swing's: one hit of the swing.
    StandEnemyObj* near = Sturdy(2.5f);
    StandEnemyObj* far = Sturdy(5);
    ASSERT_TRUE(near != nullptr && far != nullptr);
    Seconds(0.3);

    character->InputAttack();
    // Stepping one frame at a time stops at the launch, while the sword is still within its delay.
    // The near enemy's loss read next is then the swing's alone and can serve as the base for the
    // sword's share.
    for (int f = 0; f < 30 && Out(*buff) == 0; ++f) app->RunFrames(1);
    ASSERT_EQ(Out(*buff), 1) << "the swing's hit launches a sword";
    const Decimal swung = Lost(*near);
    EXPECT_EQ(Lost(*far), Decimal(0)) << "still waiting";
    Seconds(kWait + 0.5);
    const Decimal sword(character->GetAdditionalAtk(static_cast<float>(Row(kHolySword).power)));
    EXPECT_EQ(Lost(*far), sword) << "the target";
    // The near enemy has already lost the swing's damage, so the sword's is added to that reading,
    // and the check is a lower bound. The far enemy is struck by the sword alone and is compared
    // exactly.
    EXPECT_GE(Lost(*near), swung + sword) << "passed through on the way";
    Seconds(0.5);
    EXPECT_EQ(Out(*buff), 0);
    // Out would read 0 even if the sword had been put back twice. Only the length of the idle list
    // shows that it was returned a single time.
    EXPECT_EQ(buff->unusedSwordObj.size(), 1u) << "back in the idle list once";
}

// The factor is one plus the whole hundreds in the throwing bonus: 99 gives 1, 100 gives 2, and
// 250 gives 1 + 2 = 3 rather than 3.5.
TEST_F(LightOptions, TheSwordComesOnTheHitThatReachesItsCountAndItsDamageTakesTheWholeThrowingQuotient) {
    struct Case {
        const char* name;
        int hits;
        int throwing;
        int launchedOn;  // the counted hit that launches
        int factor;
    } cases[] = {
        {"count 0: every hit", 0, 0, 1, 1},   {"count 1: every hit", 1, 0, 1, 1},  {"count 5: the fifth", 5, 0, 5, 1},
        {"throwing bonus 99: unchanged", 1, 99, 1, 1}, {"bonus 100: doubled", 1, 100, 1, 2}, {"bonus 250: tripled", 1, 250, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene is booted again for each case, before the rows are edited, so that the counter
        // and the enemy of one case do not reach the next.
        Boot();
        HolySwordBuffObj* buff = WearSwords(c.hits);
        ASSERT_NE(buff, nullptr);
        character->buffThrowingDamage = c.throwing;
        StandEnemyObj* enemy = Sturdy(5);
        ASSERT_NE(enemy, nullptr);
        Seconds(0.3);
        // Makes every hit but the launching one. For a count of 5 that is four hits with no sword
        // out, then the fifth launches. For counts 0 and 1 the loop does not run at all.
        for (int hit = 1; hit < c.launchedOn; ++hit) Hit();
        EXPECT_EQ(Out(*buff), 0);
        Hit();
        EXPECT_EQ(Out(*buff), 1);
        // A launch starts the count again from 0, so the next sword needs the full number of hits.
        EXPECT_EQ(buff->hitCount, 0);
        Seconds(kWait + 0.5);
        // The factor multiplies the finished attack value, after GetAdditionalAtk has turned the
        // row's power into damage.
        EXPECT_EQ(Lost(*enemy), Decimal(character->GetAdditionalAtk(static_cast<float>(Row(kHolySword).power)) * c.factor));
    }
}

TEST_F(LightOptions, WithNoEnemyOnScreenTheCountStaysForTheNextHit) {
    HolySwordBuffObj* buff = WearSwords(2);
    ASSERT_NE(buff, nullptr);
    Seconds(0.3);
    Hit();
    Hit();
    EXPECT_EQ(Out(*buff), 0) << "no sword without an enemy";
    // The count has reached 2 but is not cleared, because nothing was launched. Clearing it here
    // would cost the player the hits already made.
    EXPECT_EQ(buff->hitCount, 2);
    ASSERT_NE(Sturdy(5), nullptr);
    Seconds(0.3);
    // One hit is enough here. Had the count been cleared earlier, this would be the first of two
    // and no sword would appear.
    Hit();
    EXPECT_EQ(Out(*buff), 1);
}

TEST_F(LightOptions, TheSecondRaiseAddsALargerSwordFallingTenUnitsOntoTheTarget) {
    HolySwordBuffObj* buff = WearSwords(1, {kHolySwordUp2});
    ASSERT_NE(buff, nullptr);
    ASSERT_TRUE(buff->addSword);
    StandEnemyObj* enemy = Sturdy(5);
    ASSERT_NE(enemy, nullptr);
    Seconds(0.3);
    Hit();
    ASSERT_EQ(Out(*buff), 2);
    HolySwordObj* falling = nullptr;
    HolySwordObj* flying = nullptr;
    // The conditional picks which pointer to assign. If both swords were of the same kind, one
    // pointer would stay null and the assertion below would stop the test.
    for (HolySwordObj* sword : Swords(*buff)) (sword->vertical ? falling : flying) = sword;
    ASSERT_TRUE(falling != nullptr && flying != nullptr);
    EXPECT_NEAR(X(*falling), X(*enemy), 0.01f);
    EXPECT_NEAR(falling->transform().position().y, HolySwordBuffObj::kFallHeight, 0.01f);
    EXPECT_EQ(falling->tweenScale->to.x, HolySwordBuffObj::kFallScale);
    EXPECT_EQ(flying->tweenScale->to.x, HolySwordBuffObj::kFlyScale);
    EXPECT_FLOAT_EQ(flying->transform().localPosition().x, -1) << "one unit behind the character";
    // The end point is read just after the delay, once the fall has begun. It lies kFall below the
    // starting height.
    Seconds(kWait + 0.05);
    EXPECT_FLOAT_EQ(falling->endPosition.y, HolySwordBuffObj::kFallHeight - HolySwordObj::kFall);
    Seconds(0.5);
    EXPECT_EQ(Out(*buff), 0);
    // Both swords strike with the power of the base row, so the total is exactly twice one sword's
    // damage. The raise adds a sword but not a power of its own.
    EXPECT_EQ(Lost(*enemy), Decimal(2 * character->GetAdditionalAtk(static_cast<float>(Row(kHolySword).power)))) << "both swords hit";
}

TEST_F(LightOptions, APurifyingSwordKillsAnOrdinaryEnemyWithoutAHitAndGivesABossItsHitAndTheExtraOne) {
    struct Case {
        const char* name;
        int chance;
        bool purified;
    } cases[] = {{"chance 0", 0, false}, {"chance 100", 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        // Power and chance of the raise are set before the option is worn. The power matters only
        // for the boss, whose extra hit is GetAdditionalAtk(300).
        Row(kHolySwordUp).power = 300;
        Row(kHolySwordUp).chance1 = c.chance;
        HolySwordBuffObj* buff = WearSwords(1, {kHolySwordUp});
        ASSERT_NE(buff, nullptr);
        ASSERT_TRUE(buff->purification);
        StandEnemyObj* enemy = Sturdy(2.5f);
        StandEnemyObj* boss = Sturdy(5);
        ASSERT_TRUE(enemy != nullptr && boss != nullptr);
        Seconds(0.3);
        MakeBoss(*boss);
        Hit();
        Seconds(kWait + 0.5);
        const int sword = character->GetAdditionalAtk(static_cast<float>(Row(kHolySword).power));
        EXPECT_EQ(enemy->dead, c.purified);
        EXPECT_EQ(Lost(*enemy), Decimal(c.purified ? 0 : sword)) << "a purified enemy takes no hit";
        EXPECT_FALSE(boss->dead);
        // With chance 0 the boss loses only the sword's damage. With chance 100 it loses the
        // sword's plus the extra hit and survives, while the ordinary enemy dies with its loss
        // still at 0.
        EXPECT_EQ(Lost(*boss), Decimal(sword + (c.purified ? character->GetAdditionalAtk(300) : 0)));
        int lights = 0;
        // The lights are looked for under the stage root, not under the option or the enemies, and
        // only active ones count.
        for (const engine::Transform* child : run->TheStageRoot()->transform().Children()) {
            const auto* light = child->gameObject()->GetComponent<HolySwordPurificationObj>();
            lights += light != nullptr && child->gameObject()->activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(lights, c.purified ? 2 : 0) << "a light over each purified one, the boss's too";
    }
}

TEST_F(LightOptions, ASwordAimedBehindItselfFliesItsReachAndReturns) {
    HolySwordBuffObj* buff = WearSwords(1);
    ASSERT_NE(buff, nullptr);
    ASSERT_NE(Sturdy(-2.5f), nullptr);
    Seconds(0.3);
    Hit();
    ASSERT_EQ(Out(*buff), 1);
    // The flight lasts kReach / kSpeed after the delay. The checks fall at 0.9 and at 0.9 + 0.2 =
    // 1.1 of that time, so they bracket the return and still fit when either constant changes.
    Seconds(kWait + 0.9 * HolySwordObj::kReach / HolySwordObj::kSpeed);
    EXPECT_EQ(Out(*buff), 1) << "still flying";
    Seconds(0.2 * HolySwordObj::kReach / HolySwordObj::kSpeed);
    EXPECT_EQ(Out(*buff), 0);
    EXPECT_EQ(buff->unusedSwordObj.size(), 1u);
}

TEST_F(LightOptions, AMeleeHitPurifiesAnOrdinaryEnemyByItsChanceButNeverABoss) {
    struct Case {
        const char* name;
        int chance;
        bool boss;
        // The boss case keeps the chance at 100, so only the boss rule can explain why it lives.
        bool purified;
    } cases[] = {{"chance 100", 100, false, true}, {"chance 0", 0, false, false}, {"a boss", 100, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Row(kPurifyAttack).chance1 = c.chance;
        Wear({{"equipBuff", kPurifyAttack}});
        Start();
        NoCriticals();
        ASSERT_NE(Owned<PurifyAttackBuffObj>(Effect::PURIFYATTACK), nullptr);
        StandEnemyObj* enemy = Sturdy(1.5f);
        ASSERT_NE(enemy, nullptr);
        if (c.boss) MakeBoss(*enemy);
        Seconds(0.3);
        character->InputAttack();
        Seconds(0.3);
        EXPECT_EQ(enemy->dead, c.purified);
        // A purified enemy dies in place of taking the blow, so a loss is expected only from the
        // others, where it proves that the swing did connect.
        if (!c.purified) {
            EXPECT_GT(Lost(*enemy), Decimal(0)) << "the swing's hit lands";
        }
    }
}

}  // namespace
