// The sword aura, throwing master, vampire, wing and speed-up stage buffs bought in the real "Game" scene:
// the aura slides from a swing to its reach, the master raises the throwing bonus once a stack,
// a kill heals, a fall costs less; the speed-up quickens the scroll.
#include "BuffSceneFixture.h"

#include "buffs/SwordAuraBuffObj.h"
#include "buffs/SwordAuraEffect.h"
#include "buffs/ThrowingMasterBuffObj.h"
#include "buffs/VampireBuffObj.h"
#include "buffs/WingBuffObj.h"
#include "enemies/StandEnemyObj.h"
#include "engine/Decimal.h"
#include "run/GameManager.h"
#include "run/StageRoot.h"

namespace {

using engine::Decimal;
using Effect = BuffData::EFFECT;

// Keys of the stage buff table: Own takes one to buy the buff, and GetStageBuffData takes the same
// one to reach the row, which some tests change before buying.
constexpr int kSpeedUp = 9;
constexpr int kVampire = 10;
constexpr int kWing = 18;
constexpr int kSwordAura = 26;
constexpr int kThrowingMaster = 44;

using CharacterBuffs = runtest::BuffScene;

TEST_F(CharacterBuffs, WithThreeStacksTheAuraOfAnOwnSwingSlidesFromOneToFourScaledBy1Point6) {
    characterTemplate = kOwnSwingCharacter;
    Start();
    for (int i = 0; i < 3; ++i) Own(kSwordAura);
    auto* buff = Owned<SwordAuraBuffObj>(Effect::SWORDAURA);
    ASSERT_NE(buff, nullptr);
    ASSERT_EQ(buff->overlap, 3);
    ASSERT_FALSE(buff->auraEffectObjs.empty());

    character->InputAttack();
    SwordAuraEffect* shown = nullptr;
    // Stops at the first frame that shows an aura, because the start position checked below holds
    // only early in the slide; 30 frames without one leave shown null.
    for (int f = 0; f < 30 && shown == nullptr; ++f) {
        app->RunFrames(1);
        for (SwordAuraEffect* aura : buff->auraEffectObjs) {
            if (aura->gameObject()->activeSelf()) shown = aura;
        }
    }
    ASSERT_NE(shown, nullptr) << "the swing's box shows its aura";
    EXPECT_FLOAT_EQ(shown->range, 4);
    EXPECT_FLOAT_EQ(shown->transform().localScale().x, 1.6f);
    EXPECT_LT(shown->transform().localPosition().x, 1.5f) << "it starts by the sword";
    // 0.3 s and the frame that finds it at its reach.
    Seconds(0.3 + 1.0 / engine::Time::targetFrameRate());
    EXPECT_FALSE(shown->gameObject()->activeSelf()) << "at local x 4, 0.3 s later, it is gone";

    // The size is one past the last valid index, so this call has no aura to show; the loop after
    // it checks that none was switched on.
    const int past = static_cast<int>(buff->auraEffectObjs.size());
    EXPECT_EQ(character->ActiveSwordAura(past), 3) << "an index past the auras still answers the stacks";
    for (SwordAuraEffect* aura : buff->auraEffectObjs) EXPECT_FALSE(aura->gameObject()->activeSelf());
}

TEST_F(CharacterBuffs, TheThrowingMasterRaisesTheThrowingBonusOnceAStack) {
    Start();
    // Set before the first purchase, so that the second one below has room to stack.
    store->GetStageBuffData(kThrowingMaster)->maxOverlap = 2;
    const int power = store->GetStageBuffData(kThrowingMaster)->power;
    const int before = character->buffThrowingDamage;
    Own(kThrowingMaster);
    ASSERT_NE(Owned<ThrowingMasterBuffObj>(Effect::THROWINGMASTER), nullptr);
    // Half a second spans many frames, so a bonus added again in each of them would show in the
    // sum.
    Seconds(0.5);
    EXPECT_EQ(character->buffThrowingDamage, before + power) << "once, not once a frame";
    Own(kThrowingMaster);
    Seconds(0.5);
    // Counted from the value before either purchase: with a power of 10 the bonus grows by 10,
    // then by 20 in all, not by 30 as if the second stack re-added the first.
    EXPECT_EQ(character->buffThrowingDamage, before + 2 * power) << "another stack adds it again";
}

TEST_F(CharacterBuffs, EachKillHealsAThousandthOfTheBaseLifePerPowerUpToTheMaxLife) {
    Start();
    // In thousandths, 10 is 10/1000 of the base life, the base / 100 expected below: a base of 500
    // heals 5.
    store->GetStageBuffData(kVampire)->power = 10;
    Own(kVampire);
    auto* vampire = Owned<VampireBuffObj>(Effect::VAMPIRE);
    ASSERT_NE(vampire, nullptr);
    const float base = character->GetBaseLife().ToFloat();
    const float max = static_cast<float>(character->GetMaxLife());
    // Half the life goes first, as a heal at full life would be cut off by the maximum and show
    // nothing.
    character->AddLife(-max / 2);
    StandEnemyObj* enemy = Spawn<StandEnemyObj>("100", 3, runtest::kGround);
    ASSERT_NE(enemy, nullptr);
    Seconds(0.5);
    // Read just before the kill, so that whatever changed the life during the wait is not counted
    // as healing.
    const float hurt = character->GetLife().ToFloat();
    enemy->ForcedDead();
    app->RunFrames(1);
    EXPECT_NEAR(character->GetLife().ToFloat(), hurt + base / 100, 0.5f) << "1 % of the base life";
    ASSERT_NE(vampire->effectObj, nullptr);
    EXPECT_TRUE(vampire->effectObj->activeSelf());
    Seconds(1);
    EXPECT_FALSE(vampire->effectObj->activeSelf()) << "the animation's end hides it";

    // Adding a whole maximum to a partly filled life overshoots, so the life stands at its cap and
    // the next kill's heal has no room.
    character->AddLife(max);
    StandEnemyObj* next = Spawn<StandEnemyObj>("100", 3, runtest::kGround);
    ASSERT_NE(next, nullptr);
    next->ForcedDead();
    app->RunFrames(1);
    EXPECT_LE(character->GetLife(), Decimal(character->GetMaxLife())) << "never past the max life";
    EXPECT_NEAR(character->GetLife().ToFloat(), max, 0.5f);
}

TEST_F(CharacterBuffs, TheWingLowersEveryFallsCostOfTheOwnSwingClassAndStaysOn) {
    characterTemplate = kOwnSwingCharacter;
    Start(true);
    Own(kWing);
    auto* wing = Owned<WingBuffObj>(Effect::WING);
    ASSERT_NE(wing, nullptr);
    ASSERT_TRUE(wing->buffOn);
    const int maxLife = character->GetMaxLife();
    const float winged = GameManager::FallCost(maxLife, false, 0, true, store->GetStageBuffData(kWing)->power);
    // Guards the test itself: if both costs were equal, the falls below would pass without the
    // wing doing anything.
    ASSERT_LT(winged, GameManager::FallCost(maxLife, false, 0, false, 0));
    // The second fall shows that the first did not use the wing up. Its cost comes from the
    // maximum life, so it is the same each time, while the life before it is read anew.
    for (int fall = 0; fall < 2; ++fall) {
        SCOPED_TRACE(fall);
        const float before = character->GetLife().ToFloat();
        character->transform().SetPosition({-5.5f, -9.5f, 0});
        app->RunFrames(3);
        EXPECT_NEAR(character->GetLife().ToFloat(), before - winged, 1.0f);
        EXPECT_TRUE(wing->buffOn);
        Seconds(4);
    }
}

// The speed-up adds its power to the scroll speed: the sample's raises it by a share of its base,
// as the daily run-fast effect does, not by a multiple that outruns the character's jumps.
TEST_F(CharacterBuffs, TheSpeedUpRaisesTheScrollByAShareOfItsBaseSpeed) {
    Start();
    const StageRoot* stage = run->TheStageRoot();
    ASSERT_NE(stage, nullptr);
    // Taken before the purchase, since the getter answers the current speed.
    const float base = stage->GetNowMoveSpeed();
    Own(kSpeedUp);
    EXPECT_GT(stage->GetNowMoveSpeed(), base);
    // With a base of 4, the new speed must lie above 4 and at most at 6; a doubling to 8 fails.
    EXPECT_LE(stage->GetNowMoveSpeed(), base * 1.5f);
}

}  // namespace
