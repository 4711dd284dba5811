// The defence and survival options of an equipped item in the real "Game" scene: the shield with
// its return and purification, the decoy step, the dodge heal and raise, trap endurance and the
// defence after a hit.
#include "OptionSceneFixture.h"

#include "buffs/AllBarrierBuffObj.h"
#include "buffs/DamageBuffBuffObj.h"
#include "buffs/DamageDummyBuffObj.h"
#include "buffs/DodgeUpJumpAtkBuffObj.h"
#include "buffs/EndureTrapBuffObj.h"
#include "character/PlayerDecoyObj.h"
#include "enemies/StandEnemyObj.h"
#include "engine/Decimal.h"

#include <string>
#include <vector>

namespace {

using engine::Decimal;
using Effect = BuffData::EFFECT;
using AttackType = AttackEffectObject::AttackType;
using runtest::Option;

// The tests set up a worn item, start the run, land hits straight on the character and compare its
// life before and after. The order is fixed: Boot where a case needs a fresh scene, then changes
// to the buff rows, then Wear, then Start, and only then are the buff objects looked up. The
// constants are row ids, passed as the value of an "equipBuff" option and used again to reach the
// same row. Bare removes what would blur a hit, and Hit returns the life it cost.
constexpr float kDamageDummy = 42;
constexpr float kAllBarrier = 44;
constexpr float kAllBarrierUp = 45;
constexpr float kAllBarrierUp2 = 46;
constexpr float kDodgeUpJumpAtk = 47;
constexpr float kDodgeUpDoubleJump = 48;
constexpr float kEndureTrap = 51;
constexpr float kEndureTrapUp = 52;
constexpr float kDodgeHpRecover = 53;
constexpr float kDamageBuff = 64;

class DefenceOptions : public runtest::OptionScene {
protected:
    // The character as the hits find it: nothing dodged, nothing cut, not invincible.
    void Bare() {
        // Call this again before each hit that has to count, since a hit leaves the character
        // invincible. It also clears buffDodge and buffDef, so it must not run while a raise of
        // either is being measured.
        character->dodgeRate = character->abilityDodge = character->skillDodgeUp = 0;
        character->buffDodge = 0;
        character->buffDef = 0;
        character->abilityDefendUp = 0;
        character->SetInvincibleOn(false);
    }
    // Returns the life lost. Zero can mean swallowed, dodged or ignored through invincibility, so
    // the caller has to rule out the other reasons first. No frame runs in here, so the result is
    // the immediate effect of the hit.
    Decimal Hit(int damage, AttackType type = AttackType::MELEE) {
        const Decimal before = character->GetLife();
        character->CharacterDamaged(nullptr, Decimal(damage), false, type, false, false);
        return before - character->GetLife();
    }
};

TEST_F(DefenceOptions, TheShieldSwallowsOneHitAndWithItsRaiseReturnsAfterTheRaisesDelay) {
    struct Case {
        const char* name;
        bool raise;
    } cases[] = {{"spent for the run", false}, {"back after the raise's delay", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        // Set before the item is worn, and short enough for the 3.2 s wait below to pass it.
        Row(kAllBarrierUp).delay = 3;
        Wear(c.raise ? std::vector<Option>{{"equipBuff", kAllBarrier}, {"equipBuff", kAllBarrierUp}}
                     : std::vector<Option>{{"equipBuff", kAllBarrier}});
        Start(true);
        auto* shield = Owned<AllBarrierBuffObj>(Effect::ALLBARRIER);
        ASSERT_NE(shield, nullptr);
        ASSERT_TRUE(shield->buffOn);
        Bare();
        EXPECT_EQ(Hit(100), Decimal(0)) << "swallowed";
        EXPECT_TRUE(character->GetInvincibleOn()) << "the hit's invincibility still comes";
        EXPECT_FALSE(shield->effectObj->activeSelf());
        // Without this the invincibility left by the first hit would give zero as well and look
        // like a shield.
        Bare();
        EXPECT_GT(Hit(100), Decimal(0)) << "a second hit within the delay hurts";
        Seconds(3.2);
        EXPECT_EQ(shield->buffOn, c.raise);
        EXPECT_EQ(shield->effectObj->activeSelf(), c.raise);
        Bare();
        // The third hit is swallowed only if the shield came back, so the comparison must match
        // the case's raise in both directions.
        EXPECT_EQ(Hit(100) == Decimal(0), c.raise);
    }
}

TEST_F(DefenceOptions, ABreakingShieldPurifiesOrdinaryEnemiesByItsChanceAndStrikesBossesAlways) {
    struct Case {
        const char* name;
        int chance;
        bool purified;
    } cases[] = {{"chance 0", 0, false}, {"chance 100", 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        // 0 and 100 take the luck out of the roll, so one hit is enough for each case.
        Row(kAllBarrierUp2).chance1 = c.chance;
        Wear({{"equipBuff", kAllBarrier}, {"equipBuff", kAllBarrierUp2}});
        Start(true);
        NoCriticals();
        auto* shield = Owned<AllBarrierBuffObj>(Effect::ALLBARRIER);
        ASSERT_NE(shield, nullptr);
        ASSERT_TRUE(shield->purifyOn);
        StandEnemyObj* near = Sturdy(1.5f);
        // Placed as far behind the character as the ordinary enemy is ahead, so both are within
        // the shield's area.
        StandEnemyObj* boss = Sturdy(-1.5f, true);
        StandEnemyObj* far = Sturdy(9);
        ASSERT_TRUE(near != nullptr && boss != nullptr && far != nullptr);
        // The body's tag is set by hand before the shield breaks, so that the break meets this
        // enemy as a boss.
        boss->bodyObj->tag = "Boss";
        Seconds(0.3);
        Bare();
        EXPECT_EQ(Hit(100), Decimal(0));
        Seconds(0.3);
        EXPECT_EQ(near->dead, c.purified);
        EXPECT_FALSE(far->dead) << "outside the area";
        // Checked for both chances: even at 0 the boss loses the full hit. The exact amount can be
        // compared because criticals are off.
        EXPECT_EQ(Lost(*boss), Decimal(character->GetAdditionalAtk(300))) << "a boss takes the 300 % hit, no roll";
    }
}

TEST_F(DefenceOptions, TheDecoyStepEndsTheHitsInvincibilityAfter43HundredthsAndLeavesTheDecoyBehind) {
    struct Case {
        const char* name;
        bool decoy;
    } cases[] = {{"without the option", false}, {"with the decoy", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        // The case without the decoy still wears an option, the trap one, which is expected to
        // leave the invincibility after a melee hit as it is.
        Wear(c.decoy ? std::vector<Option>{{"equipBuff", kDamageDummy}} : std::vector<Option>{{"equipBuff", kEndureTrap}});
        Start(true);
        Bare();
        const engine::Vector3 stood = character->transform().position();
        const float stageAtHit = run->TheStageRoot()->transform().position().x;
        const double start = Now();
        EXPECT_GT(Hit(10), Decimal(0)) << "the hit still hurts";
        // Stays -1 if the invincibility never ends within 3 s, which fails either check below.
        double ended = -1;
        while (Now() - start < 3 && ended < 0) {
            app->RunFrames(1);
            if (!character->GetInvincibleOn()) ended = Now() - start;
            // The extra hits stop at 0.3 s, well before the expected end at 0.43 s, and are
            // skipped once the end has been seen, so none lands on a vulnerable character.
            if (ended < 0 && Now() - start < 0.3) {
                EXPECT_EQ(Hit(10), Decimal(0)) << "a second hit meanwhile is ignored";
            }
        }
        if (!c.decoy) {
            EXPECT_GT(ended, 1.9) << "the hit's own invincibility";
            continue;
        }
        EXPECT_NEAR(ended, 0.43, 0.05);
        auto* dummy = Owned<DamageDummyBuffObj>(Effect::DAMAGEDUMMY);
        ASSERT_NE(dummy, nullptr);
        ASSERT_NE(dummy->playerDecoyObj, nullptr);
        EXPECT_TRUE(dummy->effectObj->activeSelf()) << "the decoy stays";
        EXPECT_TRUE(dummy->playerDecoyObj->decoyOn) << "armed for the next enemy attack";
        // The decoy moves with the stage. If the stage has scrolled by -2 since the hit, the decoy
        // is expected 2 to the left of where the character stood.
        const float scrolled = run->TheStageRoot()->transform().position().x - stageAtHit;
        EXPECT_NEAR(dummy->effectObj->transform().position().x, stood.x + scrolled, 0.05) << "where the hit found the character";
        dummy->playerDecoyObj->Damaged();
        EXPECT_FALSE(dummy->effectObj->activeSelf()) << "spent on the attack";
    }
}

TEST_F(DefenceOptions, DodgesHealUnlessTheLifeIsFullAndJumpAttacksRaiseTheDodge) {
    // This row is changed but not worn. If a double jump used it anyway, buffDodge would read 3000
    // below instead of 0.
    Row(kDodgeUpDoubleJump).power = 3000;
    Wear({{"equipBuff", kDodgeHpRecover}, {"equipBuff", kDodgeUpJumpAtk}});
    Start(true);
    character->buffDodge = 20000;  // every hit dodged
    const int max = character->GetMaxLife();
    character->AddLife(static_cast<float>(max));
    EXPECT_EQ(Hit(100), Decimal(0)) << "dodged at full life: no heal";
    EXPECT_EQ(character->GetLife(), Decimal(max));
    // Half the life is taken away to leave room for the heal, which full life would hide.
    character->AddLife(-static_cast<float>(max) / 2);
    const Decimal hurt = character->GetLife();
    Hit(100);
    // The row's power counts in thousandths of the maximum life: with a maximum of 1000, a power
    // of 30 heals 30.
    EXPECT_EQ(character->GetLife() - hurt, Decimal(max * Row(kDodgeHpRecover).power / 1000));

    auto* raise = Owned<DodgeUpJumpAtkBuffObj>(Effect::DODGEUPJUMPATK);
    ASSERT_NE(raise, nullptr);
    // Cleared so that the value read after each jump is the raise alone.
    character->buffDodge = 0;
    character->ActiveEquipmentBuff(static_cast<int>(Effect::DODGEUPJUMPATK), std::string("DoubleJump"));
    EXPECT_EQ(character->buffDodge, 0) << "a double jump raises nothing without its raise";
    character->ActiveEquipmentBuff(static_cast<int>(Effect::DODGEUPJUMPATK), std::string("JumpAttack"));
    EXPECT_EQ(character->buffDodge, raise->power);
    character->ActiveEquipmentBuff(static_cast<int>(Effect::DODGEUPJUMPATK), std::string("JumpAttack"));
    EXPECT_EQ(character->buffDodge, raise->power) << "a new one starts over, not on top";
    // Both jump attacks came without a frame between them, so one duration from here outlasts the
    // second as well.
    Seconds(raise->duration + 0.1);
    EXPECT_EQ(character->buffDodge, 0);
}

TEST_F(DefenceOptions, TrapEnduranceWithItsRaiseLeavesTrapHitsTheLeastHit) {
    struct Case {
        const char* name;
        bool raise;
        int lost;
    } cases[] = {{"60 %", false, 40}, {"60 and 40: only the least hit of 1", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        // The two rows add up: 60 alone leaves 40 of a 100 hit, while 60 + 40 would cut all of it
        // and the floor of 1 remains.
        Row(kEndureTrap).power = 60;
        Row(kEndureTrapUp).power = 40;
        Wear(c.raise ? std::vector<Option>{{"equipBuff", kEndureTrap}, {"equipBuff", kEndureTrapUp}}
                     : std::vector<Option>{{"equipBuff", kEndureTrap}});
        Start(true);
        Bare();
        EXPECT_EQ(Owned<EndureTrapBuffObj>(Effect::ENDURETRAP)->GetEndureTrap(), c.raise ? 100 : 60);
        EXPECT_EQ(Hit(100, AttackType::TRAP), Decimal(c.lost));
    }
}

TEST_F(DefenceOptions, ASurvivedHitRaisesTheDefenceForTheDurationWithoutRefresh) {
    Wear({{"equipBuff", kDamageBuff}});
    Start(true);
    Bare();
    auto* buff = Owned<DamageBuffBuffObj>(Effect::DAMAGEBUFF);
    ASSERT_NE(buff, nullptr);
    Hit(10);
    EXPECT_FLOAT_EQ(character->buffDef, static_cast<float>(buff->power));
    Seconds(buff->duration / 2);
    // Only the invincibility is lifted here. Bare would also zero buffDef and wipe out the raise
    // under test.
    character->SetInvincibleOn(false);
    Hit(10);
    EXPECT_FLOAT_EQ(character->buffDef, static_cast<float>(buff->power)) << "not raised twice";
    // With a duration of 4 s this reads at 4.1 s after the first hit but only 2.1 s after the
    // second, so a restarted raise would still show.
    Seconds(buff->duration / 2 + 0.1);
    EXPECT_FLOAT_EQ(character->buffDef, 0) << "the first hit's raise ran out; the second did not restart it";
}

}  // namespace
