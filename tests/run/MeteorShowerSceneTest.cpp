// The meteor shower and bullet break options of an equipped item in the real "Game" scene: element
// landings counted into meteors fire, ice and lightning in turn, the raised shower, the meteor's
// strikes and blast, and the swing that breaks an enemy bullet once a cool-down.
#include "OptionSceneFixture.h"

#include "buffs/HitBulletBuffObj.h"
#include "buffs/MeteorObj.h"
#include "buffs/MeteorShowerBuffObj.h"
#include "character/TargetSensor.h"
#include "enemies/EnemyLongAtk.h"
#include "enemies/StandEnemyObj.h"
#include "engine/Decimal.h"
#include "engine/anim/TweenPosition.h"

#include <vector>

namespace {

using engine::Decimal;
using Effect = BuffData::EFFECT;
using runtest::Option;

// The row numbers are floats because an option carries its value as a float. Row turns them back
// into whole numbers for the lookup.
constexpr float kMeteorShower = 7;
constexpr float kMeteorShowerUp = 8;
constexpr float kMeteorShowerUp2 = 9;
constexpr float kHitBulletUp = 26;
constexpr float kHitBullet = 30;
// Both are 2 but mean different things: the first is the stage buff row that is bought, the second
// the key under which an enemy holds the ice debuff.
constexpr int kIceRow = 2;
constexpr int kIce = 2;

class ShowerOptions : public runtest::OptionScene {
protected:
    // The shower's delay counts landings here, not seconds. It is written before StartWearing
    // because the run reads the rows when it starts, and any raises are worn after the shower
    // itself.
    MeteorShowerBuffObj* WearShower(float landings, const std::vector<float>& raises = {}) {
        Row(kMeteorShower).delay = landings;
        std::vector<float> rows{kMeteorShower};
        rows.insert(rows.end(), raises.begin(), raises.end());
        return StartWearing<MeteorShowerBuffObj>(Effect::METEORSHOWER, rows);
    }
    // This reports one element landing to the character directly, so a test can count landings
    // without fighting.
    void Land() { character->ActiveEquipmentBuff(static_cast<int>(Effect::METEORSHOWER)); }
    // The meteors falling now, as fire, ice and lightning flags.
    static std::vector<bool> Falling(const MeteorShowerBuffObj& shower) {
        std::vector<bool> falling;
        for (const MeteorObj* m : {shower.meteorFireObj, shower.meteorIceObj, shower.meteorLightningObj}) {
            falling.push_back(m->meteorEffectObj->activeSelf());
        }
        return falling;
    }
    static void Hide(const MeteorShowerBuffObj& shower) {
        // Falling only asks whether a meteor is shown, so one left over from an earlier drop would
        // spoil the next comparison unless it is hidden.
        for (const MeteorObj* m : {shower.meteorFireObj, shower.meteorIceObj, shower.meteorLightningObj}) m->meteorEffectObj->SetActive(false);
    }
};

TEST_F(ShowerOptions, EveryThirdLandingDropsTheNextMeteorInElementOrder) {
    MeteorShowerBuffObj* shower = WearShower(3);
    ASSERT_NE(shower, nullptr);
    ASSERT_TRUE(shower->meteorFireObj != nullptr && shower->meteorIceObj != nullptr && shower->meteorLightningObj != nullptr);
    const std::vector<bool> none{false, false, false};
    // The fourth entry is fire again, which shows that the order wraps round after lightning.
    const std::vector<std::vector<bool>> drops{{true, false, false}, {false, true, false}, {false, false, true}, {true, false, false}};
    for (size_t d = 0; d < drops.size(); ++d) {
        SCOPED_TRACE(d);
        Land();
        Land();
        EXPECT_EQ(Falling(*shower), none);
        Land();
        EXPECT_EQ(Falling(*shower), drops[d]);
        // The count goes back to 0 with each drop, so the next meteor needs three new landings.
        EXPECT_EQ(shower->checkCount, 0);
        Hide(*shower);
    }
}

TEST_F(ShowerOptions, ARealHitLandingIceCountsTowardsTheShower) {
    MeteorShowerBuffObj* shower = WearShower(1);
    ASSERT_NE(shower, nullptr);
    Own(kIceRow);
    // A chance of 100 makes the ice land for certain, and with a count of one that single landing
    // is enough for a drop.
    character->atkBuffDic.at(static_cast<int>(Effect::ELEMENTI))->chance1 = 100;
    ASSERT_NE(Sturdy(1.5f), nullptr);
    Seconds(0.3);
    character->InputAttack();
    Seconds(0.3);
    EXPECT_TRUE(shower->meteorFireObj->meteorEffectObj->activeSelf()) << "the swing's ice landing drops the first meteor";
}

TEST_F(ShowerOptions, WithBothRaisesEachCountStartsAShowerOfFiveAndACountDuringItDropsNothing) {
    // The drops of the two raises add up, 3 + 2 = 5, and the first raise's delay sets half a
    // second between them.
    Row(kMeteorShowerUp).power = 3;
    Row(kMeteorShowerUp).delay = 0.5f;
    Row(kMeteorShowerUp2).power = 2;
    MeteorShowerBuffObj* shower = WearShower(1, {kMeteorShowerUp, kMeteorShowerUp2});
    ASSERT_NE(shower, nullptr);
    ASSERT_TRUE(shower->showerOn);
    Land();
    EXPECT_TRUE(shower->showerActive);
    // The field names the element that comes next, with 0 for fire, 1 for ice and 2 for lightning,
    // so 1 means that fire has just fallen.
    EXPECT_EQ(shower->lastDropType, 1) << "the first at once";
    // The quarter second puts the later checks midway between drops. Drops come at 0.5, 1, 1.5 and
    // 2 seconds and are checked at 0.75, 1.25, 1.75 and 2.25, so small timing differences do not
    // matter.
    Seconds(0.25);
    // A landing during the shower still uses up the count, but it neither starts a second shower
    // nor adds a drop, as the five counted below show.
    Land();
    EXPECT_EQ(shower->checkCount, 0) << "spent";
    const int drops[] = {2, 0, 1, 2};  // the next element after each further drop
    for (const int next : drops) {
        Seconds(0.5);
        EXPECT_EQ(shower->lastDropType, next);
    }
    EXPECT_TRUE(shower->showerActive) << "the wait after the fifth";
    Seconds(0.5);
    EXPECT_FALSE(shower->showerActive);
    EXPECT_EQ(shower->lastDropType, 2) << "five drops, no sixth";
}

TEST_F(ShowerOptions, AMeteorStrikesWhatItMetAgainAtEachContactAndItsBlastLandsItsElement) {
    struct Case {
        const char* name;
        int chance;
        bool lands;
    } cases[] = {{"chance -100", -100, false}, {"chance 100", 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case boots the scene again, and its chance is written before the run starts and
        // reads the row.
        Boot();
        Row(kMeteorShower).chance1 = c.chance;
        MeteorShowerBuffObj* shower = WearShower(1);
        ASSERT_NE(shower, nullptr);
        StandEnemyObj* first = Sturdy(4);
        StandEnemyObj* second = Sturdy(7);
        StandEnemyObj* far = Sturdy(12);
        ASSERT_TRUE(first != nullptr && second != nullptr && far != nullptr);
        Seconds(0.3);
        shower->lastDropType = 1;  // the ice meteor: its debuff deals nothing
        Land();
        MeteorObj* meteor = shower->meteorIceObj;
        ASSERT_TRUE(meteor->meteorEffectObj->activeSelf());
        // Its fall swept low from behind the first enemy to the second, so it meets them in turn.
        meteor->meteorEffectObj->transform().SetPosition({X(*second), -2.9f, 0});
        // The sweep starts five units to the left of the second enemy. The first stands only three
        // units before it, at 4 against 7, so the meteor passes through it on the way.
        meteor->effectTween->from = {-5, 0, 0};
        meteor->effectTween->ResetToBeginning();
        meteor->effectTween->PlayForward();
        Seconds(meteor->effectTween->duration + 0.3);
        const int damage = character->GetAdditionalAtk(static_cast<float>(Row(kMeteorShower).power));
        EXPECT_EQ(Lost(*first), Decimal(2 * damage)) << "at its own contact and again at the second's";
        // One strike is all the second enemy loses, so the blast itself takes no life here and
        // only lands the element.
        EXPECT_EQ(Lost(*second), Decimal(damage));
        EXPECT_EQ(Lost(*far), Decimal(0));
        EXPECT_EQ(second->debuffDic.count(kIce) != 0, c.lands);
        EXPECT_EQ(first->debuffDic.count(kIce), 0u) << "the blast lands on what it holds, not what it met";
    }
}

// The raise's points are added to the option's own chance: -100 + 200 = 100, which always breaks
// the bullet.
TEST_F(ShowerOptions, ASwingBreaksAnEnemyBulletAtMostOnceADelayWithTheFirstOfTheRunBreakable) {
    struct Case {
        const char* name;
        int chance;
        int raise;  // -1: no raise worn
        bool breaks;
    } cases[] = {{"chance 100", 100, -1, true}, {"chance -100", -100, -1, false}, {"the raise's 200 points", -100, 200, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Row(kHitBullet).chance1 = c.chance;
        Row(kHitBullet).delay = 1;
        Row(kHitBulletUp).chance1 = c.raise;
        // The raise's row is changed in every case, but it counts only when worn, and the list
        // given here decides that.
        Wear(c.raise >= 0 ? std::vector<Option>{{"equipBuff", kHitBullet}, {"equipBuff", kHitBulletUp}}
                          : std::vector<Option>{{"equipBuff", kHitBullet}});
        Start();
        auto* breaker = Owned<HitBulletBuffObj>(Effect::HITBULLET);
        ASSERT_NE(breaker, nullptr);
        // Two bullets are needed, because the first is gone once broken and the delay has to be
        // tested on one that still flies.
        engine::GameObject* bullets[2] = {};
        for (engine::GameObject*& bullet : bullets) {
            bullet = engine::GameObject::Create("Bullet", run->TheStageRoot()->gameObject());
            bullet->AddComponent<EnemyLongAtk>();
        }
        character->ActiveEquipmentBuff(static_cast<int>(Effect::HITBULLET), bullets[0]);
        EXPECT_EQ(!bullets[0]->activeSelf(), c.breaks) << "the run's first bullet";
        // Where nothing breaks there is no delay to test, so the case ends here.
        if (!c.breaks) continue;
        character->ActiveEquipmentBuff(static_cast<int>(Effect::HITBULLET), bullets[1]);
        EXPECT_TRUE(bullets[1]->activeSelf()) << "within the delay";
        // This waits just past the row's delay of one second, counted from the first break. The
        // refused try in between does not start the delay again.
        Seconds(1.05);
        character->ActiveEquipmentBuff(static_cast<int>(Effect::HITBULLET), bullets[1]);
        EXPECT_FALSE(bullets[1]->activeSelf()) << "a second later";
    }
}

}  // namespace
