/*
 * Drives the item popup and its reset and transfer popups through their button handlers, then
 * compares the local item, the wallet, the labels and the server's copy. Level-ups and resets
 * change the item and the purse at once and upload afterwards, so a failed upload leaves the new
 * state in place with a pending record in upgradeDataDic. Transfers work the other way round: the
 * screen is blocked and nothing changes until the server has answered. Tests therefore check the
 * immediate state first, let the app run for a while and only then read the server. Wallet is set
 * after the popup is shown and before the press.
 */
#include "data/EquipmentLevelData.h"
#include "data/EquipmentRarityData.h"
#include "data/MultiString.h"
#include "engine/FindChild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "equipment/CharacterEquipObj.h"
#include "equipment/EquipmentPopup.h"
#include "equipment/InvenItemInfoObj.h"
#include "equipment/ItemOptionObj.h"
#include "equipment/ResetCheckPopup.h"
#include "equipment/TransferCheckPopup.h"
#include "equipment/TransferItemObj.h"
#include "equipment/TransferPopup.h"
#include "events/EventAchievementData.h"
#include "lobby/GetItemPopup.h"
#include "tests/equipment/InventoryFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using inventorytest::Step;

// Base of the suites in this namespace. It opens the inventory once and gives access to the
// labels, the purse and the tutorial state.
class Popup : public inventorytest::ServerInventory {
protected:
    // The inventory open with the popup showing an item, as a list cell opens it.
    EquipmentPopup* Show(const std::shared_ptr<EquipmentData>& item, bool equipped = false) {
        // Opened on first use only; later calls put another item into the same popup, so pointers
        // to it and to its child popups stay usable within a test.
        if (inventory == nullptr) inventory = Open();
        if (inventory == nullptr) return nullptr;
        inventory->EquipmentPopupOn(item, equipped);
        return inventory->equipmentPopup;
    }
    // A missing label gives a text no real label has, so the comparison fails readably. The
    // inventory must already be open.
    std::string Label(const char* path) const {
        const auto* label = engine::FindChildComponent<engine::UILabel>(inventory->equipmentPopup->gameObject(), path);
        return label != nullptr ? label->text() : "<none>";
    }
    engine::Color LabelColour(const char* path) const {
        return engine::FindChildComponent<engine::UILabel>(inventory->equipmentPopup->gameObject(), path)->color();
    }
    // Leaves exactly the given amounts. The two-argument GetUpgradeStone adds to the balance, so
    // the difference is passed: holding 3 and asking for 100 adds 97, asking for 0 adds -3. Stones
    // are kept per slot; the tests use 1 for swords and 5 for rings.
    void Wallet(int gold, int stones, int slot = 1) {
        Player& player = *LoginManager::player;
        player.gold = gold;
        player.GetUpgradeStone(slot, stones - player.GetUpgradeStone(slot));
    }
    // Until this tutorial counts as cleared the cost labels stay white, so tests that expect the
    // red of an unaffordable price call this first.
    void ClearLevelUpTutorial() {
        LoginManager::player->tutorialClearDic.Set("unlockItemUp", {3, true});
    }
    static std::string Text(const char* code) { return MultiString::Text(code); }

    // Null until the first Show, or until a test assigns the result of Open itself.
    InventoryUI* inventory = nullptr;
};

TEST_F(Popup, ARelicGainsPerLevelWhatTwoStepsHigherGains) {
    const auto relic = Own("relic", "sword3", Step::HERO, 5);
    EquipmentPopup* popup = Show(relic);
    ASSERT_NE(popup, nullptr);
    // The gain per level is read from the rarity row two steps above the relic's own, while the
    // maximum level below still comes from its own row.
    const int gain = store->GetEquipmentRarityData(static_cast<int>(Step::HERO) + 2)->atkUp;
    // Level 1 is the base value, so a level 5 relic has four gains on top of its attack.
    EXPECT_EQ(Label("Stat/Label"), " + " + std::to_string(static_cast<int>(relic->atk) + 4 * gain));
    EXPECT_EQ(popup->maxLevel, store->GetEquipmentRarityData(static_cast<int>(Step::HERO))->maxLevel);
    EXPECT_EQ(Label("Level/Label"), "5 / " + std::to_string(popup->maxLevel));
    // The row of the current level holds the price of leaving it: row 5 pays for going from 5 to
    // 6.
    EXPECT_EQ(Label("Cost/Gold"), std::to_string(store->GetEquipmentLevelData(5)->gold));
    EXPECT_TRUE(engine::FindChild(popup->gameObject(), "Item/RelicIcon")->activeSelf());
    EXPECT_TRUE(engine::FindChild(popup->gameObject(), "ResetButton")->activeSelf());
}

TEST_F(Popup, AMissingOptionClosesItsGap) {
    auto item = Own("a", "sword2", Step::MYTH);
    // A dash stands for an option the item doesn't have.
    item->option2 = "-";
    ASSERT_NE(Show(item), nullptr);
    std::vector<ItemOptionObj*> lines;
    for (engine::Transform* child : engine::FindChild(inventory->equipmentPopup->gameObject(), "OptionList/OptionRoot")->transform().Children()) {
        lines.push_back(child->gameObject()->GetComponent<ItemOptionObj>());
    }
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_FALSE(lines[1]->gameObject()->activeSelf());
    // The list is zero-based, so lines[1] is the hidden second option. The third moves up into its
    // place, one line height plus 19 below the first, instead of leaving a hole.
    EXPECT_EQ(lines[2]->transform().localPosition().y,
              lines[0]->transform().localPosition().y - static_cast<float>(lines[0]->optionLabel->height() + 19));
    // The value is cut to a whole number, and the last two arguments are the label markup that
    // opens and closes the green colour.
    EXPECT_EQ(lines[3]->optionLabel->text(),
              MultiString::Format(Text("message_itemStat"), {Text("word_atk"), std::to_string(static_cast<int>(item->option4Value)), "[00FF84]", "[-]"}));
    EXPECT_EQ(lines[4]->raritySprite->spriteName(), "equip_skill_grade_red") << "line 5 opens at MYTH";
}

TEST_F(Popup, AtTheMaximumLevelBothButtonsRefuse) {
    ClearLevelUpTutorial();
    const int max = store->GetEquipmentRarityData(static_cast<int>(Step::RARE))->maxLevel;
    EquipmentPopup* popup = Show(Own("a", "sword2", Step::RARE, max));
    ASSERT_NE(popup, nullptr);
    // Plenty of both currencies, so the refusal can only come from the level.
    Wallet(1000000, 1000);
    EXPECT_EQ(Label("Cost/Gold"), "-");
    EXPECT_EQ(Label("Cost/Stone"), "-");
    EXPECT_EQ(LabelColour("Cost/Gold"), engine::Color::White());
    for (const bool all : {false, true}) {
        // Cleared before each press, so the second button has to raise the message itself.
        inventory->lastTextPopup.clear();
        if (all) popup->UpgradeAllButtonClick();
        else popup->UpgradeButtonClick();
        EXPECT_EQ(inventory->lastTextPopup, Text("message_alreadyMaxLevel"));
        EXPECT_FALSE(popup->upgradeOn);
    }
    EXPECT_EQ(popup->equipData->level, max);
}

// The free level-up of the tutorial refuses an item at its maximum level as a paid one does; an
// item past level 1 below the maximum is left alone.
TEST_F(Popup, DuringTheLevelUpTutorialTheMaximumLevelIsRefusedFirst) {
    const int max = store->GetEquipmentRarityData(static_cast<int>(Step::RARE))->maxLevel;
    struct Case {
        const char* name;
        int level;
        const char* message;  // "" for none
    };
    const Case cases[] = {{"at the maximum", max, "message_alreadyMaxLevel"}, {"past level 1", 3, ""}};
    // A static flag that outlives the fixture, so it is switched off again at the end for the
    // tests that follow.
    LoginManager::tutorialOn = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EquipmentPopup* popup = Show(Own(c.name, "sword2", Step::RARE, c.level));
        ASSERT_NE(popup, nullptr);
        inventory->lastTextPopup.clear();
        popup->UpgradeButtonClick();
        EXPECT_EQ(inventory->lastTextPopup, *c.message != '\0' ? Text(c.message) : "");
        EXPECT_FALSE(popup->upgradeOn);
        EXPECT_EQ(popup->equipData->level, c.level);
    }
    LoginManager::tutorialOn = false;
}

TEST_F(Popup, OneLevelUpPaysUploadsAndReleasesTheLock) {
    ClearLevelUpTutorial();
    const auto item = Grant("sword2", Step::RARE, 3);
    EquipmentPopup* popup = Show(item);
    ASSERT_NE(popup, nullptr);
    const auto cost = store->GetEquipmentLevelData(3);
    // Exactly the stones and five gold more than the price, so both the payment and the remainder
    // can be checked.
    Wallet(cost->gold + 5, cost->stone);
    popup->UpgradeButtonClick();
    // upgradeOn is the lock held from the press until the upload's answer; a press in between is
    // ignored.
    EXPECT_TRUE(popup->upgradeOn);
    popup->UpgradeButtonClick();
    EXPECT_EQ(item->level, 4) << "a second press while the upload runs does nothing";
    EXPECT_EQ(LoginManager::player->gold, 5);
    EXPECT_EQ(LoginManager::player->GetUpgradeStone(1), 0);
    // The pending record is written at the press, not after the answer, so that an upload that
    // gets lost can be repeated.
    EXPECT_TRUE(LoginManager::player->upgradeDataDic.ContainsKey(item->instanceId));
    app->RunSeconds(0.5);
    EXPECT_FALSE(popup->upgradeOn);
    EXPECT_EQ(OnServer(item->instanceId)["itemLevel"], "4");
    EXPECT_EQ(Label("Level/Label"), "4 / " + std::to_string(popup->maxLevel));
    // The label now shows the price of going from 4 to 5, which the remaining gold doesn't cover.
    EXPECT_EQ(LabelColour("Cost/Gold"), (engine::Color{1, 0, 0, 1})) << "5 gold left";
}

TEST_F(Popup, AFailedUploadReleasesTheLockAndKeepsTheRetry) {
    ClearLevelUpTutorial();
    const auto item = Grant("sword2", Step::RARE, 3);
    EquipmentPopup* popup = Show(item);
    ASSERT_NE(popup, nullptr);
    Wallet(100000, 100);
    // Has to be set before the press, since it applies to the next script called.
    FailNextScript();
    popup->UpgradeButtonClick();
    app->RunSeconds(0.5);
    EXPECT_FALSE(popup->upgradeOn);
    EXPECT_EQ(item->level, 4);
    EXPECT_TRUE(LoginManager::player->upgradeDataDic.ContainsKey(item->instanceId));
    EXPECT_EQ(OnServer(item->instanceId)["itemLevel"], "3");
    popup->UpgradeButtonClick();
    app->RunSeconds(0.5);
    // The upload carries the level itself and not a step, so the server goes from 3 straight to 5
    // and the failed level-up is made good.
    EXPECT_EQ(OnServer(item->instanceId)["itemLevel"], "5");
}

TEST_F(Popup, TheLevelUpTutorialLevelsForFreeOnlyFromLevelOne) {
    const auto item = Grant("sword2", Step::RARE, 1);
    EquipmentPopup* popup = Show(item);
    ASSERT_NE(popup, nullptr);
    // An empty purse proves that the tutorial's level-up costs nothing.
    Wallet(0, 0);
    LoginManager::tutorialOn = true;
    LoginManager::player->eventUid = 1;
    popup->UpgradeButtonClick();
    EXPECT_EQ(item->level, 2);
    EXPECT_EQ(LoginManager::player->gold, 0);
    EXPECT_EQ(LabelColour("Cost/Gold"), engine::Color::White()) << "costs stay white before the tutorial is cleared";
    EXPECT_EQ(LoginManager::player->GetEventAchievementCount(static_cast<int>(EventAchievementData::ClearCondition::EQUIPMENTUPGRADE)), 1);
    app->RunSeconds(0.5);
    EXPECT_EQ(OnServer(item->instanceId)["itemLevel"], "2");

    // Filled up so that the press can't be refused for lack of money: it is the level above 1 that
    // stops it.
    Wallet(100000, 100);
    popup->UpgradeButtonClick();
    EXPECT_EQ(item->level, 2) << "a tutorial press past level 1 does nothing";
    EXPECT_EQ(LoginManager::player->gold, 100000);
    EXPECT_FALSE(popup->upgradeOn);
    LoginManager::tutorialOn = false;
}

TEST_F(Popup, LevelUpAllGoesAsFarAsBothPurseAndStonesReach) {
    ClearLevelUpTutorial();
    const auto item = Grant("sword2", Step::RARE, 1);
    EquipmentPopup* popup = Show(item);
    ASSERT_NE(popup, nullptr);
    // Gold for three level-ups but stones for two: the item goes from 1 to 3 and stops there,
    // leaving the gold of the third.
    const int gold3 = store->GetEquipmentLevelData(1)->gold + store->GetEquipmentLevelData(2)->gold + store->GetEquipmentLevelData(3)->gold;
    const int stones2 = store->GetEquipmentLevelData(1)->stone + store->GetEquipmentLevelData(2)->stone;
    Wallet(gold3, stones2);
    LoginManager::player->eventUid = 1;
    popup->UpgradeAllButtonClick();
    EXPECT_EQ(item->level, 3);
    EXPECT_EQ(LoginManager::player->GetUpgradeStone(1), 0);
    EXPECT_EQ(LoginManager::player->gold, store->GetEquipmentLevelData(3)->gold);
    // The event counts levels gained and not presses, so a single press adds 2 here.
    EXPECT_EQ(LoginManager::player->GetEventAchievementCount(static_cast<int>(EventAchievementData::ClearCondition::EQUIPMENTUPGRADE)), 2);
    // Unlike the single level-up, this one doesn't leave the lock set after the press.
    EXPECT_FALSE(popup->upgradeOn);
    app->RunSeconds(0.5);
    // Both levels travel in one upload that carries the final level.
    EXPECT_EQ(ScriptCalls("itemCustomDataUpdate_type"), 1);
    EXPECT_EQ(OnServer(item->instanceId)["itemLevel"], "3");

    struct Case {
        const char* name;
        int gold;
        int stones;
        const char* message;
    };
    // When gold and stones are both short, the message about gold is the one shown.
    for (const Case& c : {Case{"gold short", 0, 100, "message_notEnough_gold"}, Case{"both short", 0, 0, "message_notEnough_gold"},
                          Case{"stones short", 100000, 0, "message_notEnough_scroll"}}) {
        SCOPED_TRACE(c.name);
        Wallet(c.gold, c.stones);
        inventory->lastTextPopup.clear();
        popup->UpgradeAllButtonClick();
        EXPECT_EQ(item->level, 3);
        EXPECT_EQ(inventory->lastTextPopup, Text(c.message));
    }
}

TEST_F(Popup, EquippedItemsReportTheirLevel) {
    ClearLevelUpTutorial();
    // A seven-day event running through the lobby's entry.
    LoginManager::player->eventUid = 1;
    LoginManager::player->eventEndDate = LoginManager::player->eventRewardEndDate = engine::DateTime::Of(2027, 1, 10, 5);
    const auto item = Grant("sword2", Step::RARE, 6);
    EquipmentPopup* popup = Show(item);
    ASSERT_NE(popup, nullptr);
    Wallet(100000, 100);
    popup->UpgradeButtonClick();
    // This condition keeps the level reached by an equipped item rather than a number of
    // level-ups: the item starts at 6, goes to 7 unequipped without being reported, then to 8 when
    // worn.
    const int level = static_cast<int>(EventAchievementData::ClearCondition::EQUIPLEVEL);
    EXPECT_EQ(LoginManager::player->GetEventAchievementCount(level), 0) << "not equipped";
    popup->Equip();
    // The wait also ends the first level-up's upload; while that runs, the next press would be
    // ignored.
    app->RunSeconds(0.5);
    Show(item, true)->UpgradeButtonClick();
    EXPECT_EQ(LoginManager::player->GetEventAchievementCount(level), 8);
}

class Reset : public Popup {};

TEST_F(Reset, ALevelDownRefundsEveryLevelBelowAndListsBothLines) {
    const auto item = Grant("ring2", Step::RARE, 5);
    EquipmentPopup* popup = Show(item);
    ASSERT_NE(popup, nullptr);
    Wallet(0, 0, 5);
    popup->ResetButtonClick();
    ResetCheckPopup* check = popup->resetCheckPopup;
    ASSERT_TRUE(check->gameObject()->activeSelf());
    EXPECT_FALSE(check->downGrade) << "opened on the level-down tab";
    // Sums the rows below the given level, here 1 to 4, which is what raising an item from 1 to 5
    // costs.
    const auto [gold, stones] = EquipmentPopup::LevelCost(5);
    EXPECT_EQ(gold, 100 + 200 + 300 + 400);
    EXPECT_EQ(check->resetGold, gold);
    EXPECT_EQ(check->mainObj->levelLabel->text(), "1");
    check->ConfirmButtonClick();

    // The item and the purse change with the confirmation, before the upload has run; only the
    // block on the inventory waits for the answer.
    EXPECT_EQ(item->level, 1);
    EXPECT_EQ(LoginManager::player->gold, gold);
    EXPECT_EQ(LoginManager::player->GetUpgradeStone(5), stones);
    EXPECT_TRUE(inventory->blockObj->activeSelf());
    EXPECT_FALSE(check->gameObject()->activeSelf());
    GetItemPopup* refund = LobbyUI::instance->getItemPopup;
    EXPECT_EQ(refund->Title(), Text("word_levelDown"));
    // One line for the gold and one for the stones.
    EXPECT_EQ(refund->itemCount, 2);
    app->RunSeconds(3);
    EXPECT_FALSE(inventory->blockObj->activeSelf());
    EXPECT_TRUE(refund->confirmButtonObj->activeSelf());
    EXPECT_EQ(OnServer(item->instanceId)["itemLevel"], "1");
}

TEST_F(Reset, ADownGradeReturnsTheFusedMaterials) {
    struct Case {
        const char* name;
        const char* uid;
        Step step;
        int level;
        const char* material;
        int materials;
        int lines;
    };
    // A legend gives back one material per sub-step, so two for LEGEND_2. A hero gives one for the
    // first and two more for the second, so three for HERO_2. The levelled glove adds a gold and a
    // stone line to its material, which makes three lines. Each case has its own material, so the
    // counts don't add up across cases.
    for (const Case& c : {Case{"legend at sub-step 2", "ring1", Step::LEGEND_2, 1, "ringUpgradeItemL", 2, 1},
                          Case{"hero at sub-step 2", "armor1", Step::HERO_2, 1, "armorUpgradeItemH", 3, 1},
                          Case{"hero at sub-step 1, levelled", "glove1", Step::HERO_1, 3, "gloveUpgradeItemH", 1, 3}}) {
        SCOPED_TRACE(c.name);
        const auto item = Grant(c.uid, c.step, c.level);
        EquipmentPopup* popup = Show(item);
        ASSERT_NE(popup, nullptr);
        popup->ResetButtonClick();
        ResetCheckPopup* check = popup->resetCheckPopup;
        // An item at level 1 opens on the down-grade tab by itself; a levelled one opens on the
        // level-down tab and has to be switched.
        if (c.level > 1) check->DownGradeButtonClick();
        ASSERT_TRUE(check->downGrade);
        check->ConfirmButtonClick();
        EXPECT_EQ(LoginManager::player->GetItemNum(c.material), c.materials);
        EXPECT_EQ(item->upgrade, 0);
        // A down-grade takes the levels back along with the sub-steps, which is why the third case
        // also refunds gold and stones.
        EXPECT_EQ(item->level, 1);
        EXPECT_EQ(item->upgradeRarity, EquipmentData::BaseUpgradeRarity(item->rarity));
        EXPECT_EQ(LobbyUI::instance->getItemPopup->itemCount, c.lines);
        app->RunSeconds(3);
        EXPECT_EQ(OnServer(item->instanceId)["itemUpgrade"], "0");
        // Closed so that the next case doesn't begin with the previous refund on the screen.
        LobbyUI::instance->getItemPopup->UIOff();
    }
}

TEST_F(Reset, TheTabsShowWhatEachWouldDo) {
    const auto legend = Own("legend", "ring1", Step::LEGEND_2, 1);
    EquipmentPopup* popup = Show(legend);
    ASSERT_NE(popup, nullptr);
    popup->ResetButtonClick();
    ResetCheckPopup* check = popup->resetCheckPopup;
    EXPECT_TRUE(check->downGrade) << "level 1 opens on the down-grade tab";
    EXPECT_TRUE(check->able);
    EXPECT_EQ(check->mainObj->transform().localPosition().x, -80);
    EXPECT_EQ(check->upItemObj->transform().localPosition().x, 80);
    // At level 1 no gold was spent, so there is none to show as a refund.
    EXPECT_FALSE(check->goldObj->activeSelf());
    check->LevelDownButtonClick();
    EXPECT_FALSE(check->able);
    EXPECT_EQ(check->nullItemLabel->text(), Text("message_alreadyMinLevel"));

    const auto plain = Own("plain", "ring2", Step::RARE, 7);
    // Show refills the same popup, so check still points to the reset popup, now holding this
    // item.
    Show(plain)->ResetButtonClick();
    check->DownGradeButtonClick();
    EXPECT_FALSE(check->able);
    EXPECT_EQ(check->nullItemLabel->text(), Text("message_alreadyMinUpgrade"));
    check->ConfirmButtonClick();
    EXPECT_EQ(plain->level, 7) << "a tab with nothing to reset does nothing";

    // Level 1 without sub-steps leaves both tabs with nothing to do, so a message is shown
    // instead.
    Show(Own("fresh", "ring2", Step::RARE, 1))->ResetButtonClick();
    EXPECT_EQ(inventory->lastTextPopup, Text("message_equipment_notUpgrade"));
}

TEST_F(Reset, ARefusedUploadLetsTheRefundPopupClose) {
    const auto item = Grant("ring2", Step::RARE, 4);
    EquipmentPopup* popup = Show(item);
    ASSERT_NE(popup, nullptr);
    popup->ResetButtonClick();
    // Set after the popup is open and right before the confirmation, so that the reset's own
    // upload is the call that fails.
    FailNextScript();
    popup->resetCheckPopup->ConfirmButtonClick();
    app->RunSeconds(3);
    // The block has to go on a failed answer as well, or the player would be stuck behind it.
    EXPECT_FALSE(inventory->blockObj->activeSelf());
    EXPECT_TRUE(LobbyUI::instance->getItemPopup->confirmButtonObj->activeSelf());
    EXPECT_EQ(item->level, 1) << "the local change stays";
    EXPECT_TRUE(LoginManager::player->upgradeDataDic.ContainsKey(item->instanceId)) << "and is sent again at sign-in";
}

class Transfer : public Popup {};

TEST_F(Transfer, TheGrowthMovesAsThePoolsAndSubStepsAllow) {
    struct Case {
        const char* name;
        Step mainStep;
        int mainLevel;
        Step targetStep;
        int targetLevel;
        int level;
        int mainUpgrade;
        int targetUpgrade;
        int remainGold;
        int remainStone;
    };
    const int maxCommon = store->GetEquipmentRarityData(static_cast<int>(Step::COMMON))->maxLevel;
    // The higher level goes to the target, and what the target's own levels cost comes back: level
    // 3 returns rows 1 and 2, 100 + 200 gold and two stones. Sub-steps change places only within
    // one rarity, so LEGEND_3 and LEGEND_1 swap 3 and 1, while a legend and a hero keep theirs.
    // The level isn't cut to the target's maximum, as 30 on a common item shows.
    for (const Case& c : {Case{"10 onto 1", Step::RARE, 10, Step::RARE, 1, 10, 0, 0, 0, 0},
                          Case{"10 onto 3 with a remainder", Step::RARE, 10, Step::RARE, 3, 10, 0, 0, 300, 2},
                          Case{"legend 3 onto legend 1", Step::LEGEND_3, 1, Step::LEGEND_1, 1, 1, 1, 3, 0, 0},
                          Case{"different rarities", Step::LEGEND_3, 1, Step::HERO_1, 1, 1, 3, 1, 0, 0},
                          Case{"past the common maximum", Step::MYTH, 30, Step::COMMON, 1, 30, 0, 0, 0, 0}}) {
        SCOPED_TRACE(c.name);
        EquipmentData main;
        main.level = c.mainLevel;
        main.upgradeRarity = c.mainStep;
        main.rarity = RarityOf(c.mainStep);
        // The sub-step is the distance from the rarity's base step, so LEGEND_3 gives 3 and a
        // plain RARE gives 0. The same rule is applied to the target below.
        main.upgrade = static_cast<int>(c.mainStep) - static_cast<int>(EquipmentData::BaseUpgradeRarity(main.rarity));
        EquipmentData target = main;
        target.level = c.targetLevel;
        target.upgradeRarity = c.targetStep;
        target.rarity = RarityOf(c.targetStep);
        target.upgrade = static_cast<int>(c.targetStep) - static_cast<int>(EquipmentData::BaseUpgradeRarity(target.rarity));
        // Works on two plain items without an inventory or a server, so the rules can be checked
        // on their own.
        const TransferPopup::Result r = TransferPopup::Compute(main, target);
        EXPECT_EQ(r.targetLevel, c.level);
        EXPECT_EQ(r.mainUpgrade, c.mainUpgrade);
        EXPECT_EQ(r.targetUpgrade, c.targetUpgrade);
        EXPECT_EQ(r.remainGold, c.remainGold);
        EXPECT_EQ(r.remainStone, c.remainStone);
    }
    // Guards the last case: it only goes past the maximum while the sample's common limit is below
    // 30.
    EXPECT_GT(30, maxCommon);
}

TEST_F(Transfer, ThePopupsOwnTransferPutsTheTargetInTheSlot) {
    const auto source = Grant("sword2", Step::LEGEND_3, 10);
    const auto target = Grant("sword1", Step::LEGEND_1, 3);
    EquipmentPopup* popup = Show(target);
    ASSERT_NE(popup, nullptr);
    // The worn item is the source of this transfer and the one shown in the popup is the target.
    inventory->EquipItem(source);
    Wallet(0, 0);
    popup->transferCheckPopup->UIOn();
    popup->transferCheckPopup->Button2Click();
    EXPECT_TRUE(inventory->blockObj->activeSelf());
    EXPECT_EQ(target->level, 3) << "nothing changes before the server agrees";
    app->RunSeconds(3);

    EXPECT_FALSE(inventory->blockObj->activeSelf());
    EXPECT_EQ(source->level, 1);
    EXPECT_EQ(source->upgrade, 1);
    EXPECT_EQ(source->upgradeRarity, Step::LEGEND_1);
    EXPECT_EQ(target->level, 10);
    EXPECT_EQ(target->upgrade, 3);
    EXPECT_EQ(target->upgradeRarity, Step::LEGEND_3);
    EXPECT_EQ(LoginManager::player->GetEquip(1)->instanceId, target->instanceId);
    // The purse was empty, so the 300 is the refund for the target's former level 3.
    EXPECT_EQ(LoginManager::player->gold, 300);
    EXPECT_EQ(LobbyUI::instance->getItemPopup->Title(), Text("word_get"));
    // The inventory groups items by uid and step. The target's step has changed, so it must be
    // found under the new one.
    EXPECT_NE(ItemBundle::Find(inventory->rarityEquipmentDic, "sword1", Step::LEGEND_3), nullptr) << "regrouped";
    EXPECT_EQ(OnServer(source->instanceId)["itemLevel"], "1");
    EXPECT_EQ(OnServer(target->instanceId)["itemLevel"], "10");
    EXPECT_EQ(OnServer(target->instanceId)["itemUpgrade"], "3");
}

TEST_F(Transfer, ThePopupsOwnTransferOntoTheEquippedItemItselfDoesNothing) {
    const auto item = Grant("sword2", Step::RARE, 10);
    EquipmentPopup* popup = Show(item, true);
    ASSERT_NE(popup, nullptr);
    inventory->EquipItem(item);
    // Shows the item again after equipping, so the popup describes it as the worn one. Source and
    // target are then the same instance, and neither the block nor the server script may be
    // started.
    popup->SetInfo(item, true);
    popup->Transfer();
    EXPECT_FALSE(inventory->blockObj->activeSelf());
    app->RunSeconds(1);
    EXPECT_EQ(ScriptCalls("transferItem"), 0);
    EXPECT_EQ(item->level, 10);
}

TEST_F(Transfer, TheTransferPopupMovesTheGrowthAndRegroups) {
    const auto main = Grant("ring1", Step::HERO_2, 5);
    const auto target = Grant("ring2", Step::HERO, 1);
    // A sword of the same rarity, there to show that the list offers only items of the main item's
    // slot.
    Own("otherSlot", "sword2", Step::HERO, 2);
    EquipmentPopup* popup = Show(main);
    ASSERT_NE(popup, nullptr);
    Wallet(0, 0, 5);
    popup->TransferButtonClick();
    TransferPopup* transfer = inventory->transferPopup;
    ASSERT_TRUE(transfer->gameObject()->activeSelf());
    ASSERT_EQ(transfer->invenItemList.size(), 1u) << "only the other ring is offered";
    // Selecting a target fills in the preview, and the values checked next are known before
    // anything is sent.
    transfer->ItemSelect(transfer->invenItemList[0].second->itemData);
    EXPECT_EQ(transfer->targetLevel_After, 5);
    EXPECT_EQ(transfer->targetUpgrade_After, 2);
    EXPECT_EQ(transfer->remainStoneIcon->spriteName(), "ring1");
    transfer->TransferButtonClick();
    EXPECT_TRUE(inventory->blockObj->activeSelf());
    app->RunSeconds(3);

    EXPECT_FALSE(inventory->blockObj->activeSelf());
    EXPECT_FALSE(transfer->gameObject()->activeSelf());
    EXPECT_EQ(main->level, 1);
    EXPECT_EQ(main->upgrade, 0);
    EXPECT_EQ(main->upgradeRarity, Step::HERO) << "the moved sub-steps take their step along";
    EXPECT_EQ(target->level, 5);
    EXPECT_EQ(target->upgradeRarity, Step::HERO_2);
    EXPECT_NE(ItemBundle::Find(inventory->rarityEquipmentDic, "ring2", Step::HERO_2), nullptr);
    EXPECT_EQ(OnServer(target->instanceId)["itemUpgrade"], "2");
}

TEST_F(Transfer, WithoutAMainThePreviewShowsNothingToMove) {
    Grant("ring1", Step::HERO, 5);
    inventory = Open();
    ASSERT_NE(inventory, nullptr);
    inventory->ShiftButtonClick();
    TransferPopup* transfer = inventory->transferPopup;
    // Without a main item there is no slot to choose by, so even the granted ring isn't listed.
    EXPECT_TRUE(transfer->invenItemList.empty());
    EXPECT_EQ(transfer->mainLevelLabel_Before->text(), "0");
    EXPECT_EQ(transfer->targetLevelLabel_After->text(), "0");
    transfer->TransferButtonClick();
    EXPECT_FALSE(inventory->blockObj->activeSelf());

    // A kept main that was fused away counts as none.
    const auto main = Grant("ring2", Step::HERO, 4);
    // The popup remembers the main item by its id and looks it up again when opened, so an item
    // that has left equipDic in the meantime becomes null instead of being shown from old data.
    transfer->SetMainEquipment(main->instanceId);
    LoginManager::equipDic.Remove(main->instanceId);
    transfer->UIOn();
    EXPECT_EQ(transfer->mainEquipmentData, nullptr);
    EXPECT_EQ(transfer->mainLevelLabel_Before->text(), "0");
}

class Scenario : public Popup {};

// What a player does to one weapon on the embedded back end, read again by the next sign-in on a
// device without the local save: the items, levels and sub-steps, and what the slot holds.
TEST_F(Scenario, LevelResetTransferAndEquipSurviveTheNextSignIn) {
    ClearLevelUpTutorial();
    const auto weapon = Grant("sword2", Step::LEGEND_2, 4);
    const auto spare = Grant("sword1", Step::LEGEND, 1);
    EquipmentPopup* popup = Show(weapon);
    ASSERT_NE(popup, nullptr);
    Wallet(100000, 100);
    popup->UpgradeButtonClick();
    app->RunSeconds(1);
    popup->ResetButtonClick();
    // The weapon is at level 5 by now, so the popup opens on the level-down tab and the other one
    // has to be chosen.
    popup->resetCheckPopup->DownGradeButtonClick();
    popup->resetCheckPopup->ConfirmButtonClick();
    app->RunSeconds(3);
    LobbyUI::instance->getItemPopup->UIOff();
    ASSERT_EQ(weapon->level, 1);
    ASSERT_EQ(weapon->upgrade, 0);
    popup->UpgradeAllButtonClick();
    app->RunSeconds(1);
    // How far this goes depends on the purse after the refund, so the level is remembered rather
    // than written as a number. It must be above 1, or the transfer would have nothing to move.
    const int levelled = weapon->level;
    ASSERT_GT(levelled, 1);
    inventory->EquipItem(weapon);
    // Button2 moves the growth of the worn weapon onto the spare and puts the spare into the slot.
    Show(spare)->transferCheckPopup->Button2Click();
    app->RunSeconds(3);
    ASSERT_EQ(LoginManager::player->GetEquip(1)->instanceId, spare->instanceId);
    const long long gold = LoginManager::player->GetGold();
    // The level-up all's pending record of the weapon is still there for the next sign-in.
    ASSERT_TRUE(LoginManager::player->upgradeDataDic.ContainsKey(weapon->instanceId));

    SignInFromTheBackEnd();
    const auto& again = LoginManager::equipDic;
    ASSERT_TRUE(again.ContainsKey(weapon->instanceId));
    ASSERT_TRUE(again.ContainsKey(spare->instanceId));
    EXPECT_EQ(again.At(weapon->instanceId)->level, 1);
    EXPECT_EQ(again.At(weapon->instanceId)->upgrade, 0);
    EXPECT_EQ(again.At(spare->instanceId)->level, levelled);
    // The weapon had lost its sub-steps before the transfer, so the spare receives the level but
    // stays at the base step.
    EXPECT_EQ(again.At(spare->instanceId)->upgradeRarity, Step::LEGEND);
    // Fetched again because the items held from before the sign-in don't show what was loaded;
    // only their ids are used for comparing.
    const auto worn = LoginManager::player->GetEquip(1);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->instanceId, spare->instanceId);
    EXPECT_EQ(worn->level, levelled);
    EXPECT_EQ(LoginManager::player->GetGold(), gold) << "what the level-ups and the refunds left";
}

}  // namespace
