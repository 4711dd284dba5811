// The run takes the equipped items' options in the real "Game" scene: each item gives as many of
// its options as its rarity allows, and the reset-shop options reroll the opening shop for free.
#include "SampleEquipment.h"
#include "SampleStageFixture.h"

#include "buffs/BuffShopUI.h"
#include "buffs/ResetShopBuffObj.h"
#include "buffs/StageBuffData.h"
#include "character/WeaponSword4Obj.h"
#include "data/EquipmentData.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "run/GameUI.h"
#include "run/RunLoadout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Effect = BuffData::EFFECT;
using Rarity = ItemData::Rarity;
using Slot = EquipmentSlotType;

using runtest::Option;

// Equipment has to be put on before Play, which starts the run that takes the options over; checks
// on the run come after it.
class EquipmentOptions : public runtest::SampleStage {
protected:
    // Remembers just the item equipped last, so a test that wants to change an item must do so
    // before it equips the next.
    void Equip(Slot slot, Rarity rarity, const std::vector<Option>& options) { equipped = runtest::Equip(slot, rarity, options); }
    // Six items, from one that gives nothing to one that gives all five of its options; what they
    // would give past their rarity is marked "past".
    void EquipSix() {
        // The rarities allow 0, 1, 2, 3, 4 and 5 options from COMMON up to MYTH, taken from the
        // front of the list. Order therefore matters: the armour gives its attack of 10 and not
        // buff 7.
        Equip(Slot::WEAPON, Rarity::COMMON, {{"buff", 6}});
        Equip(Slot::ARMOR, Rarity::UNCOMMON, {{"stat_atk", 10}, {"buff", 7}});
        Equip(Slot::GLOVE, Rarity::RARE, {{"equipBuff", 32}, {"equipBuff", 33}, {"stat_hp", 50}});
        Equip(Slot::BOOTS, Rarity::HERO, {{"buff", 4}, {"buff", 4}, {"stat_hp", 100}, {"buff", 7}});
        // Buff 9999 still uses up the third place, so 27 gets in as the fourth option and 21 falls
        // outside.
        Equip(Slot::RING, Rarity::LEGEND,
              {{"stat_critical", 5}, {"stat_dodge", 3}, {"buff", 9999}, {"equipBuff", 27}, {"equipBuff", 21}});
        Equip(Slot::NECKLACE, Rarity::MYTH,
              {{"equipBuff", 49}, {"stat_atk", 5}, {"stat_atk", 5}, {"stat_atk", 5}, {"buff", 1}});
    }
    std::shared_ptr<EquipmentData> equipped;
    // The dictionary is keyed by the effect's number, hence the cast.
    bool Holds(Effect effect) const { return run->playerObj->buffObjDic.count(static_cast<int>(effect)) != 0; }
};

TEST_F(EquipmentOptions, EachItemGivesTheOptionsItsRarityAllows) {
    EquipSix();
    Play(1);
    const RunLoadout& loadout = *run->runLoadout;
    ASSERT_NE(run->playerObj, nullptr);
    // 10 from the armour and 3 times 5 from the necklace.
    EXPECT_FLOAT_EQ(loadout.equipAtk, 25) << "the armour's first option and three of the necklace's";
    EXPECT_FLOAT_EQ(loadout.equipHp, 100) << "the boots' third; the gloves' third is past their rarity";
    EXPECT_FLOAT_EQ(loadout.equipCritical, 5);
    EXPECT_FLOAT_EQ(loadout.equipDodge, 3);
    struct Case {
        int uid;
        int overlap;  // 0: not owned
    };
    // The boots name buff 4 twice, which gives one entry with an overlap of 2 and not two entries.
    // Buffs 6 and 7 were listed past their items' rarity and must be absent.
    for (const Case& c : {Case{4, 2}, Case{1, 1}, Case{6, 0}, Case{7, 0}}) {
        SCOPED_TRACE(c.uid);
        const auto owned = loadout.stageBuffDic.find(c.uid);
        if (c.overlap == 0) {
            EXPECT_EQ(owned, loadout.stageBuffDic.end());
        } else {
            ASSERT_NE(owned, loadout.stageBuffDic.end());
            EXPECT_EQ(owned->second->overlap, c.overlap);
        }
    }
    EXPECT_TRUE(Holds(Effect::RESETSHOP));
    EXPECT_TRUE(Holds(Effect::RESETSHOPUP));
    EXPECT_TRUE(Holds(Effect::REVIVAL2));
    EXPECT_TRUE(Holds(Effect::WING2));
    EXPECT_FALSE(Holds(Effect::KILLHPADD)) << "the ring's fifth option is past its rarity";
}

TEST_F(EquipmentOptions, TheResetShopOptionsRerollTheShopBeforeTheAbilityDoes) {
    EquipSix();
    Play(1);
    BuffShopUI* shop = GameUI::instance->buffShopUI;
    ASSERT_NE(shop, nullptr);
    // The shop opens some time after the start, so this waits up to 180 frames and stops as soon
    // as it is open.
    for (int i = 0; i < 180 && !shop->IsOpen(); ++i) app->RunFrames(1);
    ASSERT_TRUE(shop->IsOpen()) << "the opening shop";
    // The ability's counts are written by hand, so the button has to be refreshed before its label
    // can show them.
    shop->abilityResetMaxCount = 1;
    shop->abilityResetCount = 1;
    shop->SetResetButton();
    EXPECT_EQ(shop->resetLabel1->text(), "16 / 16") << "seven of the option, eight of its raise and the ability's one";
    const auto* option = run->playerObj->buffObjDic.at(static_cast<int>(Effect::RESETSHOP))->GetComponent<ResetShopBuffObj>();
    ASSERT_NE(option, nullptr);
    // 7 + 8 = 15 clicks use up the option's rerolls; the sixteenth, below, takes the ability's.
    for (int i = 0; i < 15; ++i) shop->ResetButtonClick();
    EXPECT_EQ(option->GetRemainCount(), 0);
    EXPECT_EQ(shop->abilityResetCount, 1) << "the ability's reroll is left for last";
    EXPECT_EQ(shop->resetLabel1->text(), "1 / 16");
    shop->ResetButtonClick();
    EXPECT_EQ(shop->abilityResetCount, 0);
    // With no reroll left the button is hidden.
    EXPECT_FALSE(shop->resetButton->gameObject()->activeSelf());
}

// The six bullet options write into the bullet sword; on another scheme they are spent unused.
TEST_F(EquipmentOptions, TheBulletOptionsUpgradeTheBulletSwordOnly) {
    struct Case {
        const char* name;
        float control;  // the weapon's control scheme, -1 the basic one
    };
    for (const Case& c : {Case{"the bullet sword", 4}, Case{"the basic sword", -1}}) {
        SCOPED_TRACE(c.name);
        // Each case boots afresh, so the weapon and options of the previous one do not carry over.
        Boot();
        // A MYTH item gives five options, so the sixth goes on the necklace, whose UNCOMMON rarity
        // allows exactly one.
        Equip(Slot::WEAPON, Rarity::MYTH,
              {{"equipBuff", 4}, {"equipBuff", 5}, {"equipBuff", 6}, {"equipBuff", 54}, {"equipBuff", 55}});
        // This has to come before the necklace is equipped, because equipped would then point to
        // the necklace and the weapon would keep its scheme.
        equipped->baseObtion = "control";
        equipped->baseObtionValue = c.control;
        Equip(Slot::NECKLACE, Rarity::UNCOMMON, {{"equipBuff", 56}});
        Play(1);
        ASSERT_NE(run->playerObj, nullptr);
        for (Effect option : {Effect::ADDRANGEATK, Effect::ADDRANGEATKUP, Effect::ADDRANGEATKUP2, Effect::ADDRANGEATK2,
                              Effect::ADDRANGEATK2UP, Effect::ADDRANGEATK2UP2}) {
            EXPECT_TRUE(Holds(option)) << static_cast<int>(option);
        }
        // The cast gives null for any other scheme, which is what the basic sword expects.
        auto* scheme = dynamic_cast<WeaponSword4Obj*>(run->playerObj->weaponObj);
        if (c.control < 0) {
            EXPECT_EQ(scheme, nullptr);
            // The options are held here as well, as checked above, but there is no bullet sword
            // whose fields could be read.
            continue;
        }
        ASSERT_NE(scheme, nullptr);
        // The sample rows: powers 9, 10, 11, 9, 10, 11 with a first chance of 15 each.
        EXPECT_TRUE(scheme->upgradeBigBullet);
        EXPECT_EQ(scheme->upgradeBigBulletAtk, 9);
        EXPECT_EQ(scheme->upgradeBigBulletCount, 15);
        EXPECT_TRUE(scheme->upgradeIceBullet);
        EXPECT_EQ(scheme->iceChance, 15);
        EXPECT_EQ(scheme->upgradeBullet2Count, 11);
        EXPECT_EQ(scheme->addBulletChange, 15);
        EXPECT_EQ(scheme->addBulletRange, 10);
        EXPECT_TRUE(scheme->upgradeDivisionBullet);
    }
}

}  // namespace
