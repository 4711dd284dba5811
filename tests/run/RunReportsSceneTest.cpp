// What the run tells its reports of the character's fighting, in the real "Game" scene: each ground
// combo step of the weapon, each projectile a bought stage buff fires, and how each guard met its
// hit.
#include "BuffSceneFixture.h"
#include "SampleEquipment.h"

#include "character/AttackEffectObject.h"
#include "character/WeaponObj.h"
#include "engine/Decimal.h"
#include "run/GameUI.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

using AttackType = AttackEffectObject::AttackType;
using Effect = BuffData::EFFECT;

constexpr int kThrowFire = 38;
constexpr int kUpperSub = 41;
constexpr int kUpShots = 15;

class RunReports : public runtest::BuffScene {
protected:
    // The scene with a sword of the basic scheme equipped (unless told not to) and, when asked, a
    // sturdy enemy on the screen, for the thrown swords to fly at.
    void StartFighting(bool target = false, bool sword = true) {
        if (sword) runtest::Equip(EquipmentSlotType::WEAPON, ItemData::Rarity::COMMON, {});
        // Held from the opening shop's close, the stage brings no pit under the character.
        Start(true);
        ASSERT_NE(character->weaponObj, nullptr);
        ASSERT_STREQ(character->weaponObj->SchemeName(), "basic");
        if (target) {
            ASSERT_NE(Sturdy(6), nullptr);
        }
        app->RunFrames(2);
        run->onCombo = [this](const std::string& scheme, int step) { combo.emplace_back(scheme, step); };
        run->onBuffShot = [this](int buff, const std::string& what) { shots.emplace_back(buff, what); };
        run->onGuard = [this](const std::string& result, const std::string& kind) { guards.emplace_back(result, kind); };
    }
    // The attack button tapped every frame for that long, as a forwarding character hands the
    // taps to the weapon: the first tap swings, the ones in each step's buffer window chain the next.
    void TapAttackFor(double seconds) {
        const int frames = static_cast<int>(seconds * engine::Time::targetFrameRate());
        for (int f = 0; f < frames; ++f) {
            character->weaponObj->AttackClick();
            app->RunFrames(1);
        }
    }
    // A hit that no dodge roll lets pass by.
    void Hit(AttackType type) {
        character->dodgeRate = character->abilityDodge = character->skillDodgeUp = 0;
        character->buffDodge = 0;
        character->CharacterDamaged(nullptr, engine::Decimal(10), false, type, false, false);
    }

    std::vector<std::pair<std::string, int>> combo;
    std::vector<std::pair<int, std::string>> shots;
    std::vector<std::pair<std::string, std::string>> guards;
};

TEST_F(RunReports, EachGroundComboStepIsToldWithTheSchemeAndItsNumber) {
    StartFighting();
    TapAttackFor(2.5);
    ASSERT_GE(combo.size(), 4u);
    const std::vector<std::pair<std::string, int>> first(combo.begin(), combo.begin() + 4);
    const std::vector<std::pair<std::string, int>> expected{{"basic", 1}, {"basic", 2}, {"basic", 3}, {"basic", 1}};
    EXPECT_EQ(first, expected);
}

// The run's own automatic attack, with no tap at all, swings the sample character's combo through
// its scheme while an enemy stands in reach, each repeat waiting as long as the step needs, so the
// steps chain and start over; a character with no weapon equipped swings the basic sword's; with no
// enemy in reach nothing swings.
TEST_F(RunReports, TheAutomaticAttackSwingsTheSchemesComboOnAnEnemyInReach) {
    struct Case {
        const char* name;
        bool sword;
        bool enemy;
        std::vector<std::pair<std::string, int>> first;
    };
    const std::vector<std::pair<std::string, int>> steps{{"basic", 1}, {"basic", 2}, {"basic", 3}, {"basic", 1}};
    const Case cases[] = {
        {"no weapon and an enemy in reach", false, true, steps},
        {"a sword and an enemy in reach", true, true, steps},
        {"a sword and no enemy", true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartFighting(c.enemy, c.sword);
        if (HasFatalFailure()) return;
        run->autoAttackCheck = true;
        GameUI::instance->AutoAttackClick();
        app->RunSeconds(2.5);
        const auto told = combo.begin() + static_cast<std::ptrdiff_t>(std::min(steps.size(), combo.size()));
        const std::vector<std::pair<std::string, int>> first(combo.begin(), told);
        EXPECT_EQ(first, c.first);
        engine::GameObject::DestroyImmediate(scene->gameObject());
        app->RunFrames(1);
        combo.clear();
    }
}

// Each bought buff that turns attacks into projectiles tells every one it fires, by its uid.
TEST_F(RunReports, EachProjectileABoughtBuffFiresIsToldWithTheBuffAndWhatItFired) {
    struct Case {
        const char* name;
        int uid;
        const char* what;
        bool jump;  // fired by the rising jump attack, not by the ground combo
        int atLeast;
    };
    const Case cases[] = {
        {"the fire sword on the third ground attack", kThrowFire, "throwSword", false, 1},
        {"an up shot on every ground attack step", kUpShots, "upShot", false, 4},
        {"the ground wave of the rising jump attack", kUpperSub, "upperWave", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartFighting(true);
        if (HasFatalFailure()) return;
        Own(c.uid);
        app->RunFrames(1);
        if (c.jump) {
            character->weaponObj->JumpClick();
            app->RunSeconds(0.5);
        } else {
            TapAttackFor(2.5);
        }
        int told = 0;
        for (const auto& [buff, what] : shots) {
            EXPECT_EQ(buff, c.uid);
            EXPECT_EQ(what, c.what);
            ++told;
        }
        EXPECT_GE(told, c.atLeast);
        engine::GameObject::DestroyImmediate(scene->gameObject());
        app->RunFrames(1);
        shots.clear();
    }
}

// A hit in the guard clip's first fifth is parried, a later one guarded; a hit right after a tap
// the guard's cool-down refused, or after a jump cut the guard short (its parry window closing
// with the clip), is a failed guard; a hit with no tap before it tells nothing.
TEST_F(RunReports, EachGuardTellsWhetherItParriedGuardedOrFailed) {
    struct Case {
        const char* name;
        bool tap;
        bool retapInCoolDown;  // a first guard, its end, a swing, then a second tap too soon
        bool jumpAfterTap;     // a jump right after the tap plays over the guard clip
        double wait;           // seconds from the (last) tap to the hit
        AttackType type;
        std::vector<std::pair<std::string, std::string>> told;
    };
    const Case cases[] = {
        {"a strike in the parry window", true, false, false, 0.05, AttackType::MELEE, {{"parried", "MELEE"}}},
        {"a shot in the parry window", true, false, false, 0.05, AttackType::RANGED, {{"parried", "RANGED"}}},
        {"a strike once the window has closed", true, false, false, 0.3, AttackType::MELEE, {{"guarded", "MELEE"}}},
        {"a strike after a tap the cool-down refused", true, true, false, 0.1, AttackType::MELEE, {{"failed", "MELEE"}}},
        {"a strike after a jump cut the guard short", true, false, true, 0.1, AttackType::MELEE, {{"failed", "MELEE"}}},
        {"a strike with no tap", false, false, false, 0.1, AttackType::MELEE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartFighting();
        if (HasFatalFailure()) return;
        if (c.retapInCoolDown) {
            character->InputGuard();
            app->RunSeconds(0.6);
            // The swing the character hands the weapon (with no enemy in reach its own tap would not).
            character->weaponObj->AttackClick();
            app->RunSeconds(0.1);
        }
        if (c.tap) character->InputGuard();
        if (c.jumpAfterTap) {
            app->RunFrames(1);
            character->InputJump();
        }
        app->RunSeconds(c.wait);
        Hit(c.type);
        EXPECT_EQ(guards, c.told);
        engine::GameObject::DestroyImmediate(scene->gameObject());
        engine::Time::SetTimeScale(1);
        app->RunFrames(1);
        guards.clear();
    }
}

}  // namespace
