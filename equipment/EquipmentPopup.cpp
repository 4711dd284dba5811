/*
 * Shows one equipment item in detail and lets the player equip it or raise its level. SetInfo
 * draws the item and also derives equipLevel and maxLevel, which both upgrade handlers use for
 * their cost and limit checks, so it has to run before them. A successful upgrade changes the
 * shared item and goes through AfterLevelUp, which uploads, saves and calls SetInfo again. The
 * upgradeOn flag keeps a second upgrade from starting while one is in progress. Closing the popup
 * drops the item, which is why the handlers check for null first.
 */
#include "equipment/EquipmentPopup.h"

#include "buffs/EquipmentBuffData.h"
#include "buffs/StageBuffData.h"
#include "data/DBManager.h"
#include "data/EquipmentLevelData.h"
#include "data/EquipmentRarityData.h"
#include "data/MultiString.h"
#include "engine/Action.h"
#include "engine/Application.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/anim/TweenPosition.h"
#include "engine/anim/TweenScale.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "equipment/InventoryUI.h"
#include "equipment/ItemOptionObj.h"
#include "events/AchievementData.h"
#include "events/EventAchievementData.h"
#include "lobby/GetItemListObj.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "profile/Player.h"

#include <fmt/format.h>

namespace {

using engine::FindChild;
using engine::FindChildComponent;

// A path with no button under it is skipped, so a layout may leave buttons out.
void Wire(engine::GameObject* root, const char* path, const engine::Action& action) {
    if (auto* button = FindChildComponent<engine::UIButton>(root, path)) button->onClick.Add(action);
}

struct RarityStyle {
    const char* frame;
    const char* title;
    const char* word;
    const char* badge;
};

RarityStyle StyleOf(ItemData::Rarity rarity) {
    switch (rarity) {
        case ItemData::Rarity::UNCOMMON: return {"equipment_frame_green", "equipment_title_green", "word_rarity_uncommon", ""};
        case ItemData::Rarity::RARE: return {"equipment_frame_blue", "equipment_title_blue", "word_rarity_rare", ""};
        case ItemData::Rarity::HERO: return {"equipment_frame_purple", "equipment_title_purple", "word_rarity_hero", "common_box_210_02"};
        case ItemData::Rarity::LEGEND: return {"equipment_frame_yellow", "equipment_title_yellow", "word_rarity_legend", "common_box_210_03"};
        case ItemData::Rarity::MYTH: return {"equipment_frame_red", "equipment_title_red", "word_rarity_myth", "common_box_210_04"};
        default: return {"equipment_frame_brown", "equipment_title_brown", "word_rarity_common", ""};
    }
}

// Decides which single stat the popup shows: these slots show attack, the others show health.
// SetInfo uses the same answer for the base value, the gain per level and the icon, so the three
// always agree.
bool AttackSlot(EquipmentData::EquipmentType type) {
    return type == EquipmentData::EquipmentType::WEAPON || type == EquipmentData::EquipmentType::GLOVE ||
           type == EquipmentData::EquipmentType::RING;
}

// Null when the database is not loaded; callers then fall back to a zero gain or a zero maximum
// level.
std::shared_ptr<EquipmentRarityData> RarityRow(int step) {
    return DBManager::instance != nullptr ? DBManager::instance->GetEquipmentRarityData(step) : nullptr;
}

std::shared_ptr<EquipmentLevelData> LevelRow(int level) {
    return DBManager::instance != nullptr ? DBManager::instance->GetEquipmentLevelData(level) : nullptr;
}

void SetText(engine::UILabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

void SetSprite(engine::UISprite* sprite, const std::string& name) {
    if (sprite != nullptr) sprite->SetSpriteName(name);
}

// Plain decimal notation: no exponent, no trailing zeros.
std::string Plain(float value) {
    // Four decimals are always written, so there is always a point that stops the zero stripping
    // before it reaches the whole part: 100.0000 becomes "100." and then "100", while 12.5000
    // becomes "12.5".
    std::string text = fmt::format("{:.4f}", value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// A profile without an entry for this tutorial counts as not cleared.
bool LevelUpTutorialCleared(const Player& player) {
    const Player::TutorialClear* entry = player.tutorialClearDic.Find("unlockItemUp");
    return entry != nullptr && entry->clear;
}

}  // namespace

// Looks up the widgets once and wires the buttons. It is called from each entry point that may
// come first, and the flag keeps the handlers from being added twice. Later code tests the
// pointers before use, as a lookup may find nothing.
void EquipmentPopup::Bind() {
    if (bound) return;
    bound = true;
    engine::GameObject* root = gameObject();
    upgradeButton = FindChild(root, "UpgradeButton");
    upgradeAllButton = FindChild(root, "UpgradeAllButton");
    resetButton = FindChild(root, "ResetButton");
    titleSprite = FindChildComponent<engine::UISprite>(root, "Title");
    rarityLabel = FindChildComponent<engine::UILabel>(root, "Title/Label");
    nameLabel = FindChildComponent<engine::UILabel>(root, "Name");
    frameSprite = FindChildComponent<engine::UISprite>(root, "Item/Frame");
    iconSprite = FindChildComponent<engine::UISprite>(root, "Item/Icon");
    partSprite = FindChildComponent<engine::UISprite>(root, "Item/Part");
    upgradeObj = FindChild(root, "Item/Upgrade");
    upgradeBgSprite = FindChildComponent<engine::UISprite>(upgradeObj, "BG");
    upgradeLabel = FindChildComponent<engine::UILabel>(upgradeObj, "Label");
    relicObjs = {FindChild(root, "Item/RelicIcon"), FindChild(root, "Item/RelicBanner"), FindChild(root, "Item/RelicEffect")};
    statSprite = FindChildComponent<engine::UISprite>(root, "Stat/Icon");
    statLabel = FindChildComponent<engine::UILabel>(root, "Stat/Label");
    levelLabel = FindChildComponent<engine::UILabel>(root, "Level/Label");
    goldLabel = FindChildComponent<engine::UILabel>(root, "Cost/Gold");
    stoneLabel = FindChildComponent<engine::UILabel>(root, "Cost/Stone");
    stoneSprite = FindChildComponent<engine::UISprite>(root, "Cost/StoneIcon");
    equipButtonLabel = FindChildComponent<engine::UILabel>(root, "EquipButton/Label");
    equipmentOptionRoot = FindChild(root, "OptionList/OptionRoot");
    optionCollider = FindChild(root, "OptionList/OptionCollider");
    if (optionCollider != nullptr) optionColliderSprite = optionCollider->GetComponent<engine::UISprite>();
    // Both upgrade handlers replay these together, so the stat and the level move and scale at the
    // same moment.
    levelUpTweens = {FindChildComponent<engine::TweenPosition>(root, "Stat"), FindChildComponent<engine::TweenScale>(root, "Stat"),
                     FindChildComponent<engine::TweenPosition>(root, "Level"), FindChildComponent<engine::TweenScale>(root, "Level")};
    if (auto* caption = FindChildComponent<engine::UILabel>(root, "Level/Caption")) caption->SetText(MultiString::Text("word_level") + " :");
    Wire(root, "CloseButton", engine::Action::Of(this, &EquipmentPopup::CloseButtonClick));
    Wire(root, "EquipButton", engine::Action::Of(this, &EquipmentPopup::EquipButtonClick));
    Wire(root, "UpgradeButton", engine::Action::Of(this, &EquipmentPopup::UpgradeButtonClick));
    Wire(root, "UpgradeAllButton", engine::Action::Of(this, &EquipmentPopup::UpgradeAllButtonClick));
    Wire(root, "ResetButton", engine::Action::Of(this, &EquipmentPopup::ResetButtonClick));
    Wire(root, "TransferButton", engine::Action::Of(this, &EquipmentPopup::TransferButtonClick));
}

// Fills the popup from the item and recomputes the level, the limit and the cost. A null item is
// stored but leaves the old drawing in place. AfterLevelUp calls this again, which is what moves
// equipLevel on after a single upgrade.
void EquipmentPopup::SetInfo(const std::shared_ptr<EquipmentData>& item, bool equipped) {
    Bind();
    equipData = item;
    equip = equipped;
    if (item == nullptr) return;
    const EquipmentData& shown = *item;
    const RarityStyle style = StyleOf(shown.rarity);
    SetSprite(frameSprite, style.frame);
    SetSprite(iconSprite, shown.iconName);
    SetSprite(titleSprite, style.title);
    SetText(rarityLabel, MultiString::Text(style.word));
    SetText(nameLabel, MultiString::Text(shown.name));
    // Levels below 2 all count as 1, so the gain below is never multiplied by a negative number
    // and the cost lookup starts at level 1.
    equipLevel = shown.level < 2 ? 1 : shown.level;

    const int step = static_cast<int>(shown.upgradeRarity);
    const bool attack = AttackSlot(shown.equipmentType);
    // A relic gains per level what a plain item two steps higher gains.
    const auto gainRow = RarityRow(shown.relic ? step + 2 : step);
    const float gain = gainRow == nullptr ? 0.0f : static_cast<float>(attack ? gainRow->atkUp : gainRow->hpUp);
    // The first level adds no gain. With a base of 100 and a gain of 5, an item at level 4 shows
    // 100 + 5 * 3 = 115.
    SetText(statLabel, " + " + Plain((attack ? shown.atk : shown.hp) + gain * static_cast<float>(equipLevel - 1)));
    SetSprite(statSprite, attack ? "equipment_detail_icon_effect" : "equipment_detail_icon_hp");

    // The level limit comes from the item's own step, even for a relic; only the gain is read two
    // steps higher.
    const auto rarityRow = RarityRow(step);
    maxLevel = rarityRow != nullptr ? rarityRow->maxLevel : 0;
    SetText(levelLabel, std::to_string(equipLevel) + " / " + std::to_string(maxLevel));

    // The cost row is keyed by the current level, so row 4 prices the step from 4 to 5. At the
    // limit there is no row and both costs show a dash.
    const auto cost = equipLevel < maxLevel ? LevelRow(equipLevel) : nullptr;
    SetText(goldLabel, cost != nullptr ? std::to_string(cost->gold) : "-");
    SetText(stoneLabel, cost != nullptr ? std::to_string(cost->stone) : "-");
    const int slot = static_cast<int>(shown.equipmentType);
    SetSprite(partSprite, GetItemListObj::SlotSprite(slot));
    SetSprite(stoneSprite, InventoryUI::StoneSprite(slot));
    for (engine::GameObject* relic : relicObjs) {
        if (relic != nullptr) relic->SetActive(shown.relic);
    }
    if (upgradeObj != nullptr) upgradeObj->SetActive(shown.upgrade > 0);
    if (shown.upgrade > 0) {
        SetSprite(upgradeBgSprite, style.badge);
        SetText(upgradeLabel, std::to_string(shown.upgrade));
    }

    const Player* player = LoginManager::player.get();
    // Both colours start white and are written on every call, so red left by an earlier item does
    // not carry over.
    engine::Color stoneColour = engine::Color::White();
    engine::Color goldColour = engine::Color::White();
    // Shortages are marked only once the level-up tutorial is cleared; before that the tutorial
    // upgrade can be free.
    if (cost != nullptr && player != nullptr && LevelUpTutorialCleared(*player)) {
        const engine::Color red{1, 0, 0, 1};
        if (player->GetUpgradeStone(slot) < cost->stone) stoneColour = red;
        if (player->gold < cost->gold) goldColour = red;
    }
    if (stoneLabel != nullptr) stoneLabel->SetColor(stoneColour);
    if (goldLabel != nullptr) goldLabel->SetColor(goldColour);
    SetText(equipButtonLabel, MultiString::Text(equip ? "word_disarm" : "word_equip"));
    // Reset is offered only when there is something to undo: a level above the first or an upgrade
    // count.
    if (resetButton != nullptr) resetButton->SetActive(shown.level >= 2 || shown.upgrade > 0);
    SetOptions(shown);
}

// Lays out up to five option lines from top to bottom and sizes the scroll area to fit. The line
// objects are made on first need and reused for later items, so each call has to set visibility,
// text and position again.
void EquipmentPopup::SetOptions(const EquipmentData& item) {
    engine::Application* app = engine::Application::Current();
    int y = 100;
    for (int n = 1; n <= 5; ++n) {
        // A reference to the array slot, so the assignment inside the template callback below
        // stores the new line for later calls.
        ItemOptionObj*& line = optionObjs[static_cast<std::size_t>(n - 1)];
        if (line == nullptr && equipmentOptionRoot != nullptr && app != nullptr && app->templates().Contains("UI/ItemOptionObj")) {
            engine::GameObject* made = app->templates().InstantiateData("UI/ItemOptionObj", equipmentOptionRoot, [&line](engine::GameObject* root) {
                line = root->AddComponent<ItemOptionObj>();
            });
            if (made != nullptr) made->transform().SetLocalScale(engine::Vector3::One());
        }
        if (line == nullptr) continue;
        const std::string& option = item.OptionName(n);
        // A dash marks an unused option. The line is hidden and y is left alone, so the following
        // lines close the gap.
        if (option == "-") {
            line->gameObject()->SetActive(false);
            continue;
        }
        // Option n opens at rarity value n + 1, the same rarity that is passed to Init below. For
        // example, option 2 is open from rarity value 3 upwards.
        const bool unlocked = static_cast<int>(item.rarity) > n;
        line->gameObject()->SetActive(true);
        line->Init(GetOptionString(option, static_cast<int>(item.OptionValue(n)), unlocked), unlocked,
                   static_cast<ItemData::Rarity>(n + 1));
        line->transform().SetLocalPosition({0, static_cast<float>(y), 0});
        // Uses the label's height after Init has set its text, so a taller line pushes the next
        // one further down; 19 is the gap between lines.
        y -= (line->optionLabel != nullptr ? line->optionLabel->height() : 0) + 19;
    }
    if (optionCollider != nullptr) {
        // The height is the distance used plus a margin of 10. Two visible lines with labels 40
        // high take y from 100 to 41 to -18, giving 100 + 18 + 10 = 128. The box below gets the
        // same height and is centred at -64, so its top edge sits at 0.
        if (optionColliderSprite != nullptr) optionColliderSprite->SetHeight(100 - y + 10);
        if (auto* box = optionCollider->GetComponent<engine::UIBoxCollider>()) {
            box->size = {900, static_cast<float>(110 - y), 0};
            box->center = {0, -static_cast<float>(110 - y) / 2, 0};
        }
    }
}

// Turns an option's kind and value into display text. For the two buff kinds the value is a row
// id, for stats it is the amount, and for "control" it is part of the text key, so 3 reads
// "message_controlOption3". A missing row leaves the name or explanation blank, and an unknown
// kind gives an empty string.
std::string EquipmentPopup::GetOptionString(const std::string& option, int value, bool unlocked) {
    // Colour markup for the label. An open option is wrapped in it, while a locked one gets empty
    // strings and keeps the label's own colour.
    const std::string open = unlocked ? "[00FF84]" : "";
    const std::string close = unlocked ? "[-]" : "";
    const DBManager* store = DBManager::instance;
    const std::string number = std::to_string(value);
    if (option == "buff") {
        const auto row = store != nullptr ? store->GetStageBuffData(value) : nullptr;
        return MultiString::Format(MultiString::Text("message_itemBuff"), {row != nullptr ? MultiString::Text(row->name) : ""});
    }
    if (option == "equipBuff") {
        const auto row = store != nullptr ? store->GetEquipmentBuffData(value) : nullptr;
        return open + (row != nullptr ? MultiString::Text(row->explain) : "") + close;
    }
    const auto stat = [&](const char* format, const char* word) {
        // The markup is passed as separate arguments after the word and the number, so each
        // translated format decides which part is coloured.
        return MultiString::Format(MultiString::Text(format), {MultiString::Text(word), number, open, close});
    };
    if (option == "stat_atk") return stat("message_itemStat", "word_atk");
    if (option == "stat_hp") return stat("message_itemStat", "word_hp");
    if (option == "stat_critical") return stat("message_itemStatAdd", "word_critical");
    if (option == "stat_dodge") return stat("message_itemStatAdd", "word_dodge");
    if (option == "control") return MultiString::Text("message_controlOption" + number);
    return "";
}

// Registers the close handler with the lobby's escape list. UIOff removes it with an action built
// from the same object and method, so the two have to be changed together.
void EquipmentPopup::UIOn() {
    Bind();
    resetGold = 0;
    gameObject()->SetActive(true);
    if (LobbyUI::instance != nullptr) LobbyUI::instance->AddEscActionList(engine::Action::Of(this, &EquipmentPopup::UIOff));
}

void EquipmentPopup::UIOff() {
    // Releases the popup's hold on the item; button handlers that run after this find null and do
    // nothing.
    equipData.reset();
    gameObject()->SetActive(false);
    if (LobbyUI::instance != nullptr) LobbyUI::instance->RemoveEscActionList(engine::Action::Of(this, &EquipmentPopup::UIOff));
}

void EquipmentPopup::Equip() {
    // A copy of the pointer keeps the item alive for the whole call, whatever happens to equipData
    // meanwhile.
    const auto item = equipData;
    if (inventoryUI != nullptr && item != nullptr) inventoryUI->EquipItem(item);
    UIOff();
}

void EquipmentPopup::SetUpgradeButtonsShown(bool shown) {
    // May be called before the popup was ever shown, so the buttons have to be looked up first.
    Bind();
    if (upgradeButton != nullptr) upgradeButton->SetActive(shown);
    if (upgradeAllButton != nullptr) upgradeAllButton->SetActive(shown);
}

void EquipmentPopup::Toast(const std::string& code) const {
    if (inventoryUI != nullptr) inventoryUI->ShowTextPopup(MultiString::Text(code));
}

// Counts one upgrade towards events, bingo, achievements and main quests. The first two share one
// condition enum and the last two another, so the numbers must not be swapped. Upgrading several
// levels at once calls this once per level.
void EquipmentPopup::ReportUpgrade() const {
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    const int event = static_cast<int>(EventAchievementData::ClearCondition::EQUIPMENTUPGRADE);
    const int quest = static_cast<int>(AchievementData::ClearCondition::EQUIPMENTUPGRADE);
    player->AddEventAchievement(event, 1);
    player->AddBingoAchievement(event, 1);
    player->AddAchievement(quest, 1);
    player->AddMainQuestCount(quest, 1);
}

// Raises the item by one level. All checks come before the lock is taken, so a refused press
// leaves nothing to release. After that the lock stays on until AfterLevelUp releases it, directly
// or through the upload's callback.
void EquipmentPopup::UpgradeButtonClick() {
    Player* player = LoginManager::player.get();
    if (upgradeOn || equipData == nullptr || player == nullptr) return;
    if (equipLevel >= maxLevel) return Toast("message_alreadyMaxLevel");
    // A lobby tutorial on an item past level 1 would pay and lock without levelling; the level-up
    // tutorial never leads there, so the press does nothing.
    if (LoginManager::tutorialOn && equipData->level > 1) return;
    // Free only while a tutorial is running and the level-up tutorial is still uncleared; the
    // shortage check and the payment are both skipped then.
    const bool free = !LevelUpTutorialCleared(*player) && LoginManager::tutorialOn;
    const int slot = static_cast<int>(equipData->equipmentType);
    const auto cost = LevelRow(equipLevel);
    // A missing cost row counts as a shortage, so a paid upgrade never goes through without a
    // price.
    const bool goldShort = cost == nullptr || player->gold < cost->gold;
    const bool stoneShort = cost == nullptr || player->GetUpgradeStone(slot) < cost->stone;
    if ((!free && (goldShort || stoneShort)) || equipLevel >= maxLevel) {
        // When both gold and stones are short, the message names gold.
        Toast(equipLevel >= maxLevel ? "message_alreadyMaxLevel" : goldShort ? "message_notEnough_gold" : "message_notEnough_scroll");
        return;
    }
    upgradeOn = true;
    for (engine::Tweener* tween : levelUpTweens) {
        if (tween == nullptr) continue;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    ReportUpgrade();
    if (!free && cost != nullptr) {
        // The price was read for the level before the raise, so payment uses that row and not the
        // next one.
        LoginManager::UseGold(cost->gold);
        player->UseUpgradeStone(slot, cost->stone);
    }
    InventoryUI::PlayEffect(169);
    equipData->LevelUp(1);
    AfterLevelUp(static_cast<int>(ServerScriptManager::CSType::upgrade));
}

// Raises the item level by level until the limit, a missing cost row or a shortage stops it.
// Effects, gold payment, upload and saves happen once for the whole run, not per level.
void EquipmentPopup::UpgradeAllButtonClick() {
    Player* player = LoginManager::player.get();
    if (upgradeOn || equipData == nullptr || player == nullptr) return;
    upgradeOn = true;
    const int slot = static_cast<int>(equipData->equipmentType);
    int goldTotal = 0;
    int steps = 0;
    std::shared_ptr<EquipmentLevelData> blocked;
    while (equipLevel < maxLevel) {
        const auto cost = LevelRow(equipLevel);
        // Gold is only added up here and paid after the loop, so the running total has to be
        // subtracted; stones are taken at each step, so the profile already holds what is left.
        // With 1000 gold and prices of 300, 400 and 500, two levels pass, 300 remains and the
        // third stops the loop.
        if (cost == nullptr || player->gold - goldTotal < cost->gold || player->GetUpgradeStone(slot) < cost->stone) {
            blocked = cost;
            break;
        }
        ReportUpgrade();
        player->UseUpgradeStone(slot, cost->stone);
        equipData->LevelUp(1);
        // Moves the loop on: both the limit check and the next price depend on this value.
        equipLevel = equipData->level;
        goldTotal += cost->gold;
        ++steps;
    }
    if (steps > 0) {
        InventoryUI::PlayEffect(169);
        for (engine::Tweener* tween : levelUpTweens) {
            if (tween == nullptr) continue;
            tween->ResetToBeginning();
            tween->PlayForward();
        }
        // Pays the collected sum before AfterLevelUp, so the save and the redrawn cost colours
        // there see the reduced gold.
        LoginManager::UseGold(goldTotal);
        AfterLevelUp(static_cast<int>(ServerScriptManager::CSType::upgradeAll));
    } else if (equipLevel >= maxLevel) {
        Toast("message_alreadyMaxLevel");
    } else if (blocked != nullptr) {
        // Reached only when no level was gained, so nothing has been spent and the profile's gold
        // can be compared directly with the price. A missing cost row shows no message.
        Toast(player->gold < blocked->gold ? "message_notEnough_gold" : "message_notEnough_scroll");
    }
    upgradeOn = false;
}

// The upload, the pending record, the saves and the redraws that follow a level gained.
void EquipmentPopup::AfterLevelUp(int csType) {
    Player* player = LoginManager::player.get();
    // Its own reference to the item, so the steps below do not depend on equipData staying set.
    const std::shared_ptr<EquipmentData> item = equipData;
    // The upload may answer after the popup is gone. The handle then gives null and the callback
    // does nothing, where a plain pointer would dangle.
    const engine::Action ready([self = engine::Handle<EquipmentPopup>(this)] {
        if (EquipmentPopup* popup = self.Get()) popup->UpgradeReady();
    });
    if (ServerScriptManager::instance != nullptr) {
        // A failed upload releases the lock too: the pending record already carries the retry.
        ServerScriptManager::instance->SaveEquipmentCustomData(static_cast<ServerScriptManager::CSType>(csType), *item, ready, ready);
    } else {
        // Without a server manager no callback will come, so the lock has to be released here or
        // further upgrades would stay blocked.
        upgradeOn = false;
    }
    // Recorded before the save below, so that the saved profile includes this pending item.
    player->AddUpgradeItemList(*item);
    if (inventoryUI != nullptr) inventoryUI->CheckEquipRarityAchievement();
    // The coalescing save writes the local file at once itself: a second write would only repeat it.
    if (LoginManager::instance != nullptr) LoginManager::instance->DelayedSavePlayerDataCheck();
    // Redraws the popup and refreshes equipLevel and maxLevel, which the next press checks
    // against.
    SetInfo(item, equip);
    if (inventoryUI != nullptr) {
        inventoryUI->RefreshUpgradeStone();
        inventoryUI->SetStatLabel();
        inventoryUI->RefreshEquipment();
    }
    const auto equipped = player->GetEquip(static_cast<int>(item->equipmentType));
    // Compares instance ids, so another item of the same kind does not count. Only levels of the
    // item actually worn feed the goals below.
    if (equipped != nullptr && equipped->instanceId == item->instanceId) {
        const int event = static_cast<int>(EventAchievementData::ClearCondition::EQUIPLEVEL);
        const int quest = static_cast<int>(AchievementData::ClearCondition::EQUIPMENTLEVELHIGHEST);
        // These calls pass the level reached, unlike ReportUpgrade, which adds one per upgrade.
        player->UpdateEventAchievement(event, item->level);
        player->UpdateBingoAchievement(event, item->level);
        player->UpdateAchievement(quest, item->level);
        player->UpdateMainQuestCount(quest, item->level);
    }
    if (inventoryUI != nullptr) inventoryUI->CheckEquipGreenDot();
}
