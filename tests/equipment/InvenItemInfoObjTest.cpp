/*
 * Builds item icons and option rows from their UI templates, feeds them equipment, stackable items
 * or skill books, and checks the sprites, texts, colours, sizes and visibility that result. The
 * tests get their widget through the fixture's Make, and the equipment tests start from one table
 * row whose rarity and upgrade they overwrite. Tests with a case table repeat the same calls for
 * each row and put its name in the failure trace. Where one icon is fed twice, the second call is
 * also checked against what the first one left behind.
 */
#include "equipment/InvenItemInfoObj.h"

#include "data/EquipmentData.h"
#include "data/GameSettingData.h"
#include "data/InvenItemData.h"
#include "engine/FindChild.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "equipment/ItemOptionObj.h"
#include "equipment/SkillItemData.h"
#include "tests/run/SampleStageFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using Rarity = ItemData::Rarity;

class ItemIcon : public runtest::SampleStage {
protected:
    // The component is attached inside the instantiation callback, so widget stays null if that
    // callback never runs. The expectation then reports the template's name, and the null is still
    // returned.
    template <typename T>
    T* Make(const char* name) {
        T* widget = nullptr;
        app->templates().InstantiateData(name, nullptr, [&widget](engine::GameObject* root) { widget = root->AddComponent<T>(); });
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    InvenItemInfoObj* Icon() { return Make<InvenItemInfoObj>("UI/InvenItemInfoObj"); }

    // The table row is copied first because the assignments after it override its values. The
    // lookup is dereferenced at once, so "sword2" must be in the table. The id "i1" is the one the
    // icon has to record in instanceIdCheck.
    static EquipmentData Sword(Rarity rarity, int upgrade) {
        EquipmentData item;
        item.SetData(*DBManager::instance->GetEquipmentData("sword2"));
        item.instanceId = "i1";
        item.rarity = rarity;
        item.upgrade = upgrade;
        item.level = 4;
        return item;
    }
    // A null part counts as not shown. Only the part's own active flag is read, so an inactive
    // parent makes no difference.
    static bool Shown(const engine::Component* part) { return part != nullptr && part->gameObject()->activeSelf(); }
};

TEST_F(ItemIcon, EquipmentFramesBadgesAndLevel) {
    struct Case {
        const char* name;
        Rarity rarity;
        int upgrade;
        // With 0 the item's own rarity picks the frame and badge. Another value replaces it: the
        // common item drawn as 6 gets the red frame.
        int drawnAs;
        bool material;
        bool info;
        const char* frame;
        const char* badge;
        // Each sword has level 4, so a hidden label comes from the material flag or the info mode,
        // not from a missing level.
        bool level;
    };
    for (const Case& c : {Case{"legend with two sub-steps", Rarity::LEGEND, 2, 0, false, false, "equipment_frame_yellow", "common_box_210_03", true},
                          Case{"legend without", Rarity::LEGEND, 0, 0, false, false, "equipment_frame_yellow", "common_box_210_03", true},
                          Case{"common drawn as myth", Rarity::COMMON, 0, 6, false, false, "equipment_frame_red", "common_box_210_04", true},
                          Case{"rare material", Rarity::RARE, 0, 0, true, false, "equipment_frame_blue", "common_box_210", false},
                          Case{"hero in info mode", Rarity::HERO, 1, 0, false, true, "equipment_frame_purple", "common_box_210_02", false}}) {
        SCOPED_TRACE(c.name);
        InvenItemInfoObj* icon = Icon();
        // Set before SetEquipment, because the look built there depends on it.
        icon->info = c.info;
        EquipmentData item = Sword(c.rarity, c.upgrade);
        item.material = c.material;
        icon->SetEquipment(&item, c.drawnAs);
        EXPECT_EQ(icon->bgSprite->spriteName(), c.frame);
        // The badge's background follows the rarity even with no sub-steps; at upgrade 0 it is the
        // badge object that is hidden.
        EXPECT_EQ(icon->upgradeBgSprite->spriteName(), c.badge);
        EXPECT_EQ(icon->upgradeObj->activeSelf(), c.upgrade > 0);
        if (c.upgrade > 0) {
            EXPECT_EQ(icon->upgradeLabel->text(), std::to_string(c.upgrade));
        }
        EXPECT_EQ(Shown(icon->levelLabel), c.level);
        EXPECT_EQ(icon->partTextLabel->text(), "무기");
        EXPECT_EQ(icon->partIconSprite->spriteName(), "btn_icon_attack");
        EXPECT_EQ(icon->instanceIdCheck, "i1");
    }
}

// One icon takes a relic and then nothing, so the empty look has to undo what the relic switched
// on: its mark, its effect and its upgrade badge. The frame falls back to blue instead of keeping
// the myth one.
TEST_F(ItemIcon, EmptyLookAndRelicMark) {
    InvenItemInfoObj* icon = Icon();
    EquipmentData relic = Sword(Rarity::MYTH, 3);
    relic.relic = true;
    icon->SetEquipment(&relic);
    EXPECT_TRUE(icon->sIconObj->activeSelf());
    EXPECT_TRUE(icon->sEffectObj->activeSelf());

    icon->SetEquipment(nullptr);
    EXPECT_FALSE(Shown(icon->iconSprite));
    EXPECT_EQ(icon->bgSprite->spriteName(), "equipment_frame_blue");
    EXPECT_FALSE(icon->upgradeObj->activeSelf());
    EXPECT_FALSE(icon->partIconObj->activeSelf());
    EXPECT_FALSE(icon->sIconObj->activeSelf());
    EXPECT_EQ(icon->levelLabel->text(), "");
}

TEST_F(ItemIcon, StackableItemsFitTheirIconAndCount) {
    std::string error;
    // The icon's size is worked out from the sprite's own size, so both test sprites get known
    // dimensions.
    auto atlas = engine::UIAtlas::FromJson("Icon", nlohmann::json::parse(R"({"sprites": {
        "wide": {"width": 200, "height": 80}, "square": {"width": 64, "height": 64}}})"), &error);
    ASSERT_TRUE(atlas.has_value()) << error;
    app->ui().AddAtlas(*atlas);
    struct Case {
        const char* name;
        const char* uid;
        const char* sprite;
        int num;
        // The longer side becomes 100 and the other keeps the proportion: 200 by 80 gives 100 by
        // 40, and 64 by 64 is enlarged to 100 by 100.
        int width;
        int height;
        std::string count;
        bool relic;
    };
    const int goldPerHour = LoginManager::player->GetPatrolGoldPerHour();
    // With no income the patrol row could not show the multiplication; that situation has its own
    // test below.
    ASSERT_GT(goldPerHour, 0);
    for (const Case& c : {Case{"wide", "gold", "wide", 12, 100, 40, "12", false},
                          Case{"square", "jewel", "square", 5, 100, 100, "5", false},
                          Case{"patrol gold", "gold_patrol", "square", 3, 100, 100, std::to_string(3 * goldPerHour), false},
                          Case{"random relic box", "randomSHeroEquipment", "square", 1, 100, 100, "1", true}}) {
        SCOPED_TRACE(c.name);
        InvenItemData item;
        item.uid = c.uid;
        item.iconName = c.sprite;
        item.itemType = ItemData::ItemType::MATERIAL;
        item.rarity = Rarity::HERO;
        InvenItemInfoObj* icon = Icon();
        icon->SetInvenItem(item, c.num);
        EXPECT_EQ(icon->iconSprite->width(), c.width);
        EXPECT_EQ(icon->iconSprite->height(), c.height);
        EXPECT_EQ(icon->dropNumLabel->text(), c.count);
        EXPECT_EQ(icon->bgSprite->spriteName(), "equipment_frame_purple");
        EXPECT_FALSE(Shown(icon->levelLabel));
        EXPECT_EQ(icon->sIconObj->activeSelf(), c.relic);
    }
}

// With an income of 0, multiplying would show "0" for three hours of patrol. The icon falls back
// to the plain number, here 3.
TEST_F(ItemIcon, PatrolGoldWithoutPatrolIncomeCountsHours) {
    store->GetGameSettingData("patrol_rewardPercent")->value = "0";
    ASSERT_EQ(LoginManager::player->GetPatrolGoldPerHour(), 0);
    InvenItemData item;
    item.uid = "gold_patrol";
    InvenItemInfoObj* icon = Icon();
    icon->SetInvenItem(item, 3);
    EXPECT_EQ(icon->dropNumLabel->text(), "3");
}

TEST_F(ItemIcon, SkillBooksShowRarityLetterAndSlot) {
    struct Case {
        const char* name;
        const char* uid;
        Rarity rarity;
        const char* letter;
        engine::Color colour;
        const char* part;
    };
    const engine::Color purple{150 / 255.0f, 0, 1, 1};
    // Shared by both rows on purpose, so their order matters: the book without a rarity keeps the
    // "H" written by the hero book before it, while its colour turns black.
    InvenItemInfoObj* icon = Icon();
    for (const Case& c : {Case{"hero sub 1", "skillsub1", Rarity::HERO, "H", purple, "서브1"},
                          Case{"no rarity keeps the letter", "skillsub2", Rarity::NONE, "H", engine::Color::Black(), "서브2"}}) {
        SCOPED_TRACE(c.name);
        SkillItemData book;
        book.SetData(*store->GetSkillItemData(c.uid));
        book.rarity = c.rarity;
        icon->SetSkillBook(book);
        EXPECT_EQ(icon->rarityLabel->text(), c.letter);
        EXPECT_EQ(icon->rarityLabel->color(), c.colour);
        EXPECT_EQ(icon->partTextLabel->text(), c.part);
        EXPECT_EQ(icon->iconSprite->spriteName(), book.iconName);
    }
}

TEST_F(ItemIcon, OptionRowsMarkRarityAndLock) {
    ItemOptionObj* row = Make<ItemOptionObj>("UI/ItemOptionObj");
    // The label gets a fixed height so that the collider can be compared with it: 60 on the label
    // gives 60 on the collider.
    row->optionLabel->SetOverflow(engine::UILabel::Overflow::ClampContent);
    row->optionLabel->SetHeight(60);
    row->Init("Attack + 3%", true, Rarity::RARE);
    EXPECT_EQ(row->raritySprite->spriteName(), "equip_skill_grade_blue");
    EXPECT_EQ(row->optionLabel->color(), engine::Color::White());
    EXPECT_EQ(row->dragCollider->size.x, 780);
    EXPECT_EQ(row->dragCollider->size.y, 60);
    EXPECT_EQ(row->dragCollider->center.y, -6);

    // The second argument picks the plain or the "_lock" sprite: true gave the plain blue one
    // above, false gives the locked red one here. Without a rarity the sprite name is empty either
    // way it is asked for here.
    row->Init("HP + 2%", false, Rarity::MYTH);
    EXPECT_EQ(row->raritySprite->spriteName(), "equip_skill_grade_red_lock");
    EXPECT_EQ(ItemOptionObj::RaritySprite(Rarity::NONE, true), "");
}

}  // namespace
