// The ability screen's buttons, level markers, information panel, level page and purchases.
#include "client/SoundManager.h"
#include "data/DBManager.h"
#include "data/MultiString.h"
#include "engine/Action.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "equipment/AbilityData.h"
#include "equipment/AbilityUI.h"
#include "events/AchievementData.h"
#include "events/EventAchievementData.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <fmt/format.h>

namespace {

using engine::SetText;
using engine::Show;
// Draws the strip's markers and buttons, fills the information panel, runs the level page and
// carries out purchases. A click on a button goes to SelectAbility, which places the panel and
// calls SetInfo; the panel's own button passes its row to UpgradeAbility. There the player object
// is asked to make the purchase, RefreshAfterUpgrade reloads the screen's copy of the cursor, and
// the counters, the save and the sound follow. The panel and the page compare rows with that copy,
// so it must be reloaded before either is drawn again.
constexpr int kUpgradeSound = 148;
constexpr const char* kEnabled = "common_box_102";
constexpr const char* kDisabled = "common_box_103";
constexpr engine::Color kBlue{0, 0, 1, 1};
constexpr engine::Color kFaint{1, 1, 1, 0.5f};
constexpr engine::Color kRed{1, 0, 0, 1};

template <typename T>
T* Widget(engine::GameObject* root, const char* path) {
    engine::GameObject* found = engine::FindChild(root, path);
    return found != nullptr ? found->GetComponent<T>() : nullptr;
}

void SetSprite(engine::UISprite* sprite, const std::string& name) {
    if (sprite != nullptr) sprite->SetSpriteName(name);
}

int MaxAbilityLevel() {
    const DBManager* store = DBManager::s_instance();
    return store == nullptr ? 0 : store->GetMaxAbilityLevel();
}

int Stones(const Player& player) { return player.GetItemNum("abilityStone"); }

// A purchase counted by the event and bingo counters and the achievement and main-quest counters.
void Report(Player& player, EventAchievementData::ClearCondition event, AchievementData::ClearCondition quest,
            int count) {
    // The two enums number their conditions separately, so event goes only to the event and bingo
    // counters and quest only to the other two. Swapping them would count the wrong condition.
    player.AddEventAchievement(static_cast<int>(event), count);
    player.AddBingoAchievement(static_cast<int>(event), count);
    player.AddAchievement(static_cast<int>(quest), count);
    player.AddMainQuestCount(static_cast<int>(quest), count);
}

void ReportHighest(Player& player, AchievementData::ClearCondition quest, int value) {
    player.UpdateAchievement(static_cast<int>(quest), value);
    player.UpdateMainQuestCount(static_cast<int>(quest), value);
}

void PlayUpgrade() {
    if (SoundManager::instance != nullptr) {
        SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, kUpgradeSound);
    }
}

void Save() {
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData();
}

void LobbyAbilityDots() {
    if (LobbyUI::instance == nullptr) return;
    LobbyUI::instance->CheckAbilityGreenDot();
    LobbyUI::instance->CheckAbilityRedDot();
}

}  // namespace

// ---- Level markers ----

void AbilityLevelObj::Awake() {
    levelLabel = Widget<engine::UILabel>(gameObject(), "Label");
    bgSprite = Widget<engine::UISprite>(gameObject(), "BG");
    lineSprite = Widget<engine::UISprite>(gameObject(), "Line");
}

void AbilityLevelObj::SetLevelLabel(int level) {
    const Player* player = LoginManager::player.get();
    // Compared with the player's level, not with the abilities bought: at player level 5, markers
    // 1 to 5 are lit and 6 is dark. Without a player each marker is dark.
    const bool reached = player != nullptr && player->level >= level;
    SetText(levelLabel, std::to_string(level));
    SetSprite(bgSprite, reached ? "ability_level_bg_on" : "ability_level_bg_off");
    SetSprite(lineSprite, reached ? "ability_line_s_on" : "ability_line_s_off");
}

// ---- Buttons ----

void AbilityButton::Awake() {
    button = GetComponent<engine::UIButton>();
    buttonSprite = GetComponent<engine::UISprite>();
    bgSprite = Widget<engine::UISprite>(gameObject(), "BG");
    iconSprite = Widget<engine::UISprite>(gameObject(), "Icon");
    countLabel = Widget<engine::UILabel>(gameObject(), "Count");
    selectEffect = engine::FindChild(gameObject(), "Select");
    redDot = engine::FindChild(gameObject(), "RedDot");
    greenDot = engine::FindChild(gameObject(), "GreenDot");
    lineSprite = Widget<engine::UISprite>(gameObject(), "Line");
    // Wired here and not in Init, because Init runs on the same button again after each purchase
    // and would add the action once more each time.
    if (button != nullptr) button->onClick.Add(engine::Action::Of(this, &AbilityButton::AbilityClick));
}

bool AbilityButton::Special() const { return abilityData != nullptr && abilityData->order == 0; }

bool AbilityButton::Affordable() const {
    const Player* player = LoginManager::player.get();
    return player != nullptr && abilityData != nullptr && player->level >= abilityData->level &&
           player->gold >= abilityData->upgradeGold && Stones(*player) >= abilityData->upgradeStone;
}

// Draws one of three looks: next to buy, learned or locked. It runs again on the same button as
// the cursor moves, so each look sets its own dots and sprites instead of relying on what was
// there before. A null row ends it after the count label.
void AbilityButton::Init(std::shared_ptr<AbilityData> row, int count, bool next, int index_) {
    abilityData = std::move(row);
    upgrade = count;
    if (index_ != -1) index = index_;
    SetText(countLabel, std::to_string(count));
    if (abilityData == nullptr) return;
    const bool special = Special();
    auto lockedLook = [this] {
        if (button != nullptr) button->SetNormalSprite("ability_slot_off");
        SetSprite(bgSprite, "ability_slot_off");
        SetSprite(iconSprite, abilityData->iconName == "icon_special_attack" ? std::string("icon_special_off")
                                                                             : abilityData->iconName + "_off");
        SetSprite(lineSprite, "ability_line_s_off");
    };
    // The count is tested along with next, since the cursor's row stays next after a purchase on
    // it and then has to show as learned. A special signals with the red dot, a normal ability
    // with the green one, and the other dot is hidden.
    if (count < 1 && next) {
        lockedLook();
        Show(special ? redDot : greenDot, Affordable());
        Show(special ? greenDot : redDot, false);
    } else {
        Show(redDot, false);
        Show(greenDot, false);
        if (count >= 1) {
            const char* slot = special ? "ability_slot_on_special" : "ability_slot_on";
            if (button != nullptr) button->SetNormalSprite(slot);
            SetSprite(bgSprite, slot);
            SetSprite(iconSprite, abilityData->iconName);
            SetSprite(lineSprite, "ability_line_s_on");
            // The icon lies one step above its slot, 8 over 7 here and 4 over 3 when locked, so a
            // learned button is drawn over a locked one where they overlap.
            if (bgSprite != nullptr) bgSprite->SetDepth(7);
            if (iconSprite != nullptr) iconSprite->SetDepth(8);
        } else {
            lockedLook();
            if (bgSprite != nullptr) bgSprite->SetDepth(3);
            if (iconSprite != nullptr) iconSprite->SetDepth(4);
        }
    }
    if (lineSprite == nullptr) return;
    if (abilityData->level == 1 && abilityData->order <= 1) {
        lineSprite->gameObject()->SetActive(false);
    } else if (special) {
        const auto& specials = abilityUI != nullptr ? abilityUI->abilityRareButtonList : std::vector<AbilityButton*>{};
        // On the first pass the button is not in the list yet, so index equals the list's size;
        // the place before it, index - 1, is filled either way.
        const bool before = index > 0 && static_cast<std::size_t>(index) <= specials.size();
        lineSprite->gameObject()->SetActive(before);
        if (before) {
            const float x = transform().localPosition().x;
            const float previous = specials[static_cast<std::size_t>(index) - 1]->transform().localPosition().x;
            // Special buttons on the strip are scaled by 1.5 and the line is a child of the
            // button, so its width is two thirds of the distance. With the previous special 1600
            // away the width is 1066, which covers about 1600 on the strip.
            lineSprite->SetWidth(static_cast<int>((x - previous) * 2 / 3));
        }
    } else {
        lineSprite->gameObject()->SetActive(true);
        lineSprite->SetWidth(150);
    }
}

void AbilityButton::SetRedDot() {
    if (Special()) Show(redDot, Affordable());
}

void AbilityButton::SetSelect(bool on) { Show(selectEffect, on); }

void AbilityButton::AbilityClick() {
    if (abilityUI != nullptr && abilityData != nullptr) abilityUI->SelectAbility(abilityData, this, upgrade);
}

// ---- The information panel ----

void AbilityInfoUI::Awake() {
    iconSprite = Widget<engine::UISprite>(gameObject(), "Icon");
    nameLabel = Widget<engine::UILabel>(gameObject(), "Name");
    countLabel = Widget<engine::UILabel>(gameObject(), "Count");
    optionLabel = Widget<engine::UILabel>(gameObject(), "Option");
    priceObj = engine::FindChild(gameObject(), "Price");
    priceIconSprite = Widget<engine::UISprite>(gameObject(), "Price/Icon");
    priceLabel = Widget<engine::UILabel>(gameObject(), "Price/Label");
    upgradeButton = Widget<engine::UIButton>(gameObject(), "UpgradeButton");
    upgradeButtonSprite = Widget<engine::UISprite>(gameObject(), "UpgradeButton");
    if (upgradeButton != nullptr) {
        upgradeButton->onClick.Add(engine::Action::Of(this, &AbilityInfoUI::UpgradeButtonClick));
    }
    if (auto* close = Widget<engine::UIButton>(gameObject(), "CloseButton")) {
        close->onClick.Add(engine::Action::Of(this, &AbilityInfoUI::UIOff));
    }
}

int AbilityInfoUI::CheckNextSpecialLevel(int level) const {
    const Player* player = LoginManager::player.get();
    return player != nullptr ? player->CheckNextSpecialLevel(level) : 0;
}

void AbilityInfoUI::SetInfo(std::shared_ptr<AbilityData> row, int count) {
    data = std::move(row);
    upgrade = count;
    const Player* player = LoginManager::player.get();
    if (data == nullptr || player == nullptr || abilityUI == nullptr) return;
    SetSprite(iconSprite, data->iconName);
    SetText(nameLabel, MultiString::Text(data->name));
    SetText(countLabel, fmt::format("{} / {}", count, data->maxUpgrade));
    const int option = static_cast<int>(data->upgradeOption);
    // Options 1 to 17 are the enum's values after NONE, and the number forms the text key, so
    // CRIUP reads message_abilityExplain_3. The value is cut to a whole number, 2.5 becoming 2;
    // other options leave the text empty.
    SetText(optionLabel, option >= 1 && option <= 17
                             ? MultiString::Format(MultiString::Text(fmt::format("message_abilityExplain_{}", option)),
                                                   {std::to_string(static_cast<long long>(data->upgradeValue))})
                             : std::string());
    const bool special = data->order == 0;
    const int price = special ? data->upgradeStone : data->upgradeGold;
    SetSprite(priceIconSprite, special ? "ui_item_abilitycoin" : "ui_item_gold");
    SetText(priceLabel, count == data->maxUpgrade ? std::string("-") : std::to_string(price));
    const int held = special ? Stones(*player) : player->gold;
    if (priceLabel != nullptr) priceLabel->SetColor(held < price ? kRed : engine::Color::White());

    // Shown enabled, shown disabled, or hidden with the price.
    enum class State { ENABLED, DISABLED, HIDDEN };
    State state = State::DISABLED;
    const AbilityUI& screen = *abilityUI;
    if (player->level < data->level) {
        state = State::DISABLED;
    } else if (special) {
        if (data->level <= screen.specialLevel) {
            state = State::HIDDEN;
        } else {
            state = data->level == CheckNextSpecialLevel(screen.specialLevel) ? State::ENABLED : State::DISABLED;
        }
    } else {
        // Enabled at the cursor, disabled ahead of it, hidden behind it. With the screen at level
        // 3, order 2, upgrade 0, and a high enough player level, order 2 is enabled, order 3 is
        // disabled, and order 1 is hidden because it is bought.
        const bool cursor = data->level == screen.level && data->order == screen.order;
        const bool after = data->level > screen.level || (data->level == screen.level && data->order > screen.order);
        if (cursor) {
            state = screen.upgrade == 0 ? State::ENABLED : State::HIDDEN;
        } else {
            state = after ? State::DISABLED : State::HIDDEN;
        }
    }
    const bool shown = state != State::HIDDEN;
    if (upgradeButton != nullptr) upgradeButton->gameObject()->SetActive(shown);
    Show(priceObj, shown);
    // Disabled is only a look: the button stays active and its click still reaches UpgradeAbility,
    // which answers with a toast that tells the reason. A lack of money does not disable it
    // either; it turns the price red.
    const char* sprite = state == State::ENABLED ? kEnabled : kDisabled;
    SetSprite(upgradeButtonSprite, sprite);
    if (upgradeButton != nullptr) upgradeButton->SetNormalSprite(sprite);
}

void AbilityInfoUI::SetNullData() {
    // With no row, UpgradeButtonClick does nothing until SetInfo runs again.
    data = nullptr;
    upgrade = 0;
    for (engine::UILabel* label : {nameLabel, countLabel, optionLabel, priceLabel}) SetText(label, "-");
}

void AbilityInfoUI::UpgradeButtonClick() {
    if (abilityUI != nullptr && data != nullptr) abilityUI->UpgradeAbility(data);
}

void AbilityInfoUI::UIOff() {
    if (abilityUI != nullptr && abilityUI->lastSelectButton != nullptr) abilityUI->lastSelectButton->SetSelect(false);
    gameObject()->SetActive(false);
}

// ---- Selecting ----

void AbilityUI::SelectAbility(const std::shared_ptr<AbilityData>& row, AbilityButton* button, int count) {
    if (row == nullptr || button == nullptr || abilityInfoUI == nullptr) return;
    // On the last level the panel opens to the left of the button, elsewhere to the right: a
    // button at 800 puts it at 1275, or at 525 on the last level.
    const float offset = row->level == MaxAbilityLevel() ? -275.0f : 475.0f;
    // The buttons sit under their own rows' roots: the button's x is taken in the panel's frame,
    // or the panel lands a row root's offset away, outside the strip's view.
    const engine::Transform* frame = abilityInfoUI->transform().parent();
    const engine::Vector3 at = button->transform().position();
    const float x = frame != nullptr ? frame->InverseTransformPoint(at).x : at.x;
    abilityInfoUI->transform().SetLocalPosition({x + offset, 0, 0});
    abilityInfoUI->gameObject()->SetActive(true);
    // The old highlight goes off before the new one goes on, so a button clicked twice in a row
    // ends up selected.
    if (lastSelectButton != nullptr) lastSelectButton->SetSelect(false);
    lastSelectButton = button;
    abilityInfoUI->SetInfo(row, count);
    button->SetSelect(true);
}

void AbilityUI::SelectAbility(const std::shared_ptr<AbilityData>& row, int count) {
    if (row == nullptr || abilityInfoUI == nullptr) return;
    abilityInfoUI->gameObject()->SetActive(true);
    // Orders count from 1, so -1 for no selection and 0 for a special both give null instead of an
    // index outside the list.
    auto pageButton = [this](int at) -> AbilityButton* {
        return at >= 1 && static_cast<std::size_t>(at) <= abilityButtons.size() ? abilityButtons[at - 1] : nullptr;
    };
    if (lastSelect != row->order) {
        if (AbilityButton* before = pageButton(lastSelect)) before->SetSelect(false);
    }
    lastSelect = row->order;
    abilityInfoUI->SetInfo(row, count);
    if (AbilityButton* chosen = pageButton(row->order)) {
        if (selectObj != nullptr) {
            selectObj->transform().SetLocalPosition(chosen->transform().localPosition());
            selectObj->SetActive(true);
        }
        chosen->SetSelect(true);
    }
    const Player* player = LoginManager::player.get();
    const bool cursor = row->level == level && row->order == order;
    Show(upgradeRedDot, cursor && player != nullptr && player->gold >= row->upgradeGold &&
                            Stones(*player) >= row->upgradeStone);
}

// ---- The level page ----

void AbilityUI::LevelPageUpButton() {
    if (levelPage >= MaxAbilityLevel()) {
        ShowTextPopup("message_maxLevel");
        return;
    }
    ++levelPage;
    SetPage();
}

void AbilityUI::LevelPageDownButton() {
    if (levelPage <= 1) return;
    --levelPage;
    SetPage();
}

void AbilityUI::SetPage() {
    SetText(levelPageLabel, std::to_string(levelPage));
    Show(levelYellowDot, levelPage < level);
    Show(pageUpButton, levelPage < MaxAbilityLevel());
    Show(pageDownButton, levelPage > 1);
    const DBManager* store = DBManager::s_instance();
    const auto rows = store != nullptr ? store->GetAbility_LevelData(levelPage) : nullptr;
    if (rows != nullptr) {
        for (const auto& [rowOrder, row] : *rows) {
            if (row == nullptr || row->order < 1) continue;
            if (static_cast<std::size_t>(row->order) > abilityButtons.size()) continue;
            const bool cursor = levelPage == level && row->order == order;
            int count = 0;
            if (levelPage < level || (levelPage == level && row->order < order)) {
                count = row->maxUpgrade;
            } else if (cursor) {
                count = upgrade;
            }
            abilityButtons[static_cast<std::size_t>(row->order) - 1]->Init(row, count, cursor, -1);
        }
    }
    for (std::size_t i = 0; i < abilityButtonLines.size(); ++i) {
        if (abilityButtonLines[i] == nullptr) continue;
        const bool done = levelPage < level || (levelPage == level && static_cast<int>(i) + 1 < order);
        abilityButtonLines[i]->SetColor(done ? kBlue : kFaint);
    }
}

// ---- Buying ----

void AbilityUI::UpgradeAbility(const std::shared_ptr<AbilityData>& row) {
    Player* player = LoginManager::player.get();
    if (row == nullptr || player == nullptr) return;
    if (player->level < row->level) {
        ShowTextPopup("message_ability_needLevel");
        return;
    }
    if (row->order == 0) {
        if (row->level != CheckNextSpecialLevel(specialLevel)) {
            ShowTextPopup("message_ability_needBeforeUpgrade");
            return;
        }
        // The stones are tested first, so UpgradeSpecialAbility is not called when they fall
        // short; its own refusal gives the same toast.
        if (Stones(*player) < row->upgradeStone || !player->UpgradeSpecialAbility()) {
            ShowTextPopup("message_ability_notEnoughMoney");
            return;
        }
        RefreshAfterUpgrade();
        LobbyAbilityDots();
        // The counters go up by the row's stone price, so a special priced at 3 adds 3, where a
        // normal purchase adds 1.
        Report(*player, EventAchievementData::ClearCondition::USEABILITYBOOK,
               AchievementData::ClearCondition::USEABILITYBOOK, row->upgradeStone);
        PlayUpgrade();
        Save();
        return;
    }
    const bool cursor = row->level == level && row->order == order;
    if (cursor && upgrade < row->maxUpgrade) {
        // The lambda holds a bare this, so the screen has to be alive whenever the player object
        // calls it. UpgradeEnd refreshes the lobby's dots, which the special branch above does
        // directly.
        if (!player->UpgradeAbility([this] { UpgradeEnd(); })) {
            ShowTextPopup("message_ability_notEnoughMoney");
            return;
        }
        RefreshAfterUpgrade();
        // Init has reloaded the cursor by now. If it is still on the row, the row is shown again
        // with its new count; if it has moved on, the panel is emptied.
        if (level == row->level && order == row->order) {
            SelectAbility(row, upgrade);
        } else {
            // The panel passes row as a reference to its own data, which SetNullData clears, so
            // row must not be read after this line.
            if (abilityInfoUI != nullptr) abilityInfoUI->SetNullData();
            Show(upgradeRedDot, false);
        }
        Report(*player, EventAchievementData::ClearCondition::ABILITYUP, AchievementData::ClearCondition::ABILITYUP, 1);
        using Q = AchievementData::ClearCondition;
        // Here level and order are the new cursor, so order 2 means the first ability of this
        // level is bought. With the cursor now at level 3, order 3, the first two conditions
        // report 3 and the fourth, for the level left behind, reports 2.
        if (order >= 2) ReportHighest(*player, Q::ABILITYHIGHEST1, level);
        if (order >= 3) ReportHighest(*player, Q::ABILITYHIGHEST2, level);
        if (order >= 4) ReportHighest(*player, Q::ABILITYHIGHEST3, level);
        if (level >= 2) ReportHighest(*player, Q::ABILITYHIGHEST4, level - 1);
        // Saved after the counters have been raised, so that the save comes after everything the
        // purchase changed.
        Save();
        PlayUpgrade();
        return;
    }
    if (row->level > level || (row->level == level && row->order > order)) {
        ShowTextPopup("message_ability_needBeforeUpgrade");
    }
}

void AbilityUI::UpgradeEnd() { LobbyAbilityDots(); }

void AbilityUI::RefreshAfterUpgrade() {
    // Init comes first because it reloads the cursor and redraws the buttons, so what follows
    // works with the state after the purchase. UIOff then closes the panel, and a normal purchase
    // that leaves the cursor on its row opens it again.
    Init();
    SetStatLabel();
    if (lobbyUI != nullptr) lobbyUI->SetPlayerInfo();
    if (abilityInfoUI != nullptr) abilityInfoUI->UIOff();
    if (lastSelectButton != nullptr) Show(lastSelectButton->redDot, false);
}
