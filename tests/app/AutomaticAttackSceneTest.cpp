// The run's automatic attack, on for the whole run as the in-run screen has it, in the real "Game"
// scene of the sample pack: with the charging sword in hand it holds the sword's button and lets it
// go at a charge level, and a guard tapped under it holds for the guard's length.
#include "tests/run/BuffSceneFixture.h"
#include "tests/run/SampleEquipment.h"

#include "character/AttackEffectObject.h"
#include "character/WeaponSword3Obj.h"
#include "data/EquipmentData.h"
#include "engine/Decimal.h"
#include "run/GameUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using AttackType = AttackEffectObject::AttackType;

class AutomaticAttack : public runtest::BuffScene {
protected:
    // Chapter stage 1 with the sword given (the charging one, else the basic scheme's) and the
    // automatic attack on; the stage's own enemies and scroll held back.
    void Begin(bool charging) {
        if (charging) {
            auto sword = std::make_shared<EquipmentData>();
            sword->SetData(*store->GetEquipmentData("sword5"));
            sword->rarity = ItemData::Rarity::COMMON;
            LoginManager::player->SetEquip(static_cast<int>(EquipmentSlotType::WEAPON), sword);
        } else {
            runtest::Equip(EquipmentSlotType::WEAPON, ItemData::Rarity::COMMON, {});
        }
        Start(true);
        if (HasFatalFailure()) return;
        run->autoAttackCheck = true;
        if (!GameUI::instance->autoAttackOn) GameUI::instance->AutoAttackClick();
        run->onCombo = [this](const std::string& scheme, int step) { combo.emplace_back(scheme, step); };
        run->onGuard = [this](const std::string& result, const std::string&) { guards.push_back(result); };
    }
    void End() {
        engine::GameObject::DestroyImmediate(scene->gameObject());
        engine::Time::SetTimeScale(1);
        app->RunFrames(1);
        combo.clear();
        guards.clear();
    }

    std::vector<std::pair<std::string, int>> combo;
    std::vector<std::string> guards;
};

// Nothing but the automatic attack touches the buttons: an enemy in reach is charged at with the
// gauge shown and met by a rush of the full charge; one that leaves reach during the hold is rushed
// at the level reached; with no enemy in reach the button is never held.
TEST_F(AutomaticAttack, TheChargingSwordsButtonIsHeldWhileAnEnemyIsInReachAndLetGoAtTheFullCharge) {
    struct Case {
        const char* name;
        bool enemy;
        int leavesAtLevel;  // -1: it stays
        int firstLevel;
    };
    const Case cases[] = {{"an enemy in reach", true, -1, 3},
                          {"an enemy leaving reach at the first level", true, 1, 1},
                          {"no enemy in reach", false, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Begin(true);
        if (HasFatalFailure()) return;
        auto* sword = dynamic_cast<WeaponSword3Obj*>(character->weaponObj);
        ASSERT_NE(sword, nullptr) << "the charging sword's scheme";
        StandEnemyObj* enemy = c.enemy ? Sturdy(1.5f) : nullptr;
        if (c.enemy) {
            ASSERT_NE(enemy, nullptr);
        }
        bool gauge = false;
        for (int f = 0; f < 180; ++f) {
            app->RunFrames(1);
            gauge = gauge || (sword->chargeSpriteRoot != nullptr && sword->chargeSpriteRoot->activeSelf());
            if (c.leavesAtLevel >= 0 && sword->chargeOn && sword->chargeLevel == c.leavesAtLevel) {
                enemy->transform().SetPosition(enemy->transform().position() + engine::Vector3{10, 0, 0});
            }
        }
        EXPECT_EQ(gauge, c.enemy) << "the gauge shows while the button is held";
        if (!c.enemy) {
            EXPECT_TRUE(combo.empty());
            EXPECT_FALSE(sword->attackPressed);
            End();
            continue;
        }
        ASSERT_FALSE(combo.empty());
        EXPECT_EQ(combo.front(), (std::pair<std::string, int>{"charge", c.firstLevel}));
        if (c.leavesAtLevel < 0) {
            EXPECT_GT(Lost(*enemy), engine::Decimal(0)) << "the rush struck the enemy";
        }
        End();
    }
}

// A guard tapped while the automatic attack swings at an enemy in reach holds for its whole clip:
// no swing ends it, a strike after its parry window is guarded, and the swings go on after it.
TEST_F(AutomaticAttack, AGuardTappedUnderTheSwingsHoldsItsLengthAndGuardsALateStrike) {
    Begin(false);
    if (HasFatalFailure()) return;
    ASSERT_NE(Sturdy(2), nullptr);
    ASSERT_TRUE(Until([this] { return combo.size() >= 2; }, 3)) << "the automatic attack swings";
    character->InputGuard();
    ASSERT_TRUE(character->isGuard);
    const std::size_t swung = combo.size();
    Seconds(0.35);
    EXPECT_TRUE(character->isGuard) << "still guarding past the parry window";
    EXPECT_EQ(combo.size(), swung) << "no swing during the guard";
    character->dodgeRate = character->abilityDodge = character->skillDodgeUp = 0;
    character->buffDodge = 0;
    character->CharacterDamaged(nullptr, engine::Decimal(10), false, AttackType::MELEE, false, false);
    EXPECT_EQ(guards, std::vector<std::string>{"guarded"});
    EXPECT_TRUE(Until([&] { return combo.size() > swung; }, 3)) << "the swings go on";
}

}  // namespace
