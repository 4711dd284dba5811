// The revival and wing options of an equipped item in the real "Game" scene: the revival answers
// one death with its share of life and a burst that pushes the ordinary enemies near the character
// away; the wing pays for one fall and bursts where the character lands again.
#include "BuffSceneFixture.h"
#include "SampleEquipment.h"

#include "buffs/Revival2BuffEffectObj.h"
#include "buffs/Revival2BuffObj.h"
#include "buffs/StageBuffData.h"
#include "buffs/Wing2BuffObj.h"
#include "enemies/StandEnemyObj.h"
#include "engine/Decimal.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/RevivalPopup.h"

#include <algorithm>
#include <vector>

namespace {

using engine::Decimal;
using Effect = BuffData::EFFECT;
using Rarity = ItemData::Rarity;
using Slot = EquipmentSlotType;
using runtest::kGround;

// The number each option goes by in the equipped item's "equipBuff" entry; each test then finds
// the resulting object by its effect, REVIVAL2 or WING2.
constexpr float kRevival2 = 27;
constexpr float kWing2 = 49;

class RescueOptions : public runtest::BuffScene {
protected:
    // The time scale is shared by the whole process, so whatever a run leaves in it would change
    // the pace of the next test.
    ~RescueOptions() override { engine::Time::SetTimeScale(1); }
    // The fastest each enemy moved away from the character, frame by frame, for that long.
    std::vector<float> Pushes(const std::vector<EnemyObject*>& enemies, double seconds) {
        // Speeds start at 0, so an enemy without a rigidbody or one that never moves to the right
        // reads 0.
        std::vector<float> fastest(enemies.size(), 0);
        const int frames = static_cast<int>(seconds * engine::Time::targetFrameRate());
        for (int f = 0; f < frames; ++f) {
            app->RunFrames(1);
            for (std::size_t i = 0; i < enemies.size(); ++i) {
                if (enemies[i]->m_rigidbody != nullptr) fastest[i] = std::max(fastest[i], enemies[i]->m_rigidbody->velocity().x);
            }
        }
        return fastest;
    }
};

TEST_F(RescueOptions, TheRevivalOptionAnswersOneDeathWithItsShareAndABurstThatPushesOrdinaryEnemies) {
    runtest::Equip(Slot::NECKLACE, Rarity::UNCOMMON, {{"equipBuff", kRevival2}});
    Start(true);
    auto* revival = Owned<Revival2BuffObj>(Effect::REVIVAL2);
    ASSERT_NE(revival, nullptr);
    ASSERT_TRUE(revival->buffOn);
    StandEnemyObj* grounded = Sturdy(1.5f);
    StandEnemyObj* boss = Sturdy(-1.5f, true);
    ASSERT_TRUE(grounded != nullptr && boss != nullptr);
    // The push differs between ground and air, so the enemies get time to settle before the
    // character dies.
    Seconds(0.3);
    ASSERT_TRUE(grounded->GetIsGround());

    KillTheCharacter();
    // The revival comes 1.7 s after the death; an enemy dropped just before is still falling.
    Seconds(1.6);
    // Life still at 0 shows that the revival has not come yet, so the life measured below is its
    // share alone.
    EXPECT_EQ(character->GetLife(), Decimal(0));
    StandEnemyObj* falling = Spawn<StandEnemyObj>("100", 1.5f, kGround + 1.5f);
    ASSERT_NE(falling, nullptr);
    // The window runs from 1.6 to 1.9 s after the death, so the revival at 1.7 s falls inside it
    // and the peak of the push is caught whichever frame it comes in.
    const std::vector<float> pushes = Pushes({grounded, falling, boss}, 0.3);
    // The option's power is a percentage of the maximum life: a power of 30 on a maximum of 200
    // would give 60.
    EXPECT_NEAR(character->GetLife().ToFloat(), character->GetMaxLife() * revival->power / 100.0f, 1.0f);
    EXPECT_FALSE(revival->buffOn) << "spent for the run";
    EXPECT_NEAR(pushes[0], Revival2BuffEffectObj::kGroundPush, 1.0f) << "an enemy on the ground";
    EXPECT_NEAR(pushes[1], Revival2BuffEffectObj::kAirPush, 1.0f) << "an enemy in the air";
    EXPECT_LT(pushes[2], 0.5f) << "never a boss";
    EXPECT_EQ(grounded->life, Decimal(kSturdyLife)) << "a push without damage";
    Seconds(0.5);
    EXPECT_FALSE(revival->gameObject()->activeSelf()) << "the option's object goes after its burst";

    KillTheCharacter();
    Seconds(1.6);
    EXPECT_TRUE(RevivalPopup::instance->ui->activeSelf()) << "a second death finds the option spent";
}

TEST_F(RescueOptions, TheWingOptionPaysForOneFallAndBurstsWhereTheCharacterLands) {
    runtest::Equip(Slot::NECKLACE, Rarity::UNCOMMON, {{"equipBuff", kWing2}});
    Start(true);
    auto* wing = Owned<Wing2BuffObj>(Effect::WING2);
    ASSERT_NE(wing, nullptr);
    ASSERT_TRUE(wing->buffOn);
    const float maxLife = static_cast<float>(character->GetMaxLife());
    const float price = maxLife * static_cast<float>(wing->power) / 100.0f;
    // The winged cost takes its reduction from the power of stage buff 18; the plain one passes no
    // wing and a power of 0.
    const float winged = GameManager::FallCost(character->GetMaxLife(), false, 0, true, store->GetStageBuffData(18)->power);
    const float plain = GameManager::FallCost(character->GetMaxLife(), false, 0, false, 0);
    // Were the two costs equal, the checks below could not tell a winged fall from a plain one.
    ASSERT_LT(winged, plain);

    const engine::Vector3 pit{-5.5f, -9.5f, 0};
    character->transform().SetPosition(pit);
    app->RunFrames(3);
    EXPECT_NEAR(character->GetLife().ToFloat(), maxLife - price - winged, 1.0f) << "the wing's price, then a winged fall";
    EXPECT_FALSE(wing->buffOn);
    // The burst is looked for after each frame, and the loop stops at the first one showing it, so
    // the grounded check below reads the very frame of the burst.
    bool burst = false;
    for (int f = 0; f < 150 && !burst; ++f) {
        app->RunFrames(1);
        burst = wing->effectObj->activeSelf();
    }
    EXPECT_TRUE(burst) << "the landing after the lift back bursts";
    EXPECT_TRUE(character->isGrounded);
    Seconds(0.5);
    EXPECT_FALSE(wing->gameObject()->activeSelf());

    // The second fall is measured from the life left now, as the first has already taken the
    // wing's price and its own cost.
    const float before = character->GetLife().ToFloat();
    character->transform().SetPosition(pit);
    app->RunFrames(3);
    EXPECT_NEAR(character->GetLife().ToFloat(), before - plain, 1.0f) << "the next fall is not winged";
}

}  // namespace
