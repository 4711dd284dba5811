// The ability screen: the strip of every level, opening and closing, the stat labels and
// tooltips, the toasts and the dots.
#include "equipment/AbilityUI.h"

#include "client/SoundManager.h"
#include "client/TextPopup.h"
#include "data/DBManager.h"
#include "data/MultiString.h"
#include "engine/Action.h"
#include "engine/Application.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/anim/TweenPosition.h"
#include "engine/content/Templates.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "equipment/AbilityData.h"
#include "lobby/LobbyUI.h"
#include "lobby/PlayerInfoUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <algorithm>
#include <string>

namespace {

using engine::Show;
// Builds and refreshes the ability strip, opens and closes the screen, and shows its stats,
// tooltips and toasts. Awake finds the template's parts; Init then copies the purchase cursor from
// the player's profile and calls CreateAbility, which makes the buttons the first time and updates
// the same buttons on later calls. CreateAbility also sets nowUpgrade and specialIndex, which
// UIOn, ScrollX and the red dot check read, so Init has to run before the screen is opened.
constexpr float kTextPopupSeconds = 1.5f;
constexpr float kStripLimit = 62180;
constexpr int kClickSound = 1;

template <typename T>
T* Widget(engine::GameObject* root, const std::string& path) {
    // Gives null when the path is missing as well as when the object there lacks the component, so
    // callers test the result.
    engine::GameObject* found = engine::FindChild(root, path);
    return found != nullptr ? found->GetComponent<T>() : nullptr;
}

void Wire(engine::GameObject* root, const std::string& path, const engine::Action& action, bool press = false) {
    if (auto* button = Widget<engine::UIButton>(root, path)) (press ? button->onPress : button->onClick).Add(action);
}

void SetWidth(engine::UISprite* sprite, float width) {
    if (sprite != nullptr) sprite->SetWidth(static_cast<int>(width));
}

std::shared_ptr<RowDic<int, AbilityData>> LevelRows(int level) {
    const DBManager* store = DBManager::s_instance();
    return store == nullptr ? nullptr : store->GetAbility_LevelData(level);
}

bool HasSpecial(int level) {
    const auto rows = LevelRows(level);
    return rows != nullptr && rows->Find(0) != nullptr;
}

// A strip part made from its template, its component on before it wakes.
template <typename T>
T* Make(const std::string& prefab, engine::GameObject* parent) {
    // The lambda writes to this local through a reference, so InstantiateData has to call it
    // before it returns. With a null parent the result stays null, and CreateAbility skips that
    // part.
    T* made = nullptr;
    if (parent == nullptr) return made;
    engine::Application::Current()->templates().InstantiateData(
        prefab, parent, [&made](engine::GameObject* root) { made = root->AddComponent<T>(); });
    return made;
}

int MaxAbilityLevel() {
    const DBManager* store = DBManager::s_instance();
    return store == nullptr ? 0 : store->GetMaxAbilityLevel();
}

}  // namespace

void AbilityUI::Awake() {
    LobbyPanel::Awake();
    engine::GameObject* root = Root();
    abilityPanelObj = engine::FindChild(root, "Strip");
    abilityPanel = Widget<engine::UIPanel>(root, "Strip");
    abilityGridObj = engine::FindChild(root, "Strip/Grid");
    abilityRootObj = engine::FindChild(root, "Strip/Normal");
    abilityRareRootObj = engine::FindChild(root, "Strip/Special");
    getAbilityBG = Widget<engine::UISprite>(root, "Strip/GetBar");
    remainAbilityBG = Widget<engine::UISprite>(root, "Strip/RemainBar");
    remainAbilityPatternBG = Widget<engine::UISprite>(root, "Strip/RemainPattern");
    abilityDragBG = Widget<engine::UISprite>(root, "Strip/Drag");
    abilityDragCollider = Widget<engine::UIBoxCollider>(root, "Strip/Drag");
    atkObj = engine::FindChild(root, "Stats/Atk");
    hpObj = engine::FindChild(root, "Stats/Hp");
    criObj = engine::FindChild(root, "Stats/Cri");
    dodgeObj = engine::FindChild(root, "Stats/Dodge");
    atkLabel = Widget<engine::UILabel>(root, "Stats/Atk/Label");
    hpLabel = Widget<engine::UILabel>(root, "Stats/Hp/Label");
    criLabel = Widget<engine::UILabel>(root, "Stats/Cri/Label");
    dodgeLabel = Widget<engine::UILabel>(root, "Stats/Dodge/Label");
    Wire(root, "Stats/Atk", engine::Action::Of(this, &AbilityUI::PressAtkInfo), true);
    Wire(root, "Stats/Hp", engine::Action::Of(this, &AbilityUI::PressHPInfo), true);
    Wire(root, "Stats/Cri", engine::Action::Of(this, &AbilityUI::PressCriInfo), true);
    Wire(root, "Stats/Dodge", engine::Action::Of(this, &AbilityUI::PressDodgeInfo), true);
    statInfoObj = engine::FindChild(root, "Stats/StatInfo");
    statInfoSprite = Widget<engine::UISprite>(root, "Stats/StatInfo");
    statInfoLabel = Widget<engine::UILabel>(root, "Stats/StatInfo/Label");
    if (engine::GameObject* page = engine::FindChild(root, "LevelPage")) {
        // Buttons are taken by number until one is missing, so the template must number them
        // without gaps: after Button1 and Button2, a Button4 would be left out. Order n therefore
        // sits at abilityButtons[n - 1].
        for (int order = 1;; ++order) {
            engine::GameObject* slot = engine::FindChild(page, "Button" + std::to_string(order));
            if (slot == nullptr) break;
            auto* button = slot->AddComponent<AbilityButton>();
            button->abilityUI = this;
            abilityButtons.push_back(button);
            // A missing line is stored as null, so that both lists keep the same length and index.
            // Button1 pairs with Line0, Button2 with Line1.
            abilityButtonLines.push_back(Widget<engine::UISprite>(page, "Line" + std::to_string(order - 1)));
        }
        levelPageLabel = Widget<engine::UILabel>(page, "Label");
        levelYellowDot = engine::FindChild(page, "YellowDot");
        pageUpButton = engine::FindChild(page, "PageUp");
        pageDownButton = engine::FindChild(page, "PageDown");
        selectObj = engine::FindChild(page, "Select");
        upgradeRedDot = engine::FindChild(page, "UpgradeRedDot");
        Wire(page, "PageUp", engine::Action::Of(this, &AbilityUI::LevelPageUpButton));
        Wire(page, "PageDown", engine::Action::Of(this, &AbilityUI::LevelPageDownButton));
    }
    textPopupRoot = engine::FindChild(root, "TextPopupRoot");
    if (engine::GameObject* info = engine::FindChild(root, "Strip/InfoUI")) {
        abilityInfoUI = info->AddComponent<AbilityInfoUI>();
        abilityInfoUI->abilityUI = this;
    }
}

void AbilityUI::Init() {
    // Without a player the cursor fields keep their earlier values. The copy does not follow the
    // profile by itself, so a purchase runs Init again through RefreshAfterUpgrade.
    if (const Player* player = LoginManager::player.get()) {
        level = player->abilityLevel;
        order = player->abilityOrder;
        upgrade = player->abilityUpgrade;
        specialLevel = player->abilitySpecialLevel;
    }
    levelPage = level;
    CreateAbility();
}

bool AbilityUI::Learned(const AbilityData& row) const {
    if (row.order == 0) return specialLevel >= row.level;
    // Rows behind the cursor are learned, rows ahead are not, and the cursor's own row counts once
    // upgrade is above 0. With the cursor at level 3, order 2, upgrade 0, all normal rows of level
    // 2 and order 1 of level 3 are learned, while order 2 of level 3 is not.
    if (row.level != level) return row.level < level;
    return row.order < order || (row.order == order && upgrade > 0);
}

bool AbilityUI::Next(const AbilityData& row, int nextSpecial) const {
    // The upgrade count is not looked at, so the cursor's row can be learned and next at once;
    // AbilityButton::Init tests the count too and draws such a row as learned.
    if (row.order == 0) return row.level == nextSpecial;
    return row.level == level && row.order == order;
}

int AbilityUI::CheckNextSpecialLevel(int from) const {
    if (const Player* player = LoginManager::player.get()) return player->CheckNextSpecialLevel(from);
    return 0;
}

void AbilityUI::CreateAbility() {
    // Both lists empty means nothing has been built. Buttons and markers are made only on such a
    // pass; later passes walk the rows again and match them to the buttons by running position, so
    // the rows must come in the same order each time.
    const bool first = abilityButtonList.empty() && abilityRareButtonList.empty();
    const int maxLevel = MaxAbilityLevel();
    const int nextSpecial = CheckNextSpecialLevel(specialLevel);
    std::size_t normal = 0;
    std::size_t special = 0;
    int total = 0;
    nowUpgrade = 0;
    for (int i = 1; i <= maxLevel; ++i) {
        if (first) {
            if (auto* marker = Make<AbilityLevelObj>(abilityLevelPrefab, abilityGridObj)) {
                // A level takes 800 units of the strip, with its marker 100 before the end: level
                // 1 at 700, level 2 at 1500.
                marker->transform().SetLocalPosition({800.0f * i - 100, 30, 0});
                marker->transform().SetLocalScale(engine::Vector3::One());
                marker->SetLevelLabel(i);
                abilityLevelList.push_back(marker);
            }
        }
        const auto rows = LevelRows(i);
        if (rows == nullptr) continue;
        for (const auto& [rowOrder, row] : *rows) {
            if (row == nullptr) continue;
            const bool learned = Learned(*row);
            const bool next = Next(*row, nextSpecial);
            const int count = learned ? 1 : 0;
            if (row->order != 0) {
                ++total;
                if (learned) ++nowUpgrade;
                if (first) {
                    auto* button = Make<AbilityButton>(abilityButtonPrefab, abilityRootObj);
                    if (button == nullptr) continue;
                    button->abilityUI = this;
                    // Orders stand 200 apart within their level: level 1 has order 1 at 0 and
                    // order 4 at 600, and level 2 starts at 800. A fifth normal order would land
                    // on the next level's first button.
                    button->transform().SetLocalPosition({800.0f * i - 1000 + 200.0f * row->order, 0, 0});
                    button->transform().SetLocalScale(engine::Vector3::One());
                    button->Init(row, count, next, static_cast<int>(abilityButtonList.size()));
                    abilityButtonList.push_back(button);
                } else if (normal < abilityButtonList.size()) {
                    abilityButtonList[normal]->Init(row, count, next, -1);
                }
                ++normal;
                continue;
            }
            AbilityButton* button = nullptr;
            if (first) {
                button = Make<AbilityButton>(abilityButtonPrefab, abilityRareRootObj);
                if (button == nullptr) continue;
                button->abilityUI = this;
                // Position and scale come before Init, because Init reads this button's x to
                // measure the line back to the special before it. Level 1 gives 600, level 2 gives
                // 1400.
                button->transform().SetLocalPosition({800.0f * i - 200, 0, 0});
                button->transform().SetLocalScale({1.5f, 1.5f, 1});
                button->Init(row, count, next, static_cast<int>(abilityRareButtonList.size()));
                abilityRareButtonList.push_back(button);
            } else if (special < abilityRareButtonList.size()) {
                button = abilityRareButtonList[special];
                button->Init(row, count, next, -1);
            }
            // Remembers which special button is the next to buy, for ScrollX and CheckRedDot. If
            // no row is next, the earlier value stays.
            if (button != nullptr && next) specialIndex = button->index;
            ++special;
        }
    }
    const float n = static_cast<float>(nowUpgrade);
    const float t = static_cast<float>(total);
    if (getAbilityBG != nullptr) {
        getAbilityBG->gameObject()->SetActive(nowUpgrade > 0);
        // Each learned ability adds 200, so 3 learned give 560. With none the bar is off, as the
        // formula would give -40.
        if (nowUpgrade > 0) SetWidth(getAbilityBG, 200 * n - 40);
    }
    if (remainAbilityBG != nullptr) {
        engine::Vector3 place = remainAbilityBG->transform().localPosition();
        place.x = 200 * n - 100;
        remainAbilityBG->transform().SetLocalPosition(place);
        SetWidth(remainAbilityBG, 200 * t - 200 * n + 140);
    }
    SetWidth(remainAbilityPatternBG, std::min(200 * n, 623.0f));
    SetWidth(abilityDragBG, 200 * t);
    if (abilityDragCollider != nullptr) {
        abilityDragCollider->size = {200 * t, 700, 0};
        // The box is measured from its centre, so half the width as centre makes the drag area run
        // from 0 to 200 * t, the length of the strip.
        abilityDragCollider->center = {100 * t, 0, 0};
    }
}

float AbilityUI::ScrollX() const {
    if (level == 1 && specialLevel < 2) return 0;
    // This is the cursor button's x less 600, which leaves the button 600 in from the strip's
    // origin: level 2, order 1 stands at 800 and scrolls to 200.
    const float cursor = 800.0f * level + 200.0f * order - 1600;
    const float rare = 200.0f * specialIndex - 600;
    return std::min(kStripLimit, std::max(cursor, rare));
}

void AbilityUI::UIOn() {
    lastSelect = -1;
    Root()->SetActive(true);
    Show(selectObj, false);
    Show(upgradeRedDot, false);
    if (lobbyUI != nullptr && lobbyUI->playerInfoUI != nullptr) {
        lobbyUI->playerInfoUI->SetMode(static_cast<int>(PlayerInfoUI::Mode::ABILITY));
    }
    SetStatLabel();
    if (abilityInfoUI != nullptr) abilityInfoUI->gameObject()->SetActive(false);
    if (lastSelectButton != nullptr) lastSelectButton->SetSelect(false);
    const float x = ScrollX();
    // The panel moves left by x while its clip window moves right by x, so the window keeps its
    // place and the strip slides beneath it. The two must change together.
    if (abilityPanelObj != nullptr) abilityPanelObj->transform().SetLocalPosition({-x, 0, 0});
    if (abilityPanel != nullptr) abilityPanel->SetClipOffset({x, 0});
    const Player* player = LoginManager::player.get();
    // nowUpgrade equals the list's size once the whole strip is learned, so the bound is tested
    // before it serves as an index.
    if (player != nullptr && nowUpgrade >= 0 && static_cast<std::size_t>(nowUpgrade) < abilityButtonList.size()) {
        AbilityButton* next = abilityButtonList[static_cast<std::size_t>(nowUpgrade)];
        // The dot was last decided when the button was initialised, and gold or player level may
        // have risen since. This step can only turn it on.
        if (next->greenDot != nullptr && !next->greenDot->activeSelf() && next->abilityData != nullptr) {
            next->greenDot->SetActive(player->level >= next->abilityData->level &&
                                      player->gold >= next->abilityData->upgradeGold);
        }
    }
    CheckRedDot();
    if (LobbyUI::instance != nullptr) {
        // UIOff is virtual, so this action, though bound through LobbyPanel, runs
        // AbilityUI::UIOff.
        LobbyUI::instance->AddEscActionList(engine::Action::Of(static_cast<LobbyPanel*>(this), &LobbyPanel::UIOff));
    }
}

void AbilityUI::UIOff() {
    if (lastSelect > 0 && static_cast<std::size_t>(lastSelect) <= abilityButtons.size()) {
        abilityButtons[static_cast<std::size_t>(lastSelect) - 1]->SetSelect(false);
        if (abilityInfoUI != nullptr) abilityInfoUI->SetNullData();
    }
    if (lobbyUI != nullptr && lobbyUI->playerInfoUI != nullptr) {
        lobbyUI->playerInfoUI->SetMode(static_cast<int>(PlayerInfoUI::Mode::LOBBY));
    }
    for (TextPopup* toast : textPopupList) {
        if (toast != nullptr && toast->gameObject()->activeSelf()) toast->TweenEnd();
    }
    LobbyPanel::UIOff();
}

void AbilityUI::SetStatLabel() {
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    player->SetBaseAtk();
    player->SetBaseHp();
    player->SetBaseCri();
    player->SetBaseDodge();
    const auto atk = static_cast<float>(player->GetBaseAtk());
    const auto hp = static_cast<float>(player->GetBaseHp());
    auto show = [](engine::UILabel* label, int value) {
        if (label != nullptr) label->SetText(std::to_string(value));
    };
    // The equipment and skill book bonuses are worked out from the base value and added to it. The
    // fraction of the sum is dropped, so 120.9 shows as 120.
    show(atkLabel, static_cast<int>(atk + player->GetEquipmentOptionAtk(atk) + player->GetSkillBookOptionAtk(atk)));
    show(hpLabel, static_cast<int>(hp + player->GetEquipmentOptionHP(hp) + player->GetSkillBookOptionHp(hp)));
    show(criLabel, player->GetEquipmentOptionCritical() + player->GetBaseCri());
    show(dodgeLabel, player->GetEquipmentOptionDodge() + player->GetBaseDodge());
}

// ---- Dots ----

bool AbilityUI::CheckRedDot() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr) return false;
    // Unlike the purchase's search, a level without rows is passed over.
    const int maxLevel = MaxAbilityLevel();
    int next = 0;
    // The search starts above the last special bought and stops at the first level that has one:
    // with specialLevel 2 and specials at 2 and 5, next becomes 5.
    for (int L = specialLevel + 1; L <= maxLevel && next == 0; ++L) {
        if (HasSpecial(L)) next = L;
    }
    if (next == 0) return false;
    const auto& row = *LevelRows(next)->Find(0);
    if (player->level < next || player->gold < row->upgradeGold ||
        player->GetItemNum("abilityStone") < row->upgradeStone) {
        return false;
    }
    if (specialIndex < 0 || static_cast<std::size_t>(specialIndex) >= abilityRareButtonList.size()) return false;
    abilityRareButtonList[static_cast<std::size_t>(specialIndex)]->SetRedDot();
    return true;
}

bool AbilityUI::CheckGreenDot() {
    // The first call sets the flag, even if it then finds no player or row, and later calls return
    // false for as long as it is set.
    if (greenDotCheck) return false;
    greenDotCheck = true;
    const Player* player = LoginManager::player.get();
    const auto rows = LevelRows(level);
    const auto* row = rows != nullptr ? rows->Find(order) : nullptr;
    if (player == nullptr || row == nullptr || *row == nullptr) return false;
    return player->level >= level && upgrade == 0 && player->gold >= (*row)->upgradeGold &&
           player->GetItemNum("abilityStone") >= (*row)->upgradeStone;
}

// ---- Toasts and tooltips ----

void AbilityUI::ShowTextPopup(const std::string& code) {
    lastTextPopup = MultiString::Text(code);
    TextPopup::ShowFromPool(textPopupList, textPopupRoot != nullptr ? textPopupRoot : gameObject(), lastTextPopup,
                            {0, 0, 0}, {0, 100, 0}, kTextPopupSeconds);
}

void AbilityUI::ShowStatInfo(engine::GameObject* stat, const char* code) {
    if (stat == nullptr || statInfoObj == nullptr) return;
    // The stat and the tooltip are both children of Stats, so their local positions share one
    // frame and a fixed offset is enough.
    statInfoObj->transform().SetLocalPosition(stat->transform().localPosition() + engine::Vector3{112, 100, 0});
    statInfoObj->SetActive(true);
    if (statInfoLabel != nullptr) {
        statInfoLabel->SetText(MultiString::Text(code));
        if (statInfoSprite != nullptr) {
            // The text goes in before the size is read, since the size depends on it. A label of
            // 200 by 60 gives a box of 240 by 140.
            statInfoSprite->SetDimensions(statInfoLabel->width() + 40, statInfoLabel->height() + 80);
        }
    }
    if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, kClickSound);
}

void AbilityUI::PressAtkInfo() { ShowStatInfo(atkObj, "message_statinfo_atk"); }
void AbilityUI::PressHPInfo() { ShowStatInfo(hpObj, "message_statinfo_hp"); }
void AbilityUI::PressCriInfo() { ShowStatInfo(criObj, "message_statinfo_critical"); }
void AbilityUI::PressDodgeInfo() { ShowStatInfo(dodgeObj, "message_statinfo_dodge"); }
