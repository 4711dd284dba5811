/*
 * Presses, holds and releases the attack button of WeaponSword3Obj to check its charge, the rush
 * that follows and every way the rush can end. The button first waits out a short delay, then
 * charges through up to three levels shown on a gauge, and letting go starts the rush a moment
 * later. During the rush pushEnemyOn and ignoreNormalState are set and one box switches on and
 * off, and both flags must be cleared whether the rush finishes or is cut short. The last test
 * covers the guard strikes on the ground and in the air.
 */
#include "SchemeFixture.h"

#include "character/WeaponSword3Obj.h"
#include "engine/Time.h"
#include "engine/ui/UISprite.h"

#include <string>
#include <vector>

namespace {

using AttackType = AttackEffectObject::AttackType;

class WeaponSword3Test : public charactertest::SchemeTest<WeaponSword3Obj> {
public:
    // Supplies the parts that the charge needs beyond the common fixture: the box of the finishing
    // blow and a hidden gauge with one sprite for each of the three levels.
    void BeforeInit() override {
        scheme->rushFinishAtkEffect = Box<PlayerShortAtk>(weaponObject, "RushFinish");
        scheme->chargeSpriteRoot = engine::GameObject::Create("Gauge", weaponObject, false);
        for (size_t i = 0; i < 3; ++i)
            scheme->chargeSprites[i] = engine::GameObject::Create("Part", scheme->chargeSpriteRoot)->AddComponent<engine::UISprite>();
        // One charge level takes one attackDelay, so this value puts the levels at 0.5, 1.0 and
        // 1.5 s, and the times in the tests below depend on it.
        character->attackDelay = 0.5f;
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
    // The rush hits with the box at index 3, so the list must hold at least four.
    AttackEffectObject* RushBox() const { return scheme->atkEffectList[3]; }

    // Holds the attack button for `seconds` after the charge began, lets go, and waits out the release.
    void Hold(double seconds) {
        // The first wait of 0.12 s just passes the charge delay of about 0.1 s. A failed assertion
        // here returns from Hold only, and the calling test carries on.
        scheme->AttackDown();
        app.RunSeconds(0.12);
        ASSERT_TRUE(scheme->chargeOn);
        app.RunSeconds(seconds);
        scheme->AttackUp();
        // The release is not immediate: the rush starts a little after AttackUp, so a check made
        // without this wait would come too early.
        app.RunSeconds(0.12);
    }
};

// At 0.05 s the button is up before the charge delay of about 0.1 s has passed, so this is an
// ordinary attack.
TEST_F(WeaponSword3Test, ATapShorterThanTheChargeDelayAttacksAtOnce) {
    scheme->AttackDown();
    app.RunSeconds(0.05);
    scheme->AttackUp();
    EXPECT_EQ(scheme->chargeLevel, 0);
    EXPECT_EQ(character->nowAction, Action::ATTACK);
    EXPECT_EQ(State(), "Attack");
    EXPECT_FALSE(scheme->chargeOn);
}

// Counted from the start of the charge at about 0.1 s, Hold(1.2) ends near 1.34 s, between the
// second level at 1.0 s and the third at 1.5 s. Hold(1.45) ends near 1.59 s, past the third.
TEST_F(WeaponSword3Test, TheLevelIsTheTimeHeldInAttackDelays) {
    struct Case {
        const char* name;
        double held;
        int level;
    };
    const Case cases[] = {{"1.2 s", 1.2, 2}, {"1.45 s", 1.45, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCharacter();
        MakeScheme();
        Hold(c.held);
        EXPECT_EQ(scheme->chargeLevel, c.level);
        EXPECT_EQ(character->nowAction, Action::CHARGEATTACK);
        EXPECT_EQ(State(), "Rush");
        EXPECT_TRUE(character->chargeAttackOn);
        EXPECT_FALSE(scheme->chargeSpriteRoot->activeSelf()) << "the gauge hides after the release";
    }
}

// After the delay, 0.75 s of charge is 1.5 levels of 0.5 s: the first part is full and the second
// is half full. The tolerance of 0.05 of a part allows 0.025 s of frame timing.
TEST_F(WeaponSword3Test, TheGaugeFillsItsPartOfTheLevel) {
    scheme->AttackDown();
    app.RunSeconds(0.1 + 0.75);
    EXPECT_TRUE(scheme->chargeSpriteRoot->activeSelf());
    EXPECT_EQ(scheme->chargeLevel, 1);
    EXPECT_NEAR(scheme->chargeSprites[0]->fillAmount(), 1, 0.05);
    EXPECT_NEAR(scheme->chargeSprites[1]->fillAmount(), 0.5, 0.05);
}

TEST_F(WeaponSword3Test, HeldAtLevelThreeItReleasesAfterFiveSeconds) {
    scheme->AttackDown();
    // The delay, the three levels and 4.9 of the five seconds: 0.1 s short of the release. The
    // next 0.25 s carries it past.
    app.RunSeconds(0.1 + 1.5 + 4.9);
    EXPECT_TRUE(scheme->chargeOn) << "still held";
    app.RunSeconds(0.25);
    EXPECT_EQ(character->nowAction, Action::CHARGEATTACK);
    EXPECT_EQ(scheme->chargeLevel, 3);
    const int level = scheme->chargeLevel;
    // The button is still down when the charge releases by itself, so its AttackUp arrives later
    // and must not queue a second charge attack.
    scheme->AttackUp();
    EXPECT_EQ(scheme->chargeLevel, level) << "the late release does nothing";
    EXPECT_FALSE(scheme->delayedChargeAttackOn);
}

// Sets the charge state directly, as only the two checks matter here. Melee hits still land at
// every level.
TEST_F(WeaponSword3Test, SuperArmourAndRangedImmunityFromLevelTwo) {
    struct Case {
        int level;
        bool armour;
        bool rangedMisses;
    };
    for (const Case& c : {Case{1, false, false}, Case{2, true, true}, Case{3, true, true}}) {
        SCOPED_TRACE(c.level);
        scheme->chargeAttackOn = true;
        scheme->chargeLevel = c.level;
        EXPECT_EQ(scheme->SuperArmorCheck(), c.armour);
        EXPECT_EQ(scheme->InvincibleCheck(AttackType::RANGED), c.rangedMisses);
        EXPECT_FALSE(scheme->InvincibleCheck(AttackType::MELEE));
    }
}

TEST_F(WeaponSword3Test, TheRushHitsRepeatedlyAndTheLevelThreeFinish) {
    character->criticalRate = 0;
    Hold(1.45);
    // Counts the frames with the box on. Anything strictly between 0 and 30 means that it was
    // switched both on and off, which is what lets one box hit repeatedly.
    int armed = 0;
    for (int i = 0; i < 30; ++i) {
        app.RunFrames(1);
        armed += RushBox()->gameObject()->activeSelf();
    }
    EXPECT_GT(armed, 0);
    EXPECT_LT(armed, 30) << "on and off";
    // The final attack is 100 here, so 0.16 of it is 16, and the finishing blow's 2 times is 200.
    EXPECT_FLOAT_EQ(RushBox()->power, 16) << "0.16 of the final attack";
    scheme->AttackDown();
    app.RunSeconds(0.05);
    scheme->AttackUp();
    EXPECT_EQ(State(), "Rush") << "a tap during the rush is refused";
    EXPECT_TRUE(scheme->pushEnemyOn);

    // Called directly instead of waiting for the rush to play out. The flags and the rush box go
    // off within the call, while the finishing box is only looked for two frames later.
    scheme->RushFinish();
    EXPECT_FALSE(scheme->pushEnemyOn);
    EXPECT_FALSE(scheme->ignoreNormalState);
    EXPECT_FALSE(RushBox()->gameObject()->activeSelf());
    app.RunFrames(2);
    AttackEffectObject* finish = scheme->rushFinishAtkEffect;
    ASSERT_TRUE(finish->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(finish->knockback.x, 14.5f);
    EXPECT_FLOAT_EQ(finish->airKnockback.x, 9);
    EXPECT_FLOAT_EQ(finish->power, 200) << "twice the final attack";
    EXPECT_EQ(character->nowAction, Action::NONE);
    app.RunSeconds(0.15);
    EXPECT_FALSE(finish->gameObject()->activeSelf());
}

// However a rush ends early, it ends as the finish does without the blow: its hits stop and the
// character's returns to its normal state are heard again.
TEST_F(WeaponSword3Test, ARushCutShortLeavesNothingBehind) {
    struct Case {
        const char* name;
        void (*cut)(WeaponSword3Obj&, CharacterObject&);
    };
    const Case cases[] = {
        {"a hit", [](WeaponSword3Obj& s, CharacterObject&) { s.HitReaction(); }},
        {"the guard", [](WeaponSword3Obj& s, CharacterObject&) { s.GuardClick(); }},
        {"a jump", [](WeaponSword3Obj& s, CharacterObject& c) {
             c.actionOn = true;
             s.JumpClick();
         }},
        {"all attacks off", [](WeaponSword3Obj& s, CharacterObject&) { s.AllAttackOff(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCharacter();
        MakeScheme();
        // Long enough for level 1 only, which already starts a full rush.
        Hold(0.6);
        // Both flags must be on before the cut, or finding them off afterwards would prove
        // nothing.
        ASSERT_TRUE(scheme->pushEnemyOn);
        ASSERT_TRUE(scheme->ignoreNormalState);
        c.cut(*scheme, *character);
        EXPECT_FALSE(scheme->pushEnemyOn);
        EXPECT_FALSE(scheme->ignoreNormalState);
        EXPECT_FALSE(RushBox()->gameObject()->activeSelf());
        // A hit cycle that was still running would switch the box on again within these frames,
        // which the single check above could miss.
        int armed = 0;
        for (int i = 0; i < 10; ++i) {
            app.RunFrames(1);
            armed += RushBox()->gameObject()->activeSelf();
        }
        EXPECT_EQ(armed, 0) << "the rush box stays off";
        EXPECT_FALSE(scheme->rushFinishAtkEffect->gameObject()->activeSelf()) << "no finishing blow";
    }
}

TEST_F(WeaponSword3Test, TheGuardKnocksBackOnTheGroundAndStrikesDownOnceAnAirtime) {
    scheme->GuardClick();
    EXPECT_EQ(State(), "Attack2");
    EXPECT_EQ(character->nowAction, Action::ATTACK);

    character->isGrounded = false;
    // Clears the action left by the ground strike, so that it cannot be what decides the next
    // guard.
    character->nowAction = Action::NONE;
    scheme->GuardClick();
    EXPECT_EQ(State(), "JumpAttack2");
    EXPECT_EQ(character->nowAction, Action::DOWN);
    EXPECT_EQ(character->jumpAttackCount, 1);
    EXPECT_EQ(character->currentJumpCount, character->JumpCount) << "no jump left";
    character->nowAction = Action::NONE;
    // Puts the animator in a known state, so a refused strike shows as Idle staying put.
    animator->Play("Idle");
    scheme->GuardClick();
    EXPECT_EQ(State(), "Idle") << "a second downward strike is refused";
}

}  // namespace
