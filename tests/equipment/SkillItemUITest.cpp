/*
 * Drives the inventory's skill book screen and its materials tab through the handlers their
 * buttons call. Granted books sit in LoginManager::skillItemDic; the screen lays them out as
 * cells, and its popups equip them, open their options or take them apart. Server answers come in
 * while app->RunSeconds runs, so the tests look at the state both before and after that call.
 * Player, books and flags are static members of LoginManager, shared by the screen and the test.
 */
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/FindChild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIReuseGrid.h"
#include "engine/ui/UISprite.h"
#include "equipment/DisassemblePopup.h"
#include "equipment/InvenItemInfoObj.h"
#include "equipment/InvenItemUI.h"
#include "equipment/SkillEquipObj.h"
#include "equipment/SkillEquipPopup.h"
#include "equipment/SkillItemData.h"
#include "equipment/SkillItemObj.h"
#include "equipment/SkillItemUI.h"
#include "tests/equipment/InventoryFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using Rarity = ItemData::Rarity;

class SkillBooks : public inventorytest::ServerInventory {
protected:
    SkillBooks() {
        // The dictionary is static and outlives a test, so it is emptied on both sides: a book
        // left behind would change the cell counts and the order.
        LoginManager::skillItemDic.Clear();
        LoginManager::soltSkillInventory = true;
    }
    ~SkillBooks() override {
        LoginManager::skillItemDic.Clear();
        LoginManager::soltSkillInventory = false;
    }

    // Gives null when the inventory or its book screen is missing, so callers assert on the result
    // first. It also fills the inventory member, which the popup text checks read later.
    SkillItemUI* OpenBooks() {
        inventory = Open();
        if (inventory == nullptr || inventory->skillItemUI == nullptr) return nullptr;
        inventory->SkillItemButtonClick();
        return inventory->skillItemUI;
    }

    // Ids of the visible cells in reading order. Up is positive, so the key is -y and then x: a
    // cell at y -160 gets 160 and sorts after the cells above it, and equal rows sort from left to
    // right. Inactive cells are skipped, which is how an equipped book drops out.
    static std::vector<std::string> Shown(const SkillItemUI& screen) {
        std::vector<std::pair<std::pair<float, float>, std::string>> placed;
        for (const auto& [id, cell] : screen.skillItemList) {
            if (!cell->gameObject()->activeSelf()) continue;
            const auto at = cell->transform().localPosition();
            placed.push_back({{-at.y, at.x}, id});
        }
        std::sort(placed.begin(), placed.end());
        std::vector<std::string> ids;
        for (const auto& [at, id] : placed) ids.push_back(id);
        return ids;
    }

    void Wallet(int gold, int souls) {
        LoginManager::player->gold = gold;
        LoginManager::player->skillSoul = souls;
    }

    InventoryUI* inventory = nullptr;
};

TEST_F(SkillBooks, CellsFillRowsOfFiveAndTheBackgroundGrowsPastSevenHundred) {
    struct Case {
        int books;
        int height;
    };
    // 7 and 11 books take two and three rows and stay at the 700 minimum. 21 books need a fifth
    // row, and 800 comes to 160 a row.
    for (const Case& c : {Case{7, 700}, Case{11, 700}, Case{21, 800}}) {
        SCOPED_TRACE(c.books);
        // Without this the rounds would add up: the second would show 18 books and not 11.
        LoginManager::skillItemDic.Clear();
        for (int i = 0; i < c.books; ++i) GrantBook("skillsub1", Rarity::RARE);
        SkillItemUI* screen = OpenBooks();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->skillItemList.size(), static_cast<size_t>(c.books));
        EXPECT_EQ(screen->itemListGridBG->height(), c.height);
        const auto last = screen->skillItemList.back().second->transform().localPosition();
        EXPECT_EQ(last, SkillItemUI::CellPosition(c.books - 1));
        // The line above compares with CellPosition itself, so one position is also pinned by
        // number: index 6 is the second row's second cell.
        if (c.books == 7) {
            EXPECT_EQ(last, (engine::Vector3{-160, -160, 0}));
        }
        screen->UIOff();
    }
}

TEST_F(SkillBooks, BetterRaritiesFirstAndMainSkillsBeforeSubSkills) {
    // Granted out of order on purpose, so the expected order can't come from the granting. Rarity
    // decides first, putting the myth sub skill ahead of the hero main skill; main before sub only
    // settles the tie between the two heroes.
    const auto heroSub = GrantBook("skillsub1", Rarity::HERO);
    const auto rareMain = GrantBook("skillmain2", Rarity::RARE);
    const auto heroMain = GrantBook("skillmain1", Rarity::HERO);
    const auto mythSub = GrantBook("skillsub2", Rarity::MYTH);
    SkillItemUI* screen = OpenBooks();
    ASSERT_NE(screen, nullptr);
    EXPECT_THAT(Shown(*screen), ElementsAre(mythSub->instanceId, heroMain->instanceId, heroSub->instanceId, rareMain->instanceId));
    EXPECT_EQ(screen->skillItemList.front().second->invenItemInfoObj->rarityLabel->text(), "M");
}

TEST_F(SkillBooks, EquippingReplacesTheSlotsBookAndItsSlotViewTakesItOff) {
    const auto first = GrantBook("skillsub2", Rarity::RARE);
    const auto second = GrantBook("skillsub3", Rarity::HERO);
    // Slots count from 1 and skillEquipObjs from 0, so slot 3 is skillEquipObjs[2] below.
    LoginManager::player->SetSkillBook(3, first);
    SkillItemUI* screen = OpenBooks();
    ASSERT_NE(screen, nullptr);
    // The equipped book is not among the shown cells; it comes back once another takes its slot.
    EXPECT_THAT(Shown(*screen), ElementsAre(second->instanceId));
    screen->SkillObjClick(second, false);
    ASSERT_EQ(screen->skillEquipPopup->skillItemData, second);
    screen->skillEquipPopup->EquipButtonClick();
    EXPECT_EQ(LoginManager::player->GetSkillItem(3), second);
    EXPECT_THAT(Shown(*screen), ElementsAre(first->instanceId));
    EXPECT_EQ(screen->skillEquipObjs[2]->rarityLabel->text(), "H");

    // Opened from the slot view, the popup holds the equipped book, so its button reads as taking
    // off and Equip empties the slot.
    screen->skillEquipObjs[2]->EquipClick();
    EXPECT_EQ(screen->skillEquipPopup->equipButtonLabel->text(), MultiString::Text("word_disarm"));
    screen->skillEquipPopup->Equip();
    EXPECT_EQ(LoginManager::player->GetSkillItem(3), nullptr);
    EXPECT_EQ(screen->skillEquipObjs[2]->iconSprite->spriteName(), "popup_btn_close");
    EXPECT_THAT(Shown(*screen), ElementsAre(second->instanceId, first->instanceId));
}

TEST_F(SkillBooks, OptionsArePaidOnlyOnceTheBackEndKeepsThem) {
    const auto book = GrantBook("skillmain1", Rarity::HERO);
    SkillItemUI* screen = OpenBooks();
    ASSERT_NE(screen, nullptr);
    // Exactly the price, so both balances must drop to 0 when it is held.
    Wallet(5000, 10);
    screen->EquipmentPopupOn(book, false);
    SkillEquipPopup* popup = screen->skillEquipPopup;
    EXPECT_EQ(popup->openOptionGoldLabel->text(), "5000");
    popup->OptionOpenButtonClick();
    // The roll is on the book before the server has answered; a hero book gets two options.
    ASSERT_EQ(book->skillAdditionalOptionDatas.size(), 2u);
    EXPECT_EQ(LoginManager::player->gold, 0) << "the price is held while the call is out";
    EXPECT_EQ(LoginManager::player->skillSoul, 0);
    // A second book pressed meanwhile finds the purse as it will be.
    const auto other = GrantBook("skillmain1", Rarity::HERO);
    screen->EquipmentPopupOn(other, false);
    // Emptied so that the text checked next can only come from this press.
    inventory->lastTextPopup.clear();
    popup->OptionOpenButtonClick();
    EXPECT_EQ(inventory->lastTextPopup, MultiString::Text("message_notEnough_gold"));
    EXPECT_TRUE(other->skillAdditionalOptionDatas.empty());
    // The popup goes back to the first book before the answer arrives, because the price label is
    // read from it afterwards.
    screen->EquipmentPopupOn(book, false);
    app->RunSeconds(1);
    // Still 0 after the answer: the held price is the payment and is not taken a second time.
    EXPECT_EQ(LoginManager::player->gold, 0);
    EXPECT_EQ(LoginManager::player->skillSoul, 0);
    EXPECT_EQ(screen->skillSoulLabel->text(), "0");
    EXPECT_EQ(OnServer(book->instanceId)["additionalOption"], book->GetAdditionalOptionString());
    EXPECT_EQ(popup->openOptionGoldLabel->text(), "-");

    // With the purse full again, only the opened state can refuse the press, and the gold must
    // stay untouched.
    Wallet(5000, 10);
    popup->OptionOpenButtonClick();
    EXPECT_EQ(inventory->lastTextPopup, MultiString::Text("message_alreadyOpened"));
    app->RunSeconds(1);
    EXPECT_EQ(LoginManager::player->gold, 5000);
}

TEST_F(SkillBooks, AFailedOptionUploadDropsTheRollAndChargesNothing) {
    const auto book = GrantBook("skillsub1", Rarity::LEGEND);
    SkillItemUI* screen = OpenBooks();
    ASSERT_NE(screen, nullptr);
    Wallet(5000, 10);
    screen->EquipmentPopupOn(book, false);
    // Has to come before the press, since it makes the next server call fail.
    FailNextScript();
    screen->skillEquipPopup->OptionOpenButtonClick();
    app->RunSeconds(1);
    // The failure undoes both halves: the rolled options go and the held 5000 gold and 10 souls
    // come back. The label shows the price again, so the book can be tried once more.
    EXPECT_TRUE(book->skillAdditionalOptionDatas.empty());
    EXPECT_EQ(LoginManager::player->gold, 5000);
    EXPECT_EQ(LoginManager::player->skillSoul, 10);
    EXPECT_EQ(inventory->lastTextPopup, MultiString::Text("message_checkNetwork"));
    EXPECT_EQ(screen->skillEquipPopup->openOptionGoldLabel->text(), "5000");

    // The returned purse covers the price, so this refusal comes from the rarity.
    const auto common = GrantBook("skillsub1", Rarity::COMMON);
    screen->EquipmentPopupOn(common, false);
    screen->skillEquipPopup->OptionOpenButtonClick();
    EXPECT_EQ(inventory->lastTextPopup, MultiString::Text("message_skillBook_rarityTooLow"));
    app->RunSeconds(1);
    EXPECT_EQ(LoginManager::player->gold, 5000);
}

TEST_F(SkillBooks, TakingApartRemovesWhatWasSentForItsSouls) {
    const auto rare1 = GrantBook("skillsub1", Rarity::RARE);
    const auto rare2 = GrantBook("skillsub1", Rarity::RARE);
    const auto myth = GrantBook("skillmain1", Rarity::MYTH);
    const auto common = GrantBook("skillsub2", Rarity::COMMON);
    const auto kept = GrantBook("skillsub3", Rarity::HERO);
    SkillItemUI* screen = OpenBooks();
    ASSERT_NE(screen, nullptr);
    // Starting from zero makes the final soul balance equal to the yield.
    Wallet(0, 0);

    // The first press starts picking; the second, with nothing picked, ends it without a popup.
    screen->DisassembleButtonClick();
    screen->DisassembleButtonClick();
    EXPECT_FALSE(screen->disassemblePopup->gameObject()->activeSelf()) << "nothing picked opens nothing";
    EXPECT_FALSE(screen->disassembleOn);

    screen->DisassembleButtonClick();
    // While picking is on, a click on a book adds it to the pick and tints its cell, where it
    // would otherwise open the equip popup.
    for (const auto& book : {rare1, rare2, myth, common}) screen->SkillObjClick(book, false);
    EXPECT_EQ(screen->CellOf(myth->instanceId)->bgSprite->color(), (engine::Color{0, 1, 0, 1}));
    screen->DisassembleButtonClick();
    // The common book is picked too but adds nothing to the sum. The amounts are read from the
    // settings, so the test follows a change in them.
    const int souls = 2 * Player::SettingInt("skill_disassemble_rare") + Player::SettingInt("skill_disassemble_myth");
    ASSERT_TRUE(screen->disassemblePopup->gameObject()->activeSelf());
    EXPECT_EQ(screen->disassemblePopup->numLabel->text(), "× " + std::to_string(souls));
    screen->disassemblePopup->ConfirmButtonClick();
    EXPECT_TRUE(screen->blockObj->activeSelf()) << "input waits for the answer";
    // Picked while the call is out: the answer must remove the four books that were sent, not
    // whatever the list holds by then.
    screen->disassembleList.push_back(kept);
    app->RunSeconds(1);

    EXPECT_FALSE(screen->blockObj->activeSelf());
    EXPECT_EQ(LoginManager::player->skillSoul, souls);
    EXPECT_EQ(LoginManager::skillItemDic.Count(), 1u);
    EXPECT_TRUE(LoginManager::skillItemDic.ContainsKey(kept->instanceId)) << "a book picked after the sending stays";
    EXPECT_THAT(Shown(*screen), ElementsAre(kept->instanceId));
    EXPECT_TRUE(screen->disassembleList.empty());
    // A book worth no souls is still removed on the server.
    EXPECT_TRUE(OnServer(common->instanceId).empty());
}

TEST_F(SkillBooks, AFailedTakingApartKeepsBooksAndPick) {
    const auto book = GrantBook("skillsub1", Rarity::RARE);
    SkillItemUI* screen = OpenBooks();
    ASSERT_NE(screen, nullptr);
    screen->DisassembleButtonClick();
    screen->SkillObjClick(book, false);
    screen->DisassembleButtonClick();
    FailNextScript();
    screen->disassemblePopup->ConfirmButtonClick();
    app->RunSeconds(1);
    // The block must lift on failure as well, or the screen would stay closed to input. The pick
    // survives, so the player can confirm again without choosing anew.
    EXPECT_FALSE(screen->blockObj->activeSelf());
    EXPECT_TRUE(LoginManager::skillItemDic.ContainsKey(book->instanceId));
    EXPECT_EQ(screen->disassembleList.size(), 1u);
    EXPECT_EQ(LoginManager::player->skillSoul, 0);
}

class Materials : public inventorytest::SampleInventory {};

TEST_F(Materials, TheTabListsHeldMaterialsAndConsumablesWithTheirCounts) {
    Player& player = *LoginManager::player;
    player.AddItem("scroll", 4);
    player.AddItem("staminaPotion", 2);
    player.AddItem("jewelx", 1);
    player.AddItem("101", 3);
    // Added and taken away again, the item stays listed with a count of 0.
    player.AddItem("soul", 1);
    player.AddItem("soul", -1);
    InventoryUI* inventory = Open();
    ASSERT_NE(inventory, nullptr);
    inventory->InvenItemClick();
    InvenItemUI* tab = inventory->invenItemUI;
    ASSERT_TRUE(tab->IsOpen());
    // Reads the grid's records at the moment of the call, as "uid count", so one lambda serves for
    // all three checks.
    const auto listed = [tab] {
        std::vector<std::string> entries;
        for (const auto& record : tab->itemListReuseGrid->items()) {
            const auto* cell = dynamic_cast<const InvenItemCell*>(record.get());
            entries.push_back(cell->item->uid + " " + std::to_string(cell->num));
        }
        return entries;
    };
    EXPECT_THAT(listed(), ElementsAre("scroll 4", "staminaPotion 2", "soul 0"));
    tab->UIOff();
    // Reopening the tab must show the new count of 5 in place of the 4 from the first opening.
    player.AddItem("scroll", 1);
    inventory->InvenItemClick();
    EXPECT_THAT(listed(), ElementsAre("scroll 5", "staminaPotion 2", "soul 0"));
    // Item 101 is absent after both openings and appears with this call, between the potion and
    // the soul.
    tab->RefreshItem();
    EXPECT_THAT(listed(), ElementsAre("scroll 5", "staminaPotion 2", "101 3", "soul 0"));
}

}  // namespace
