// The jump, magnet, mana, guard and revival stage buffs bought in the real "Game" scene: extra
// jumps, the pull field, skill points at once, the mana shield's share of a hit and the revival
// each purchase arms.
#include "BuffSceneFixture.h"

#include "buffs/JumpBuffObj.h"
#include "buffs/MagnetBuffObj.h"
#include "buffs/ManaBatteryBuffObj.h"
#include "buffs/ManaShieldBuffObj.h"
#include "buffs/RevivalBuffObj.h"
#include "buffs/SkillMasterBuffObj.h"
#include "character/MagnetSelfObj.h"
#include "engine/Decimal.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "run/RunLoadout.h"
#include "run/StageItemObject.h"

#include <vector>

namespace {

using engine::Decimal;
using Effect = BuffData::EFFECT;

// These numbers are the keys for buying with Own, for the store's GetStageBuffData and for the
// run's stageBuffDic. Owned looks a buff up by its Effect value instead, so a test names both.
constexpr int kRevival = 19;
constexpr int kJump = 27;
constexpr int kManaBattery = 28;
constexpr int kManaShield = 32;
constexpr int kSkillMaster = 35;
constexpr int kMagnet = 37;

class HolderBuffs : public runtest::BuffScene {
protected:
    // A pick-up of that kind as the pull field meets it.
    template <typename Kind>
    StageItemObject* Item(StageItemData::ItemType type) {
        // The object is never placed anywhere. The magnet test hands its collider straight to the
        // field's trigger callbacks.
        engine::GameObject* object = engine::GameObject::Create("Item", scene->objectRoot);
        object->tag = "Item";
        object->AddComponent<engine::BoxCollider2D>();
        StageItemObject* item = object->AddComponent<Kind>();
        // Set after the component is added, so the type asked for replaces whatever the component
        // started with.
        item->itemType = type;
        return item;
    }
};

TEST_F(HolderBuffs, EachJumpStackGivesItsPowerInExtraJumpsAndEachSkillMasterStackItsBonusOnce) {
    Start(true);
    // One jump a stack makes the expected gain equal to the number of stacks, here 2.
    store->GetStageBuffData(kJump)->power = 1;
    // Read before the first purchase, so the checks at the end measure the gain alone, whatever
    // the character starts with.
    const int jumps = character->buffJumpCount;
    const int skill = character->buffSkillDamage;
    const int skillPower = store->GetStageBuffData(kSkillMaster)->power;
    for (int i = 0; i < 2; ++i) {
        Own(kJump);
        Own(kSkillMaster);
        // Many frames pass after each purchase, so a bonus added every frame would overshoot the
        // expected sums.
        Seconds(0.3);
    }
    ASSERT_NE(Owned<JumpBuffObj>(Effect::JUMP), nullptr);
    ASSERT_NE(Owned<SkillMasterBuffObj>(Effect::SKILLMASTER), nullptr);
    EXPECT_EQ(character->buffJumpCount, jumps + 2);
    EXPECT_EQ(character->buffSkillDamage, skill + 2 * skillPower) << "once a stack, not once a frame";
}

TEST_F(HolderBuffs, TheMagnetFieldGrowsWithItsStacksAndPullsEveryPickUpButDashAndJumpItems) {
    Start(true);
    Own(kMagnet);
    auto* magnet = Owned<MagnetBuffObj>(Effect::MAGNET);
    ASSERT_NE(magnet, nullptr);
    ASSERT_NE(magnet->effectSelfObj, nullptr);
    auto* field = magnet->effectSelfObj->GetComponent<MagnetSelfObj>();
    ASSERT_NE(field, nullptr);
    EXPECT_FLOAT_EQ(magnet->effectSelfObj->transform().localScale().x, 2.0f);
    Own(kMagnet);
    EXPECT_FLOAT_EQ(magnet->effectSelfObj->transform().localScale().x, 2.5f);
    EXPECT_EQ(field->overlap, 2);

    using Type = StageItemData::ItemType;
    // All four pick-ups are made while this table is built, with two magnet stacks already owned.
    struct Case {
        const char* name;
        StageItemObject* item;
        bool pulled;
    } cases[] = {{"gold", Item<StageItemGoldObj>(Type::GOLD), true},
                 {"a potion", Item<StageItemPotionObject>(Type::POTION), true},
                 {"a dash item", Item<StageItemDashObj>(Type::DASH), false},
                 {"a jump item", Item<StageItemJumpObj>(Type::JUMP), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageItemObject* item = c.item;
        // Called by hand, so the outcome rests on the item's type and not on a physics step or on
        // distance.
        field->OnTriggerEnter2D(item->GetComponent<engine::BoxCollider2D>());
        EXPECT_EQ(item->moveOn, c.pulled);
        if (!c.pulled) continue;
        EXPECT_FLOAT_EQ(item->moveSpeed, item->basicMoveSpeed + 3.0f) << "faster with two stacks";
        field->OnTriggerExit2D(item->GetComponent<engine::BoxCollider2D>());
        EXPECT_FALSE(item->moveOn) << "let go once it leaves";
    }
}

TEST_F(HolderBuffs, EachManaBatteryGivesItsPointsOnceWithItsOwnVisualAndIsForgotten) {
    Start(true);
    const int power = store->GetStageBuffData(kManaBattery)->power;
    // Starting from zero, the total after purchase i must be exactly power * (i + 1).
    run->sp = Decimal(0);
    std::vector<engine::GameObject*> made;
    for (int i = 0; i < 3; ++i) {
        // The count before a purchase is also the index of the child it adds: with 4 children, the
        // new one is at index 4. This holds only if the purchase adds exactly one child, which is
        // asserted first.
        const std::size_t before = character->transform().childCount();
        Own(kManaBattery);
        ASSERT_EQ(character->transform().childCount(), before + 1) << "an object of its own";
        made.push_back(character->transform().GetChild(static_cast<int>(before))->gameObject());
        Seconds(0.2);
        EXPECT_EQ(run->sp, Decimal(power * (i + 1)));
        EXPECT_EQ(run->runLoadout->stageBuffDic.count(kManaBattery), 0u) << "the run forgets the copy";
        ASSERT_NE(made.back()->GetComponent<ManaBatteryBuffObj>(), nullptr);
        EXPECT_TRUE(made.back()->GetComponent<ManaBatteryBuffObj>()->effectObj->activeSelf());
    }
    Seconds(2.5);
    EXPECT_EQ(run->sp, Decimal(3 * power)) << "nothing more";
}

TEST_F(HolderBuffs, TheManaShieldPaysItsShareOfAHitWithSkillPointsAndTheRestIsTaken) {
    struct Case {
        const char* name;
        int points;
        int lost;
        int pointsLeft;
    } cases[] = {{"50 points cover the 30", 50, 70, 20}, {"10 points cover 10 of them", 10, 90, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case keeps the shield at one stack and the life at its start.
        Boot();
        Start(true);
        store->GetStageBuffData(kManaShield)->power = 30;
        Own(kManaShield);
        auto* shield = Owned<ManaShieldBuffObj>(Effect::MANASHIELD);
        ASSERT_NE(shield, nullptr);
        // With every dodge source at zero and invincibility off, the hit must land, so the life
        // lost is the shield's doing alone.
        character->dodgeRate = character->abilityDodge = character->skillDodgeUp = 0;
        character->buffDodge = 0;
        character->SetInvincibleOn(false);
        run->sp = Decimal(c.points);
        const Decimal before = character->GetLife();
        character->CharacterDamaged(nullptr, Decimal(100), false, AttackEffectObject::AttackType::NONE, false, false);
        EXPECT_EQ(before - character->GetLife(), Decimal(c.lost));
        EXPECT_EQ(run->sp, Decimal(c.pointsLeft));
        EXPECT_TRUE(shield->effectObj->activeSelf()) << "it flashes";
        Seconds(0.3);
        EXPECT_FALSE(shield->effectObj->activeSelf());
    }
}

TEST_F(HolderBuffs, ARevivalSavesOncePerPurchase) {
    Start(true);
    Own(kRevival);
    auto* revival = Owned<RevivalBuffObj>(Effect::REVIVAL);
    ASSERT_NE(revival, nullptr);
    ASSERT_TRUE(revival->buffOn);
    // The power is a percentage of maximum life: 50 with a maximum of 200 would give 100.
    const float share = static_cast<float>(character->GetMaxLife()) * static_cast<float>(revival->stageBuffData.power) / 100.0f;
    for (int purchase = 0; purchase < 2; ++purchase) {
        SCOPED_TRACE(purchase);
        KillTheCharacter();
        // Looked at as the revival lands: a heart potion the run's maps hold may heal soon after.
        const double end = engine::Time::ToSeconds(engine::Time::UnscaledTicks()) + 2.5;
        // Stops on the first frame with life above zero, or after 2.5 s of unscaled time, which a
        // changed time scale can't stretch. If no revival comes, life is still zero and the check
        // below reports it.
        while (character->GetLife() == engine::Decimal(0) && engine::Time::ToSeconds(engine::Time::UnscaledTicks()) < end) {
            app->RunFrames(1);
        }
        EXPECT_NEAR(character->GetLife().ToFloat(), share, 1.0f);
        EXPECT_FALSE(revival->buffOn) << "used";
        Seconds(5);
        // The pointer from the first purchase is checked again, so buying must arm the same object
        // anew. The first round's purchase is spent by the second death, and the last one is only
        // checked as armed.
        Own(kRevival);
        EXPECT_TRUE(revival->buffOn) << "bought again, armed again";
    }
}

}  // namespace
