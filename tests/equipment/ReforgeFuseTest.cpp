// The one-by-one fuse through the fuse popup the sample lobby builds, signed in on the embedded back
// end: what the fuse does to the inventory, the profile and the back end, its clips and its reset.
#include "tests/equipment/FuseFixture.h"
#include "tests/equipment/InventoryFixture.h"

#include "data/EquipmentRarityData.h"
#include "data/MultiString.h"
#include "engine/anim/Animator.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "equipment/FuseAllResultPopup.h"
#include "equipment/ReforgeSelectedObj.h"
#include "events/AchievementData.h"

#include <gtest/gtest.h>

namespace {

using fusetest::Press;
using fusetest::Tap;
using inventorytest::ServerInventory;
using Rarity = ItemData::Rarity;
using Step = EquipmentData::UpgradeRarity;

// Key of the fuse counter in the player's achievementDic.
constexpr int kFuse = static_cast<int>(AchievementData::ClearCondition::EQUIPMENTFUSE);

// Fixture for driving the popup as a player would. A test grants items, opens or reopens the
// popup, taps the main and then its subs, presses a button and runs the app for some seconds so
// that back end replies and clips can finish.
class Fuse : public ServerInventory {
protected:
    // Gives the fuse counter an entry at zero, so tests can read it with At and compare exact
    // counts.
    Fuse() { LoginManager::player->achievementDic.Set(kFuse, 0); }

    ReforgePopup* OpenPopup() {
        inventory = Open();
        return fusetest::OpenFuse(inventory);
    }

    // Items granted after the popup opened reach its list as a reopening finds them.
    void Reopen(ReforgePopup& popup) {
        // The inventory is regrouped while the popup is closed and with the refresh flag already
        // raised, so UIOn finds the new items. OpenPopup must have run before, as it sets the
        // inventory pointer used here.
        popup.UIOff();
        LoginManager::inventoryRefresh = true;
        inventory->SetRarityDic();
        popup.UIOn();
    }

    static std::string State(const ReforgePopup& popup) {
        return popup.fuseAnimator->GetCurrentAnimatorStateInfo().name;
    }

    // Everything that is left of the selection once the clips have played.
    static void ExpectReset(const ReforgePopup& popup) {
        EXPECT_FALSE(popup.fusePressed);
        EXPECT_TRUE(popup.fuseAnimationFinish);
        EXPECT_FALSE(popup.fuseAnimator->enabled());
        EXPECT_FALSE(popup.resultItem->gameObject()->activeSelf());
        EXPECT_FALSE(popup.resultBlackBG->activeSelf());
        // Slot 0 is the main and slots 1 and 2 are the subs. The choice is held twice, in the
        // popup's array and in each slot's card, and both have to be emptied.
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(popup.selectedEquipmentDatas[i], nullptr) << i;
            EXPECT_TRUE(popup.reforgeSelectedObjs[i]->gameObject()->activeSelf()) << i;
            EXPECT_EQ(popup.reforgeSelectedObjs[i]->selectedEquipmentData, nullptr) << i;
        }
    }

    // Null until OpenPopup has run. It is also where tests read the last message shown to the
    // player.
    InventoryUI* inventory = nullptr;
};

TEST_F(Fuse, EachKindOfMainRisesConsumesItsSubsAndPaysBackTheirLevels) {
    // gold and weaponStones are the amounts gained by the fuse, not totals. subLevel applies to
    // the first sub; a second one is granted at level 1.
    struct Case {
        const char* name;
        const char* uid;
        Step main, sub;
        int subs;
        int subLevel;
        bool subEquipped;  // else the main is
        bool material;     // one HERO weapon material as the sub
        const char* clip;
        Step after;
        int gold, weaponStones;
    };
    // Each row needs a different set of subs: RARE takes two of its step, HERO a single material,
    // HERO_2 one twin, and LEGEND_3 two items at plain LEGEND. Two subs play "Fuse3" and one plays
    // "Fuse2". The level 5 sub pays back 1000 gold and 4 stones, while level 1 subs and the
    // material pay nothing.
    const Case cases[] = {
        {"RARE with two RARE, one equipped at level 5", "sword1", Step::RARE, Step::RARE, 2, 5, true, false, "Fuse3",
         Step::HERO, 1000, 4},
        {"equipped HERO with a HERO material", "sword1", Step::HERO, Step::HERO, 0, 1, false, true, "Fuse2", Step::HERO_1,
         0, 0},
        {"HERO_2 with its twin", "sword2", Step::HERO_2, Step::HERO_2, 1, 1, false, false, "Fuse2", Step::LEGEND, 0, 0},
        {"LEGEND_3 with two LEGEND of its uid", "sword1", Step::LEGEND_3, Step::LEGEND, 2, 1, false, false, "Fuse3",
         Step::MYTH, 0, 0},
    };
    ReforgePopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    Player& player = *LoginManager::player;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto main = Grant(c.uid, c.main);
        std::vector<std::shared_ptr<EquipmentData>> subs;
        for (int i = 0; i < c.subs; ++i) subs.push_back(Grant(c.uid, c.sub, i == 0 ? c.subLevel : 1));
        // Two materials are stocked although one is used, so the count of 1 checked later shows
        // that exactly one was spent.
        player.itemDic.Set("weaponUpgradeItemH", c.material ? 2 : 0);
        player.SetEquip(1, c.subEquipped ? subs[0] : main);
        Reopen(*popup);
        // One player serves all the cases and keeps what earlier ones paid, so the totals are
        // noted here and the checks look at the difference.
        const int gold = player.gold;
        const int stones = player.GetUpgradeStone(1);
        const int fuses = player.achievementDic.At(kFuse);

        // Order matters: the first tap chooses the main and the later ones fill the sub slots.
        Tap(*popup, main->instanceId);
        for (const auto& sub : subs) Tap(*popup, sub->instanceId);
        if (c.material) Tap(*popup, "weaponUpgradeItemH_0");
        Press(*popup, "FuseButton");

        EXPECT_EQ(State(*popup), c.clip);
        EXPECT_TRUE(popup->resultBlackBG->activeSelf());
        EXPECT_TRUE(popup->resultItem->gameObject()->activeSelf());
        EXPECT_EQ(popup->resultItem->selectedEquipmentData, main);
        ASSERT_TRUE(LoginManager::equipDic.ContainsKey(main->instanceId));
        EXPECT_EQ(main->upgradeRarity, c.after);
        // upgrade is the distance of the step from the first step of its rarity. HERO_1 gives 5 -
        // 4 = 1, while a main that has just reached HERO, LEGEND or MYTH gives 0.
        EXPECT_EQ(main->upgrade, static_cast<int>(c.after) - static_cast<int>(EquipmentData::BaseUpgradeRarity(main->rarity)));
        for (const auto& sub : subs) EXPECT_FALSE(LoginManager::equipDic.ContainsKey(sub->instanceId));
        if (c.material) {
            EXPECT_EQ(player.itemDic.At("weaponUpgradeItemH"), 1);
        }
        const auto worn = player.GetEquip(1);
        if (c.subEquipped) {
            EXPECT_EQ(worn, nullptr) << "the consumed sub left its slot";
        } else {
            ASSERT_NE(worn, nullptr);
            EXPECT_EQ(worn->instanceId, main->instanceId);
            EXPECT_EQ(worn->upgradeRarity, c.after) << "the main stays equipped, raised";
        }
        EXPECT_EQ(player.gold - gold, c.gold);
        EXPECT_EQ(player.GetUpgradeStone(1) - stones, c.weaponStones);
        EXPECT_EQ(player.achievementDic.At(kFuse), fuses + 1);
        EXPECT_TRUE(player.fuseDataDic.Empty()) << "a fuse the back end takes leaves no pending work";
        EXPECT_TRUE(player.upgradeDataDic.Empty());

        // The checks above ran right after the press, so the local fuse does not wait for clips.
        // The app now runs on before the stored item is read and fuseResult is expected to be 1,
        // the value for a fuse the back end accepted.
        app->RunSeconds(0.5);
        auto stored = OnServer(main->instanceId);
        EXPECT_EQ(stored["itemRarity"], std::to_string(static_cast<int>(main->rarity)));
        EXPECT_EQ(stored["itemUpgrade"], std::to_string(main->upgrade));
        for (const auto& sub : subs) EXPECT_TRUE(OnServer(sub->instanceId).empty()) << "consumed on the back end";
        EXPECT_EQ(popup->fuseResult, 1);

        app->RunSeconds(2.0);
        ASSERT_TRUE(popup->fuseAllResultPopup->IsOpen());
        EXPECT_TRUE(popup->fuseAllResultPopup->confirmButtonObj->activeSelf());
        ExpectReset(*popup);
        popup->fuseAllResultPopup->UIOff();
        // Slot 1 would otherwise still hold this case's main when the next case starts.
        player.SetEquip(1, nullptr);
    }
}

TEST_F(Fuse, TheButtonRefusesAnIncompleteChoiceAndAMainThatCannotRise) {
    // text is the key of the expected message. An empty subs list means that nothing is tapped at
    // all, not even the granted main.
    struct Case {
        const char* name;
        Step main;
        std::vector<Step> subs;
        const char* text;
    };
    const Case cases[] = {
        {"no main", Step::RARE, {}, "message_fuse_needMain"},
        {"RARE with one sub", Step::RARE, {Step::RARE}, "message_fuse_needSub"},
        {"HERO_1 with one sub", Step::HERO_1, {Step::HERO}, "message_fuse_needSub"},
        {"MYTH whose row leaves no sub-step", Step::MYTH, {Step::MYTH}, "message_fuse_maxRarity"},
    };
    // A reference into the store's own row, so writing to it changes what the popup reads. The
    // original number is kept to be put back after the loop.
    int& mythSteps = store->GetEquipmentRarityData(static_cast<int>(Step::MYTH))->maxUpgrade;
    const int packed = mythSteps;
    ReforgePopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row is set anew for each case: zero for the case that expects the maximum message,
        // the stored value for the others. text is a plain character pointer, so the std::string
        // is needed to compare the characters instead of the addresses.
        mythSteps = c.text == std::string("message_fuse_maxRarity") ? 0 : packed;
        const auto main = Grant("sword1", c.main);
        std::vector<std::shared_ptr<EquipmentData>> subs;
        for (const Step step : c.subs) subs.push_back(Grant("sword1", step));
        Reopen(*popup);
        if (!c.subs.empty()) Tap(*popup, main->instanceId);
        for (const auto& sub : subs) Tap(*popup, sub->instanceId);
        const std::size_t owned = LoginManager::equipDic.Count();
        // An old message could otherwise pass for the answer to this press.
        inventory->lastTextPopup.clear();
        Press(*popup, "FuseButton");
        EXPECT_EQ(inventory->lastTextPopup, MultiString::Text(c.text));
        EXPECT_FALSE(popup->fusePressed);
        EXPECT_FALSE(popup->resultBlackBG->activeSelf());
        EXPECT_EQ(LoginManager::equipDic.Count(), owned) << "nothing consumed";
        EXPECT_EQ(main->upgradeRarity, c.main);
        EXPECT_EQ(popup->selectedEquipmentDatas[0], c.subs.empty() ? nullptr : main) << "the choice stays";
    }
    mythSteps = packed;
}

TEST_F(Fuse, UntilItsResultHasPlayedAPressedFuseTakesNoFurtherPress) {
    const auto main = Grant("sword1", Step::RARE);
    const auto sub1 = Grant("sword1", Step::RARE);
    const auto sub2 = Grant("sword1", Step::RARE);
    std::vector<std::shared_ptr<EquipmentData>> low;
    // A full COMMON triple gives the fuse-all something to do. Without it, an unchanged low[0]
    // would not prove that the press was ignored.
    for (int i = 0; i < 3; ++i) low.push_back(Grant("armor1", Step::COMMON));
    ReforgePopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    Tap(*popup, main->instanceId);
    Tap(*popup, sub1->instanceId);
    Tap(*popup, sub2->instanceId);
    Press(*popup, "FuseButton");
    ASSERT_EQ(main->upgradeRarity, Step::HERO);
    // The selection still holds the consumed subs.
    ASSERT_EQ(popup->selectedEquipmentDatas[1], sub1);
    // Stops between the end of the first clip and the reset. The slots are still filled here with
    // a main already raised and subs already consumed, so a press let through would fuse them
    // again.
    app->RunSeconds(1.3);
    ASSERT_FALSE(popup->fuseAnimationOn) << "the first clip has ended";

    inventory->lastTextPopup.clear();
    Press(*popup, "FuseButton");
    Press(*popup, "AutoFuseButton");
    // Clicking the filled main slot must not clear it while the result is still playing.
    popup->reforgeSelectedObjs[0]->SelectEquipClick();
    EXPECT_EQ(main->upgradeRarity, Step::HERO) << "not raised a second time";
    EXPECT_EQ(LoginManager::player->achievementDic.At(kFuse), 1);
    EXPECT_EQ(low[0]->upgradeRarity, Step::COMMON) << "no fuse-all";
    EXPECT_EQ(popup->selectedEquipmentDatas[0], main) << "the slot kept its item";
    EXPECT_EQ(inventory->lastTextPopup, "");

    // 2.3 seconds after the press the result has played and the selection is reset. The same
    // fuse-all press that was ignored before now raises low[0], which shows that the block was
    // temporary.
    app->RunSeconds(1.0);
    ExpectReset(*popup);
    Press(*popup, "AutoFuseButton");
    EXPECT_EQ(low[0]->upgradeRarity, Step::UNCOMMON) << "after the reset the popup takes presses again";
}

TEST_F(Fuse, ARefusedFuseStaysAndReachesTheBackEndByTheUploadOrTheNextSignIn) {
    struct Case {
        const char* name;
        // With 1 the fuse call fails and the upload that follows succeeds. With 2 both fail, and
        // the change reaches the back end at the next sign-in.
        int failures;  // the fuse's call, then the upload's
    };
    const Case cases[] = {{"the upload carries it", 1}, {"the upload fails too", 2}};
    ReforgePopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto main = Grant("sword2", Step::HERO_2);
        const auto sub = Grant("sword2", Step::HERO_2, 3);
        Reopen(*popup);
        Tap(*popup, main->instanceId);
        Tap(*popup, sub->instanceId);
        // Armed after the grants and the reopening, directly before the press, so the failures hit
        // the fuse's own calls.
        client.Faults().FailNext(backend::Operation::EXECUTE_CLOUD_SCRIPT, c.failures,
                                 backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "injected"));
        Press(*popup, "FuseButton");
        app->RunSeconds(0.5);
        EXPECT_EQ(popup->fuseResult, 2);
        EXPECT_FALSE(popup->resultBlackBG->activeSelf());
        EXPECT_EQ(main->upgradeRarity, Step::LEGEND) << "the local fuse stays";
        EXPECT_FALSE(LoginManager::equipDic.ContainsKey(sub->instanceId));
        const Player& player = *LoginManager::player;
        // The pending records are expected in both cases, even where the upload got through. The
        // raised main is listed in upgradeDataDic and fuseDataDic, the consumed sub in
        // removeDataDic.
        ASSERT_TRUE(player.upgradeDataDic.ContainsKey(main->instanceId));
        EXPECT_EQ(player.upgradeDataDic.At(main->instanceId).rarity, static_cast<int>(Rarity::LEGEND));
        EXPECT_EQ(player.upgradeDataDic.At(main->instanceId).upgrade, 0);
        ASSERT_TRUE(player.fuseDataDic.ContainsKey(main->instanceId));
        EXPECT_EQ(player.fuseDataDic.At(main->instanceId).rarity, static_cast<int>(Rarity::LEGEND));
        EXPECT_TRUE(player.removeDataDic.ContainsKey(sub->instanceId));
        const bool uploaded = c.failures == 1;
        // "4" is HERO and "5" is LEGEND, so a failed upload leaves the main at its old rarity and
        // the sub still stored on the back end.
        EXPECT_EQ(OnServer(main->instanceId)["itemRarity"], uploaded ? "5" : "4");
        EXPECT_EQ(OnServer(sub->instanceId).empty(), uploaded);
        app->RunSeconds(2.5);
        ExpectReset(*popup);
        EXPECT_TRUE(popup->fuseAllResultPopup->IsOpen()) << "a refused fuse still shows its result";
        popup->fuseAllResultPopup->UIOff();

        // From here both cases must agree: the stored main is LEGEND and the sub is gone. The main
        // is looked up in equipDic again instead of through the local pointer, so the checks see
        // the inventory as it is after the sign-in.
        SignInAgain();
        auto stored = OnServer(main->instanceId);
        EXPECT_EQ(stored["itemRarity"], "5");
        EXPECT_EQ(stored["itemUpgrade"], "0");
        EXPECT_TRUE(OnServer(sub->instanceId).empty());
        ASSERT_TRUE(LoginManager::equipDic.ContainsKey(main->instanceId));
        EXPECT_EQ(LoginManager::equipDic.At(main->instanceId)->rarity, Rarity::LEGEND);
        EXPECT_FALSE(LoginManager::equipDic.ContainsKey(sub->instanceId));
    }
}

// A level the back end never took waits in the main item's pending record; a fuse sends no level,
// so the record stays, rewritten with the fused values, and the next sign-in sends the paid level.
TEST_F(Fuse, AFuseKeepsTheMainItemsPendingLevelWithTheFusedValues) {
    ReforgePopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    const auto main = Grant("sword2", Step::HERO_2, 3);
    const auto sub = Grant("sword2", Step::HERO_2);
    // A level-up whose upload failed: level 4 here, 3 on the back end.
    main->level = 4;
    // Puts the main into upgradeDataDic before the fuse, which is the state a failed level upload
    // leaves behind.
    LoginManager::player->AddUpgradeItemList(*main);
    Reopen(*popup);
    Tap(*popup, main->instanceId);
    Tap(*popup, sub->instanceId);
    Press(*popup, "FuseButton");
    app->RunSeconds(0.5);
    EXPECT_EQ(popup->fuseResult, 1);
    const Player& player = *LoginManager::player;
    // The accepted fuse must not drop this record: it is the one place that still carries level 4
    // to the back end. Its rarity and upgrade have to be the fused ones, or sending it later would
    // undo the fuse.
    ASSERT_TRUE(player.upgradeDataDic.ContainsKey(main->instanceId));
    const auto& pending = player.upgradeDataDic.At(main->instanceId);
    EXPECT_EQ(pending.rarity, static_cast<int>(Rarity::LEGEND));
    EXPECT_EQ(pending.level, 4);
    EXPECT_EQ(pending.upgrade, 0);
    // The fuse was accepted, yet the stored level is still the granted 3.
    EXPECT_EQ(OnServer(main->instanceId)["itemLevel"], "3");
    app->RunSeconds(2.5);
    popup->fuseAllResultPopup->UIOff();

    SignInAgain();
    const auto stored = OnServer(main->instanceId);
    EXPECT_EQ(stored.at("itemRarity"), "5");
    EXPECT_EQ(stored.at("itemLevel"), "4");
    ASSERT_TRUE(LoginManager::equipDic.ContainsKey(main->instanceId));
    EXPECT_EQ(LoginManager::equipDic.At(main->instanceId)->level, 4);
    EXPECT_EQ(LoginManager::equipDic.At(main->instanceId)->rarity, Rarity::LEGEND);
}

TEST_F(Fuse, TheCardTemplateDrawsAnItemAPlaceholderAndACount) {
    engine::GameObject* made = app->templates().InstantiateData("UI/ReforgeSelectedObj", nullptr, {});
    ASSERT_NE(made, nullptr);
    auto* card = made->AddComponent<ReforgeSelectedObj>();
    // badge is checked even when badgeShown is false, as its sprite is set whether or not the
    // badge object is active.
    struct Case {
        const char* name;
        Step step;
        bool material;
        const char* frame;
        const char* badge;
        bool badgeShown;
        bool levelShown;
    };
    const Case cases[] = {
        {"LEGEND at sub-step 2", Step::LEGEND_2, false, "equipment_frame_yellow", "common_box_210_03", true, true},
        {"LEGEND at sub-step 0", Step::LEGEND, false, "equipment_frame_yellow", "common_box_210_03", false, true},
        {"a HERO material", Step::HERO, true, "equipment_frame_purple", "common_box_210_02", false, false},
    };
    // One card is reused for all the rows, so SetEquipment must also switch off what the row
    // before turned on: the second row hides the badge of the first, and the material hides the
    // level.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = Own("x", "ring1", c.step, 7);
        item->material = c.material;
        card->SetEquipment(item);
        EXPECT_EQ(card->bgSprite->spriteName(), c.frame);
        EXPECT_EQ(card->upgradeBgSprite->spriteName(), c.badge);
        EXPECT_EQ(card->upgradeObj->activeSelf(), c.badgeShown);
        // The fixed "2" fits because LEGEND_2 is the one row that shows its badge.
        if (c.badgeShown) {
            EXPECT_EQ(card->upgradeLabel->text(), "2");
        }
        EXPECT_EQ(card->levelLabel->gameObject()->activeSelf(), c.levelShown);
        EXPECT_EQ(card->partIconSprite->spriteName(), "btn_icon_ring");
        EXPECT_FALSE(card->numLabel->gameObject()->activeSelf());
    }
    // The icon is fitted into a limit of 110 with its proportions kept: 120 by 60 shrinks by
    // 110/120 to 110 by 55.
    card->iconSprite->SetDimensions(120, 60);
    card->SetItem("ui_item_gold", 750);
    EXPECT_EQ(card->iconSprite->width(), 110);
    EXPECT_EQ(card->iconSprite->height(), 55);
    EXPECT_EQ(card->numLabel->text(), "750");
    EXPECT_FALSE(card->levelLabel->gameObject()->activeSelf());
    EXPECT_FALSE(card->partIconObj->activeSelf());
    // Emptying the card brings back the placeholder sprite, which is really named "null", and
    // drops the item it held.
    card->CancelEquipment();
    EXPECT_EQ(card->iconSprite->spriteName(), "null");
    EXPECT_EQ(card->selectedEquipmentData, nullptr);
    engine::GameObject::DestroyImmediate(made);
}

}  // namespace
