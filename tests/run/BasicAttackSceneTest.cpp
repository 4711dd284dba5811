// The character's own swing box in the sample "Game" scene, for the character class that swings
// it: the attack button's tap makes it in front of the character, made from the character template's box and taken again once it is over.
#include "SampleEnemiesFixture.h"

#include "character/CharacterObject.h"
#include "character/PlayerShortAtk.h"
#include "character/WeaponObj.h"
#include "enemies/EnemyObject.h"
#include "engine/Decimal.h"
#include "engine/GameObject.h"
#include "run/GameUI.h"

#include <gtest/gtest.h>

namespace {

using runtest::kGround;
using runtest::SampleEnemies;

class BasicAttack : public SampleEnemies {
protected:
    // The class that answers the attack tap with its own swing (no sample row plays it).
    BasicAttack() { characterTemplate = "Player/0"; }
    void Tap() {
        GameUI::instance->AttackButtonClick();
        GameUI::instance->AttackButtonRelease();
    }
    bool WeaponBoxOn() const {
        for (const AttackEffectObject* box : character->weaponObj->atkEffectList) {
            if (box != nullptr && box->gameObject()->activeSelf()) return true;
        }
        return false;
    }
};

// The tap itself hurts what stands right in front, before the swing's clip switches the
// weapon's box on; each swing's box lives its time and is then taken again.
TEST_F(BasicAttack, ATapHurtsTheEnemyInFrontAtOnceAndItsBoxIsTakenAgain) {
    Start();
    NoCriticals();
    EnemyObject* enemy = Spawn<EnemyObject>("100", 1, kGround);
    ASSERT_NE(enemy, nullptr);
    enemy->life = engine::Decimal(1000);
    Seconds(0.2);
    ASSERT_NE(character->weaponObj, nullptr);
    const engine::Decimal damage(character->GetFinalAtk());
    const engine::Decimal life = enemy->life;

    Tap();
    app->RunFrames(2);
    ASSERT_FALSE(WeaponBoxOn()) << "the swing's own box comes on later in its clip";
    ASSERT_EQ(character->atkEffectList.size(), 1u);
    auto* box = dynamic_cast<PlayerShortAtk*>(character->atkEffectList[0]);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->attackType, AttackEffectObject::AttackType::MELEE);
    EXPECT_EQ(box->characterObject, character);
    EXPECT_EQ(box->transform().parent(), character->transform().parent());
    EXPECT_EQ(enemy->life, life - damage);

    Seconds(1.2);
    EXPECT_FALSE(box->gameObject()->activeSelf()) << "it lives the character's attack speed";
    // The hits pushed the first one away.
    EnemyObject* next = Spawn<EnemyObject>("100", 1, kGround);
    ASSERT_NE(next, nullptr);
    next->life = engine::Decimal(1000);
    Seconds(0.2);
    Tap();
    app->RunFrames(2);
    EXPECT_EQ(character->atkEffectList.size(), 1u) << "the box that is over is taken again";
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_EQ(next->life, engine::Decimal(1000) - damage);
}

}  // namespace
