/*
 * Shows one skill book with its power and additional options, and lets the player equip it or pay
 * to open the options. SetInfo stores the book, builds the option rows on first need and leaves
 * their text and layout to SetOptions, which runs again whenever the options change. Opening
 * options spans a call to the back end: the price is taken up front, then either booked as spent
 * or refunded when the answer comes. The popup may be closed or show another book by then, so the
 * callbacks hold the book themselves and check the popup before touching it.
 */
#include "equipment/SkillEquipPopup.h"

#include "character/CharacterSkillData.h"
#include "character/CharacterSubSkillData.h"
#include "data/DBManager.h"
#include "data/MultiString.h"
#include "engine/Action.h"
#include "engine/Application.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "equipment/InventoryUI.h"
#include "equipment/ItemOptionObj.h"
#include "equipment/SkillItemData.h"
#include "equipment/SkillItemUI.h"
#include "events/AchievementData.h"
#include "events/EventAchievementData.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <fmt/format.h>

namespace {

using engine::FindChild;
using engine::FindChildComponent;

void Wire(engine::GameObject* root, const char* path, const engine::Action& action) {
    if (auto* button = FindChildComponent<engine::UIButton>(root, path)) button->onClick.Add(action);
}

// Main skills and sub skills live in separate tables, so the skill type picks the table and the
// book's rarity picks the power in the row. Without a store, a row or a known type the power is 0.
float PowerOf(const SkillItemData& book) {
    const DBManager* store = DBManager::instance;
    if (store == nullptr) return 0;
    const int rarity = static_cast<int>(book.rarity);
    if (book.skillType == SkillItemData::SkillType::MAINSKILL) {
        const auto row = store->GetCharacterSkillData(book.skillUid);
        return row != nullptr ? row->GetRarityPower(rarity) : 0;
    }
    if (book.skillType == SkillItemData::SkillType::SUBSKILL1 || book.skillType == SkillItemData::SkillType::SUBSKILL2) {
        const auto row = store->GetCharacterSubSkillData(book.skillUid);
        return row != nullptr ? row->GetRarityPower(rarity) : 0;
    }
    return 0;
}

// The message goes through the inventory screen and is dropped when the popup is not linked to
// one.
void Toast(const SkillItemUI* screen, const char* code) {
    if (screen != nullptr && screen->inventoryUI != nullptr) screen->inventoryUI->ShowTextPopup(MultiString::Text(code));
}

}  // namespace

void SkillEquipPopup::Bind() {
    if (bound) return;
    bound = true;
    engine::GameObject* root = ui = gameObject();
    iconSprite = FindChildComponent<engine::UISprite>(root, "Icon");
    iconBGSprite = FindChildComponent<engine::UISprite>(root, "IconBG");
    nameLabel = FindChildComponent<engine::UILabel>(root, "Name");
    explainLabel = FindChildComponent<engine::UILabel>(root, "Explain");
    equipmentOptionRoot = FindChild(root, "OptionRoot");
    openOptionButton = FindChildComponent<engine::UISprite>(root, "OpenOptionButton");
    openOptionGoldLabel = FindChildComponent<engine::UILabel>(root, "OpenOptionButton/Gold");
    openOptionSoulLabel = FindChildComponent<engine::UILabel>(root, "OpenOptionButton/Soul");
    equipButton = FindChild(root, "EquipButton");
    equipButtonLabel = FindChildComponent<engine::UILabel>(root, "EquipButton/Label");
    Wire(root, "CloseButton", engine::Action::Of(this, &SkillEquipPopup::CloseButtonClick));
    Wire(root, "EquipButton", engine::Action::Of(this, &SkillEquipPopup::EquipButtonClick));
    Wire(root, "OpenOptionButton", engine::Action::Of(this, &SkillEquipPopup::OptionOpenButtonClick));
}

void SkillEquipPopup::SetInfo(const std::shared_ptr<SkillItemData>& data, bool equipped) {
    Bind();
    skillItemData = data;
    equip = equipped;
    // Null is stored too, so the buttons have no book to act on, but the former texts stay drawn.
    if (data == nullptr) return;
    if (iconSprite != nullptr) iconSprite->SetSpriteName(data->iconName);
    if (nameLabel != nullptr) {
        std::string name = "(";
        name += EnumName(data->rarity);
        name += ')';
        name += data->name;
        nameLabel->SetText(name);
    }
    if (explainLabel != nullptr) {
        // The power goes into the translated text as its one argument; a power of 1.5 is passed as
        // "1.5".
        explainLabel->SetText(MultiString::Format(MultiString::Text(data->explain), {fmt::format("{}", PowerOf(*data))}));
    }
    if (equipButtonLabel != nullptr) equipButtonLabel->SetText(MultiString::Text(equip ? "word_disarm" : "word_equip"));
    engine::Application* app = engine::Application::Current();
    for (ItemOptionObj*& row : optionObjs) {
        // Rows are made once and reused for later books. A row that could not be made stays null
        // and is tried again at the next SetInfo.
        if (row != nullptr || equipmentOptionRoot == nullptr || app == nullptr || !app->templates().Contains("UI/ItemOptionObj")) continue;
        // row is a reference to the array's element, so the component added in the callback lands
        // in optionObjs directly.
        engine::GameObject* made = app->templates().InstantiateData("UI/ItemOptionObj", equipmentOptionRoot, [&row](engine::GameObject* root) {
            row = root->AddComponent<ItemOptionObj>();
        });
        if (made == nullptr || row == nullptr) continue;
        made->transform().SetLocalScale(engine::Vector3::One());
        if (engine::GameObject* mark = FindChild(made, "Rarity")) mark->SetActive(false);
    }
    // Must follow the loop above, since it fills the rows made there.
    SetOptions();
}

void SkillEquipPopup::SetOptions() {
    if (skillItemData == nullptr) return;
    const auto& options = skillItemData->skillAdditionalOptionDatas;
    // Options count as opened as soon as the book has one; the button then turns dark and shows
    // dashes in place of the prices.
    const bool opened = !options.empty();
    if (openOptionButton != nullptr) openOptionButton->SetSpriteName(opened ? "button_dark" : "button_green");
    if (openOptionGoldLabel != nullptr) openOptionGoldLabel->SetText(opened ? "-" : std::to_string(Player::SettingInt("skill_addOptionGold")));
    if (openOptionSoulLabel != nullptr) openOptionSoulLabel->SetText(opened ? "-" : std::to_string(Player::SettingInt("skill_addOptionSoul")));
    float y = -40;
    for (std::size_t i = 0; i < optionObjs.size(); ++i) {
        ItemOptionObj* row = optionObjs[i];
        if (row == nullptr) continue;
        // The text is set before the height is read below, because the label's height can depend
        // on it. Rows beyond the book's options get an empty text.
        row->Init(i < options.size() ? options[i].GetOptionString() : "", true, ItemData::Rarity::NONE);
        row->transform().SetLocalPosition({0, y, 0});
        // Stacks the rows downwards with a gap of 12: with labels 30 high they stand at -40, -82
        // and -124.
        y -= static_cast<float>((row->optionLabel != nullptr ? row->optionLabel->height() : 0) + 12);
    }
}

void SkillEquipPopup::UIOn() {
    Bind();
    gameObject()->SetActive(true);
}

void SkillEquipPopup::UIOff() {
    skillItemData.reset();
    gameObject()->SetActive(false);
}

void SkillEquipPopup::Equip() {
    // Has to come before UIOff, which drops the book.
    if (skillItemUI != nullptr && skillItemData != nullptr) skillItemUI->EquipSkillBook(skillItemData);
    UIOff();
}

void SkillEquipPopup::OptionOpenButtonClick() {
    if (skillItemData == nullptr) return;
    // A reference of its own keeps the book alive if the popup is closed or given another book
    // while the call is out.
    const std::shared_ptr<SkillItemData> book = skillItemData;
    switch (book->OptionOpen()) {
        case SkillItemData::NOT_ENOUGH_GOLD: Toast(skillItemUI, "message_notEnough_gold"); return;
        case SkillItemData::NOT_ENOUGH_SOUL: Toast(skillItemUI, "message_notEnough_soul"); return;
        case SkillItemData::ALREADY_OPENED: Toast(skillItemUI, "message_alreadyOpened"); return;
        case SkillItemData::RARITY_TOO_LOW: Toast(skillItemUI, "message_skillBook_rarityTooLow"); return;
        default: break;
    }
    // The back end keeps the options first: a roll it never stored would be lost at the next
    // sign-in after it was paid for. The price is held while the call is out, so that nothing
    // spent meanwhile can take the purse below it, and given back when the back end refuses.
    const int gold = Player::SettingInt("skill_addOptionGold");
    // Both prices are read once, so that a refund returns exactly what was taken even if the
    // settings change in between.
    const int souls = Player::SettingInt("skill_addOptionSoul");
    if (Player* player = LoginManager::player.get()) {
        player->AddGold(-gold);
        player->AddSkillSoul(-souls);
    }
    SetOptions();
    // The callbacks may run after the popup is gone; a captured this would then dangle, while the
    // handle is asked and tested first.
    const engine::Handle<SkillEquipPopup> self(this);
    // Undoes the opening: the options are cleared, which makes the book count as unopened, and
    // both prices go back. The book and the purse are restored even when the popup no longer
    // exists.
    const auto failed = [self, book, gold, souls] {
        book->skillAdditionalOptionDatas.clear();
        if (Player* player = LoginManager::player.get()) {
            player->AddGold(gold);
            player->AddSkillSoul(souls);
        }
        if (SkillEquipPopup* popup = self.Get()) {
            // Redraws just when the same book is still shown; after UIOff the field is null and
            // does not match.
            if (popup->skillItemData == book) popup->SetOptions();
            if (popup->skillItemUI != nullptr) popup->skillItemUI->SetSoulLabel();
            Toast(popup->skillItemUI, "message_checkNetwork");
        }
    };
    // Without a client no call can be made, so the refund runs at once.
    if (LoginManager::client == nullptr) {
        failed();
        return;
    }
    LoginManager::SaveSkillBookCustomData(
        *book,
        engine::Action([self, gold] {
            Player* player = LoginManager::player.get();
            if (player == nullptr) return;
            // Spent for good: through the wallet's own spending, which counts it and redraws the top bar.
            player->AddGold(gold);
            // With 1000 gold and a price of 300, the hold left 700; the line above restores 1000
            // and this spends 300 through the wallet. The souls are not given back, as their hold
            // is already the final payment.
            LoginManager::UseGold(gold);
            const int event = static_cast<int>(EventAchievementData::ClearCondition::CHANGESKILLBOOKOPTION);
            const int quest = static_cast<int>(AchievementData::ClearCondition::CHANGESKILLBOOKOPTION);
            // The two numbers come from different enumerations: event is for the event and bingo
            // counters, quest for achievements and the main quest. Both are plain ints, so the
            // compiler would not notice a swap.
            player->AddEventAchievement(event, 1);
            player->AddBingoAchievement(event, 1);
            player->AddAchievement(quest, 1);
            player->AddMainQuestCount(quest, 1);
            // Saved last, so that the spent price and the raised counters go out together.
            if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData();
            if (SkillEquipPopup* popup = self.Get(); popup != nullptr && popup->skillItemUI != nullptr) popup->skillItemUI->SetSoulLabel();
        }),
        engine::Action(failed));
}
