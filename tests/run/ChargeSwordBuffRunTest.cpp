// The projectiles and companions a run fires through its in-run screen: with the charging sword in
// hand, the attack button's release is the scheme's attack, so a tap fires the shadows with the up
// shots (on the ground) or the down shots and the jump bomb (in the air), and a full charge throws
// the three element swords. However its rush ends, the scheme gives back what the rush took.
#include "BuffSceneFixture.h"

#include "buffs/FannedShotBuffObj.h"
#include "buffs/JumpAttackSubBuffObj.h"
#include "buffs/JumpAttackSubObj.h"
#include "buffs/MultiAttackBuffObj.h"
#include "buffs/MultiAttackObj.h"
#include "buffs/ThrowSwordBuffObj.h"
#include "buffs/ThrowSwordObj.h"
#include "character/WeaponSword3Obj.h"
#include "data/EquipmentData.h"
#include "enemies/StandEnemyObj.h"
#include "engine/Input.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISystem.h"
#include "run/GameUI.h"
#include "run/StageRoot.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Effect = BuffData::EFFECT;

constexpr int kShadows = 14;
constexpr int kUpShots = 15;
constexpr int kDownShots = 16;
constexpr int kJumpBomb = 42;
constexpr int kSwords[] = {38, 39, 40};
constexpr Effect kSwordEffects[] = {Effect::THROWSWORDF, Effect::THROWSWORDI, Effect::THROWSWORDL};

class ChargeSwordBuffs : public runtest::BuffScene {
protected:
    // Chapter stage 1 with the sample's charging sword in hand, owned as the sign-in files it.
    void Begin() {
        auto sword = std::make_shared<EquipmentData>();
        sword->SetData(*store->GetEquipmentData("sword5"));
        sword->rarity = ItemData::Rarity::COMMON;
        LoginManager::player->SetEquip(static_cast<int>(EquipmentSlotType::WEAPON), sword);
        Start(true);
        ASSERT_NE(dynamic_cast<WeaponSword3Obj*>(character->weaponObj), nullptr) << "the charging sword's scheme";
        NoCriticals();
    }
    engine::Vector2 On(const char* button) const {
        engine::Transform* found = GameUI::instance->transform().Find(std::string("Panel/") + button);
        EXPECT_NE(found, nullptr) << button;
        return found != nullptr ? app->ui().WorldToScreen(found->position()) : engine::Vector2{};
    }
    // A finger on the button for that long, then lifted.
    void Hold(const char* button, double seconds) {
        engine::Input::PressPointer(On(button));
        Seconds(seconds);
        engine::Input::ReleasePointer();
        app->RunFrames(1);
    }
    void Tap(const char* button) {
        engine::Input::TapPointer(On(button));
        app->RunFrames(2);
    }
    // The first shadow comes out and replays that state of the character's.
    bool ShadowReplays(const MultiAttackBuffObj& shadows, const char* state) {
        const MultiAttackObj* first = shadows.multiAttackObjs.front();
        return Until([&] { return first->spriteObj->activeSelf(); }, 0.5) &&
               first->animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
};

TEST_F(ChargeSwordBuffs, ATapOnTheAttackButtonFiresTheShadowsWithTheShotsOrTheBombOfWhereTheCharacterIs) {
    struct Case {
        const char* name;
        bool inTheAir;
        const char* replayed;
    };
    const Case cases[] = {{"on the ground: the up shots", false, "Attack"},
                          {"in the air: the down shots and the bomb", true, "JumpFrontAttack"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Begin();
        if (HasFatalFailure()) return;
        for (const int uid : {kShadows, kUpShots, kDownShots, kJumpBomb}) Own(uid);
        auto* shadows = Owned<MultiAttackBuffObj>(Effect::MULTI1);
        auto* upShots = Owned<FannedShotBuffObj>(Effect::MULTI2);
        auto* downShots = Owned<FannedShotBuffObj>(Effect::MULTI3);
        auto* bombs = Owned<JumpAttackSubBuffObj>(Effect::JUMPATTACKSUB);
        ASSERT_TRUE(shadows != nullptr && upShots != nullptr && downShots != nullptr && bombs != nullptr);
        ASSERT_FALSE(shadows->multiAttackObjs.empty());
        if (c.inTheAir) {
            const float feet = character->transform().position().y;
            Tap("JumpButton");
            ASSERT_TRUE(Until([&] { return character->transform().position().y > feet + 1; }, 1));
        }
        Tap("AttackButton");
        EXPECT_EQ(upShots->usingShots.empty(), c.inTheAir) << "up shots fly from a ground attack";
        EXPECT_EQ(downShots->usingShots.empty(), !c.inTheAir) << "down shots from an air attack";
        const auto madeBombs = scene->gameObject()->GetComponentsInChildren<JumpAttackSubObj>(true);
        EXPECT_EQ(madeBombs.size(), c.inTheAir ? 1u : 0u) << "a bomb from an air attack";
        EXPECT_TRUE(ShadowReplays(*shadows, c.replayed));
    }
}

TEST_F(ChargeSwordBuffs, HoldingTheAttackButtonToTheFullChargeThrowsTheThreeElementSwordsAtTheEnemy) {
    Begin();
    if (HasFatalFailure()) return;
    Own(kShadows);
    std::vector<ThrowSwordBuffObj*> swords;
    for (int i = 0; i < 3; ++i) {
        Own(kSwords[i]);
        swords.push_back(Owned<ThrowSwordBuffObj>(kSwordEffects[i]));
        ASSERT_NE(swords.back(), nullptr);
        // Each sword lands its element, so the enemy shows which struck it.
        swords.back()->stageBuffData.chance1 = 100;
    }
    StandEnemyObj* enemy = Sturdy(7);
    ASSERT_NE(enemy, nullptr);
    auto* charge = dynamic_cast<WeaponSword3Obj*>(character->weaponObj);

    // Two levels held are not enough.
    Hold("AttackButton", 0.1 + 2 * character->attackDelay + 0.05);
    ASSERT_TRUE(Until([&] { return character->nowAction == CharacterObject::NOWACTION::NONE; }, 3));
    for (ThrowSwordBuffObj* kind : swords) {
        EXPECT_TRUE(kind->gameObject()->GetComponentsInChildren<ThrowSwordObj>(true).empty());
    }

    Hold("AttackButton", 0.1 + 3 * character->attackDelay + 0.1);
    EXPECT_EQ(charge->chargeLevel, 3);
    EXPECT_TRUE(ShadowReplays(*Owned<MultiAttackBuffObj>(Effect::MULTI1), "Rush"));
    for (ThrowSwordBuffObj* kind : swords) {
        const auto made = kind->gameObject()->GetComponentsInChildren<ThrowSwordObj>(true);
        ASSERT_EQ(made.size(), 1u) << "one sword of each element";
        EXPECT_TRUE(made.front()->gameObject()->activeSelf());
        EXPECT_FALSE(made.front()->shot) << "waiting behind the character";
    }
    ASSERT_TRUE(Until([&] { return swords[0]->unusedSwordObj.size() + swords[1]->unusedSwordObj.size() +
                                       swords[2]->unusedSwordObj.size() == 3; },
                      3))
        << "each flew its course and went back to its buff";
    for (const int element : {1, 2, 3}) EXPECT_TRUE(enemy->debuffDic.count(element)) << element;
}

// However a rush ends, the character falls again, the stage scrolls at its running pace and the
// charge is off: nothing the rush took is kept.
TEST_F(ChargeSwordBuffs, EveryEndOfARushGivesBackTheGravityTheScrollAndTheChargeItTook) {
    enum class Cut { FINISH, GUARD, JUMP, HIT, ALLOFF };
    struct Case {
        const char* name;
        Cut cut;
    };
    const Case cases[] = {{"its finishing blow", Cut::FINISH},
                          {"the guard, on the ground", Cut::GUARD},
                          {"a jump", Cut::JUMP},
                          {"a hit", Cut::HIT},
                          {"all attacks off, as a dash or a skill calls it", Cut::ALLOFF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Begin();
        if (HasFatalFailure()) return;
        auto* charge = dynamic_cast<WeaponSword3Obj*>(character->weaponObj);
        StageRoot* stage = run->TheStageRoot();
        // One level: from the second on the rush's super armour takes hits without a reaction.
        Hold("AttackButton", 0.1 + character->attackDelay + 0.05);
        ASSERT_TRUE(Until([&] { return charge->pushEnemyOn; }, 1)) << "the rush runs after the release's delay";
        ASSERT_EQ(character->m_rigidbody->gravityScale(), 0) << "the rush holds the character up";
        ASSERT_EQ(stage->GetMoveType(), StageRoot::MOVETYPE::ATTACK1);
        switch (c.cut) {
            case Cut::FINISH:
                Until([&] { return character->nowAction != CharacterObject::NOWACTION::CHARGEATTACK; }, 3);
                break;
            case Cut::GUARD: Tap("GuardButton"); break;
            case Cut::JUMP:
                // A jump inside the clip's window for a next action.
                character->actionOn = true;
                character->preInputOn = false;
                charge->JumpClick();
                break;
            case Cut::HIT:
                character->SetInvincibleOn(false);
                character->CharacterDamaged(nullptr, engine::Decimal(1), false, AttackEffectObject::AttackType::MELEE, false, false);
                break;
            case Cut::ALLOFF: character->AllAttackOff(); break;
        }
        EXPECT_FALSE(charge->pushEnemyOn);
        EXPECT_FALSE(character->chargeAttackOn);
        EXPECT_EQ(character->m_rigidbody->gravityScale(), character->gravityScale);
        EXPECT_NE(stage->GetMoveType(), StageRoot::MOVETYPE::ATTACK1) << "the scroll is the rush's no more";
        Seconds(0.5);
        EXPECT_EQ(character->m_rigidbody->gravityScale(), character->gravityScale) << "and keeps falling after";
    }
}

}  // namespace
