// The grant and economy options of an equipped item in the real "Game" scene: the extra
// experience orb, the attack from experience, the stage buffs granted from equipment, the shot
// buffs on kills and the all-damage bonus per stage buff.
#include "OptionSceneFixture.h"

#include "buffs/AddExpUpBuffObj.h"
#include "buffs/AddMultiBuffObj.h"
#include "buffs/BuffNumAtkUpBuffObj.h"
#include "enemies/StandEnemyObj.h"
#include "run/EnemyItemObj.h"
#include "run/RunLoadout.h"

#include <vector>

namespace {

using Effect = BuffData::EFFECT;
using runtest::Option;

// The same number serves twice: Row takes it to tune the option's data and Wear takes it to equip
// the option. The tests set the rows first, then wear the item, then start the run.
constexpr float kAddMagnet = 23;
constexpr float kAddMagnetUp = 24;
constexpr float kAddMulti = 25;
constexpr float kAddMultiUp = 31;
constexpr float kBuffNumAtkUp = 36;
constexpr float kAddSwordAura = 57;
constexpr float kAddJump = 70;
constexpr float kAddExp = 73;
constexpr float kAddExpUp = 74;

using GrantOptions = runtest::OptionScene;

// The bonus is the number of stage buffs times the row's power: 3 x 2 = 6 at the start, and one
// more buff makes it 8. Both magnet options feed the same stage buff 37, so they show as an
// overlap of 2 and not as two entries.
TEST_F(GrantOptions, StageBuffsGrantedAtTheStartCountForTheAllDamageBonusAndSoDoesEachLaterOne) {
    Row(kBuffNumAtkUp).power = 2;
    Row(kAddJump).power = 1;
    Wear({{"equipBuff", kAddMagnet}, {"equipBuff", kAddMagnetUp}, {"equipBuff", kAddSwordAura}, {"equipBuff", kBuffNumAtkUp},
          {"equipBuff", kAddJump}});
    Start(true);
    const RunLoadout& loadout = *run->runLoadout;
    ASSERT_EQ(loadout.stageBuffDic.count(37), 1u);
    EXPECT_EQ(loadout.stageBuffDic.at(37)->overlap, 2) << "a MAGNET stack from each magnet option";
    EXPECT_EQ(loadout.stageBuffDic.count(26), 1u) << "the sword aura";
    auto* bonus = Owned<BuffNumAtkUpBuffObj>(Effect::BUFFNUMATKUP);
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->atkUp, 6) << "three stage buffs before it, 2 each";
    // Taken after the start, so the difference below is the later buff's share alone: 2, not the
    // whole 8.
    const float damage = character->buffAllDamage;
    Own(4);
    EXPECT_EQ(bonus->atkUp, 8);
    EXPECT_FLOAT_EQ(character->buffAllDamage, damage + 2);
    EXPECT_EQ(character->buffJumpCount, 1);
}

// The first gain is at 0 s and the second at 2 s, which moves the end from 3 to 5 s. The raise
// must therefore still stand at 4.9 s and be gone at 5.1 s. It is 50 percent of the base attack,
// so a base of 40 would give 20.
TEST_F(GrantOptions, TheAttackFromExperienceLastsTheDurationPastTheLastGain) {
    Row(kAddExpUp).duration = 3;
    Row(kAddExpUp).power = 50;
    Wear({{"equipBuff", kAddExpUp}});
    Start(true);
    auto* raise = Owned<AddExpUpBuffObj>(Effect::ADDEXPUP);
    ASSERT_NE(raise, nullptr);
    EXPECT_FLOAT_EQ(raise->buffAtk, static_cast<float>(character->GetBaseAtk() * 50 / 100));
    const float before = character->buffAtk;
    character->GetExp(1);
    EXPECT_FLOAT_EQ(character->buffAtk, before + raise->buffAtk);
    Seconds(2);
    character->GetExp(1);
    EXPECT_FLOAT_EQ(character->buffAtk, before + raise->buffAtk) << "not added twice";
    Seconds(2.9);
    EXPECT_FLOAT_EQ(character->buffAtk, before + raise->buffAtk) << "3 s after the second gain, not the first";
    Seconds(0.2);
    EXPECT_FLOAT_EQ(character->buffAtk, before);
}

TEST_F(GrantOptions, AKillDropsASecondOrbByTheChance) {
    struct Case {
        const char* name;
        int chance;
        bool drops;
    } cases[] = {{"chance 0", 0, false}, {"chance 100", 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case boots a new scene, so the chance and the equipment of the case before do not
        // carry over.
        Boot();
        Row(kAddExp).chance1 = c.chance;
        Wear({{"equipBuff", kAddExp}});
        Start(true);
        StandEnemyObj* enemy = Sturdy(3, true);
        ASSERT_NE(enemy, nullptr);
        // The enemy root may already hold items, so the orb shows as a growth in their number.
        std::vector<EnemyItemObj*> before = scene->enemyRoot->GetComponentsInChildren<EnemyItemObj>();
        // As the enemy's death reward fires it; a boss drops no orb of its own.
        character->ActiveEquipmentBuff(static_cast<int>(Effect::ADDEXP), enemy->gameObject(), 7);
        const std::vector<EnemyItemObj*> after = scene->enemyRoot->GetComponentsInChildren<EnemyItemObj>();
        EXPECT_EQ(after.size() > before.size(), c.drops);
    }
}

// At a chance of 100 the forty kills have to fill both shot buffs, and the kills after that must
// add nothing. The second option raises the cap by its power of 1, so a maxOverlap of 3 would end
// at 4. An exact comparison catches both a cap that is passed and a raise that is ignored.
TEST_F(GrantOptions, KillsGrantShotBuffsNeverPastTheirCapWithItsRaise) {
    Row(kAddMulti).chance1 = 100;
    Row(kAddMultiUp).power = 1;
    Wear({{"equipBuff", kAddMulti}, {"equipBuff", kAddMultiUp}});
    Start(true);
    auto* multi = Owned<AddMultiBuffObj>(Effect::ADDMULTI);
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(multi->overlapUp, 1);
    for (int kill = 0; kill < 40; ++kill) character->ActiveEquipmentBuff(static_cast<int>(Effect::ADDMULTI));
    const RunLoadout& loadout = *run->runLoadout;
    for (const int uid : {AddMultiBuffObj::kMulti2, AddMultiBuffObj::kMulti3}) {
        SCOPED_TRACE(uid);
        ASSERT_EQ(loadout.stageBuffDic.count(uid), 1u);
        const auto& owned = loadout.stageBuffDic.at(uid);
        EXPECT_EQ(owned->overlap, store->GetStageBuffData(uid)->maxOverlap + 1) << "the cap and the raise's one";
    }
}

}  // namespace
