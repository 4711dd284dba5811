/*
 * Runs the profile popup's lists and choices. Init copies the table rows into two lists sorted by
 * rarity, and UIOn builds one cell per row, so a position means the same row in an info list and
 * its cell list. Init therefore has to come before the first UIOn. Each list keeps two positions,
 * the one in use and the one chosen: a cell click moves the chosen one and previews it,
 * ChangeButtonClick puts the chosen pair in use, and UIOff drops an unconfirmed choice. Ownership
 * is the player's item count, where exactly 1 also means new.
 */
#include "lobby/PlayerInfoPopup.h"

#include "data/DBManager.h"
#include "data/MultiString.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/content/Templates.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/ChangeNicknameUI.h"
#include "lobby/LobbyPanel.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "lobby/PlayerInfoIconObj.h"
#include "lobby/PlayerInfoUI.h"
#include "modes/InfiniteModeRankUI.h"
#include "modes/InfiniteModeUI.h"
#include "modes/TournamentUI.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "profile/Player.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

using lobbyparts::Child;
using lobbyparts::Widget;

constexpr int kCellsPerRow = 5;
constexpr float kCellScale = 0.7f;

// Without a player the count is 0, so everything reads as locked.
int Owned(const std::string& uid) { return LoginManager::player != nullptr ? LoginManager::player->GetItemNum(uid) : 0; }

// The lifetime counter behind an unlock condition; a counter with no entry yet counts as 0.
int Counter(AchievementData::ClearCondition condition) {
    if (LoginManager::player == nullptr) return 0;
    const int* value = LoginManager::player->achievementDic.Find(static_cast<int>(condition));
    return value != nullptr ? *value : 0;
}

// Gives the table's own row, not the popup's copy, and nullptr for an empty uid or an absent
// manager.
std::shared_ptr<PlayerInfoIconData> RowOf(const std::string& uid) {
    return DBManager::instance != nullptr && !uid.empty() ? DBManager::instance->GetPlayerInfoIconData(uid) : nullptr;
}

// The row in use: the stored uid's, else the default's. A new player (no uid stored) takes the
// default and is given it; a stored uid the table lacks shows the default as the top bar does.
std::shared_ptr<PlayerInfoIconData> InUse(std::string& stored, const char* fallback) {
    if (stored.empty()) {
        // The string is LoginManager's own, passed by reference, so the default uid stays stored
        // after the call. The item is added only at a count of 0, because a second unit would turn
        // a new icon into a seen one.
        stored = fallback;
        if (LoginManager::player != nullptr && Owned(fallback) == 0) LoginManager::player->AddItem(fallback, 1);
        return RowOf(fallback);
    }
    if (auto row = RowOf(stored)) return row;
    engine::Log::Warning("The profile icon {} has no row; {} shows", stored, fallback);
    return RowOf(fallback);
}

// Words for the values a GETRARITYEQUIPMENT row holds in its count. The accepted values have gaps,
// so 5 or 8, for example, gives nullptr and the caller has to check for it.
const char* RarityWordOfUpgrade(int upgradeRarity) {
    switch (upgradeRarity) {
        case 1: return "word_rarity_common";
        case 2: return "word_rarity_uncommon";
        case 3: return "word_rarity_rare";
        case 4: return "word_rarity_hero";
        case 7: return "word_rarity_legend";
        case 11: return "word_rarity_myth";
        default: return nullptr;
    }
}

void SetSprite(engine::UISprite* sprite, const std::string& name) {
    if (sprite != nullptr) sprite->SetSpriteName(name);
}

// The button's picture and the sprite its normal state shows.
void SetButtonSprite(engine::UIButton* button, engine::UISprite* sprite, const char* name) {
    SetSprite(sprite, name);
    if (button != nullptr) button->SetNormalSprite(name);
}

}  // namespace

void PlayerInfoPopup::Awake() {
    LobbyPanel::Awake();
    engine::GameObject* root = Root();
    iconSprite = Widget<engine::UISprite>(root, "Icon", {-300, 250, 0});
    frameSprite = Widget<engine::UISprite>(root, "Frame", {-300, 250, 0});
    nicknameLabel = Widget<engine::UILabel>(root, "Nickname", {-100, 280, 0});
    lobbyparts::Button(root, "NicknameButton", this, &PlayerInfoPopup::NicknameChangeButtonClick, {150, 280, 0});
    raritySprite = Widget<engine::UISprite>(root, "Rarity", {-100, 220, 0});
    rarityLabel = Widget<engine::UILabel>(root, "RarityLabel", {-100, 220, 0});
    nameLabel = Widget<engine::UILabel>(root, "Explain", {100, 220, 0});
    // The Button call comes before the Widget call of the same name: it makes a missing IconTab at
    // its place, and Widget then finds that child, so the position left out there has no effect.
    // FrameTab and SelectButton rely on the same order.
    iconListButton = lobbyparts::Button(root, "IconTab", this, &PlayerInfoPopup::IconButtonClick, {-200, 160, 0});
    iconTabSprite = Widget<engine::UISprite>(root, "IconTab");
    frameListButton = lobbyparts::Button(root, "FrameTab", this, &PlayerInfoPopup::frameButtonClick, {0, 160, 0});
    frameTabSprite = Widget<engine::UISprite>(root, "FrameTab");
    iconListRoot = Child(root, "IconList");
    // Both lists name their grid the same, so each is looked up under its own list root.
    iconListGrid = Child(iconListRoot, "Grid");
    frameListRoot = Child(root, "FrameList");
    frameListGrid = Child(frameListRoot, "Grid");
    selectButton = lobbyparts::Button(root, "SelectButton", this, &PlayerInfoPopup::ChangeButtonClick, {0, -420, 0});
    selectButtonSprite = Widget<engine::UISprite>(root, "SelectButton");
}

// Also puts the two large pictures back to the pair in use, which removes a preview left from an
// earlier opening.
void PlayerInfoPopup::SetInfo() {
    selectIconData = InUse(LoginManager::playerIcon, kDefaultIcon);
    selectFrameData = InUse(LoginManager::playerIconFrame, kDefaultFrame);
    icon = selectIconData != nullptr ? selectIconData->iconName : "";
    frame = selectFrameData != nullptr ? selectFrameData->iconName : "";
    SetSprite(iconSprite, icon);
    SetSprite(frameSprite, frame);
}

void PlayerInfoPopup::Init() {
    checkItem = false;
    iconInfoDic.clear();
    frameInfoDic.clear();
    iconInfoList.clear();
    frameInfoList.clear();
    // Set before the table check, so the nickname appears even when there is no table to list.
    SetNickName();
    if (DBManager::instance == nullptr) return;
    for (IconType type : {IconType::PROFILEICON, IconType::PROFILEFRAME}) {
        auto& dic = type == IconType::PROFILEICON ? iconInfoDic : frameInfoDic;
        auto& list = type == IconType::PROFILEICON ? iconInfoList : frameInfoList;
        std::shared_ptr<RowList<PlayerInfoIconData>> rows;
        try {
            rows = DBManager::instance->GetPlayerInfoIconTypeList(static_cast<int>(type));
        } catch (const std::out_of_range&) {
            engine::Log::Error("The profile icon table has no rows of type {}", static_cast<int>(type));
            // A type without rows leaves its list empty and the loop goes on, so missing frames do
            // not cost the icons.
            continue;
        }
        for (const auto& row : *rows) {
            // The copy lets haveItem be written without touching the table's shared row. The map
            // and the list hold the same copy, so a change made through one is seen through the
            // other.
            auto copy = std::make_shared<PlayerInfoIconData>(PlayerInfoIconData::CopyOf(*row));
            copy->haveItem = Owned(copy->uid) > 0;
            dic.emplace(copy->uid, copy);
            // Inserts after every row of lower or equal rarity, which keeps the list ascending and
            // leaves equal rarities in table order. A second row of the lowest rarity, for
            // example, lands behind the first and ahead of the higher ones.
            auto at = list.begin();
            while (at != list.end() && (*at)->rarity <= copy->rarity) ++at;
            list.insert(at, copy);
        }
    }
}

// Works on the lists from Init and can be repeated: a grant needs a count of 0 and raises it to 1.
// With a row count of 10, a counter of 9 grants nothing, 10 grants one, and the next run leaves
// that row alone. Rows without a condition are not granted here; they only get their flag set once
// the player holds one from elsewhere.
void PlayerInfoPopup::CheckGetIconCondition() {
    for (const auto* list : {&iconInfoList, &frameInfoList}) {
        for (const Row& row : *list) {
            const int owned = Owned(row->uid);
            if (owned == 0 && row->condition != AchievementData::ClearCondition::NONE &&
                Counter(row->condition) >= row->count) {
                if (LoginManager::player != nullptr) LoginManager::player->AddItem(row->uid, 1);
                row->haveItem = true;
            } else if (owned == 1 && row->condition == AchievementData::ClearCondition::NONE) {
                row->haveItem = true;
            }
        }
    }
}

// Before the cells exist there is nothing to mark. Later it refreshes only the locks, which read
// the player's count directly.
void PlayerInfoPopup::CheckIconList() {
    if (!checkItem) return;
    for (const auto* cells : {&iconObjList, &frameObjList}) {
        for (PlayerInfoIconObj* cell : *cells) cell->SetLockObj();
    }
}

// Lit while some icon or frame has a count of exactly 1. Counts of 0, 2 and 2 leave it dark; 0, 2
// and 1 light it.
bool PlayerInfoPopup::CheckRedDot() {
    for (const auto* dic : {&iconInfoDic, &frameInfoDic}) {
        for (const auto& [uid, row] : *dic) {
            if (Owned(uid) == 1) return true;
        }
    }
    return false;
}

void PlayerInfoPopup::UIOn() {
    // SetInfo goes first because the cell building compares rows with the pair it finds. The tab
    // and button calls follow the building, since they read the chosen positions it sets.
    SetInfo();
    SetIconList();
    CheckIconList();
    IconButtonClick();
    SetSelectButton();
    LobbyPanel::UIOn();
}

void PlayerInfoPopup::UIOff() {
    // Takes the chosen position by reference and the one in use by value, so the choice falls back
    // to what is in use.
    const auto drop = [](std::vector<PlayerInfoIconObj*>& cells, int& chosen, int inUse) {
        // Clearing before setting matters when both positions are equal: the cell ends up marked,
        // where the reverse order would leave it unmarked. The range checks cover a close before
        // any cell was built, when the positions are 0 and the lists are empty.
        if (chosen >= 0 && chosen < static_cast<int>(cells.size())) cells[chosen]->SetSelectObj(false);
        if (inUse >= 0 && inUse < static_cast<int>(cells.size())) cells[inUse]->SetSelectObj(true);
        chosen = inUse;
    };
    drop(iconObjList, newSelectIconIndex, selectIconIndex);
    drop(frameObjList, newSelectFrameIndex, selectFrameIndex);
    LobbyPanel::UIOff();
}

void PlayerInfoPopup::SetNickName() { engine::SetText(nicknameLabel, LoginManager::displayName); }

void PlayerInfoPopup::NicknameChangeButtonClick() {
    if (lobbyUI != nullptr && lobbyUI->changeNicknameUI != nullptr) lobbyUI->changeNicknameUI->UIOn();
}

// Opens the icon tab and describes the icon chosen there. The frame choice is left as it is, since
// the two tabs together make up one pair.
void PlayerInfoPopup::IconButtonClick() {
    engine::Show(iconListRoot, true);
    engine::Show(frameListRoot, false);
    SetButtonSprite(iconListButton, iconTabSprite, "equipment_btn_02");
    SetButtonSprite(frameListButton, frameTabSprite, "equipment_btn_01");
    // Position 0 is the starting value, so an empty list has to be caught here.
    if (newSelectIconIndex >= 0 && newSelectIconIndex < static_cast<int>(iconInfoList.size())) {
        SetSelectedInfo(*iconInfoList[newSelectIconIndex]);
    }
}

// The mirror of IconButtonClick: the two tab sprites swap and the text describes the chosen frame.
void PlayerInfoPopup::frameButtonClick() {
    engine::Show(iconListRoot, false);
    engine::Show(frameListRoot, true);
    SetButtonSprite(iconListButton, iconTabSprite, "equipment_btn_01");
    SetButtonSprite(frameListButton, frameTabSprite, "equipment_btn_02");
    if (newSelectFrameIndex >= 0 && newSelectFrameIndex < static_cast<int>(frameInfoList.size())) {
        SetSelectedInfo(*frameInfoList[newSelectFrameIndex]);
    }
}

void PlayerInfoPopup::SelectIcon(int index) {
    if (index < 0 || index >= static_cast<int>(iconObjList.size())) return;
    // The old mark goes off before the new one comes on, so touching the chosen cell again keeps
    // it marked.
    if (newSelectIconIndex >= 0 && newSelectIconIndex < static_cast<int>(iconObjList.size())) {
        iconObjList[newSelectIconIndex]->SetSelectObj(false);
    }
    iconObjList[index]->SetSelectObj(true);
    // Stored before SetSelectButton, which compares this position with the one in use.
    newSelectIconIndex = index;
    SetSelectButton();
    // The cell's position also fits the info list, because each row got one cell in the same
    // order.
    SetSelectedInfo(*iconInfoList[index]);
    SetSprite(iconSprite, iconInfoList[index]->iconName);
}

// Same steps as SelectIcon, applied to the frame lists and the frame picture; the icon choice
// stays.
void PlayerInfoPopup::SelectFrame(int index) {
    if (index < 0 || index >= static_cast<int>(frameObjList.size())) return;
    if (newSelectFrameIndex >= 0 && newSelectFrameIndex < static_cast<int>(frameObjList.size())) {
        frameObjList[newSelectFrameIndex]->SetSelectObj(false);
    }
    frameObjList[index]->SetSelectObj(true);
    newSelectFrameIndex = index;
    SetSelectButton();
    SetSelectedInfo(*frameInfoList[index]);
    SetSprite(frameSprite, frameInfoList[index]->iconName);
}

// The change is offered when at least one half of the pair differs from the one in use and both
// halves are owned. With icon 0 and frame 0 in use, an owned icon 3 turns it on, but picking a
// locked frame as well turns it off again.
void PlayerInfoPopup::SetSelectButton() {
    const auto owned = [](const std::vector<Row>& list, int at) {
        return at >= 0 && at < static_cast<int>(list.size()) && list[at]->haveItem;
    };
    const bool same = newSelectIconIndex == selectIconIndex && newSelectFrameIndex == selectFrameIndex;
    // The owned check includes the range check, so a true changeOn also tells ChangeButtonClick
    // that both chosen positions are valid.
    changeOn = !same && owned(iconInfoList, newSelectIconIndex) && owned(frameInfoList, newSelectFrameIndex);
    SetButtonSprite(selectButton, selectButtonSprite, changeOn ? "common_box_107" : "common_box_103");
}

void PlayerInfoPopup::SetSelectedInfo(const PlayerInfoIconData& row) {
    const char* badge = "";
    const char* word = nullptr;
    switch (row.rarity) {
        case ItemData::Rarity::LEGEND: badge = "player_grade_01", word = "word_rarity_legend"; break;
        case ItemData::Rarity::HERO: badge = "player_grade_02", word = "word_rarity_hero"; break;
        case ItemData::Rarity::RARE: badge = "player_grade_03", word = "word_rarity_rare"; break;
        // Other rarities have no word of their own, so the label is cleared rather than keeping
        // the text of the row shown before.
        default: break;
    }
    SetSprite(raritySprite, badge);
    engine::SetText(rarityLabel, word != nullptr ? MultiString::Text(word) : "");
    // The value put into the row's explanation. An equipment rarity condition shows a rarity word,
    // so a count of 4 gives the hero word. Another condition not yet owned shows progress, such as
    // (3/10) for a counter of 3 and a count of 10. An owned row, or one without a condition, shows
    // the plain count, here 10.
    std::string argument;
    if (row.condition == AchievementData::ClearCondition::GETRARITYEQUIPMENT) {
        const char* rarityWord = RarityWordOfUpgrade(row.count);
        argument = rarityWord != nullptr ? MultiString::Text(rarityWord) : "";
    } else if (row.condition != AchievementData::ClearCondition::NONE && Owned(row.uid) == 0) {
        argument = fmt::format("({}/{})", Counter(row.condition), row.count);
    } else {
        argument = std::to_string(row.count);
    }
    engine::SetText(nameLabel, MultiString::Format(MultiString::Text(row.explain), {argument}));
}

// A cell's picture or mark, made when the cell has no template.
engine::UISprite* PlayerInfoPopup::CellSprite(engine::GameObject* cell, const char* name, const char* atlas,
                                              const char* sprite, int size, int depth) {
    engine::GameObject* object = engine::GameObject::Create(name, cell);
    auto* widget = object->AddComponent<engine::UISprite>();
    widget->SetAtlas(atlas);
    widget->SetSpriteName(sprite);
    widget->SetDimensions(size, size);
    widget->SetDepth(depth);
    return widget;
}

// Returns a cell with its parts and click bound, either from the template or built in code. Both
// ways use the same child names; placing and filling the cell is left to BuildList.
PlayerInfoIconObj* PlayerInfoPopup::MakeCell(engine::GameObject* grid) {
    engine::Application* app = engine::Application::Current();
    if (app != nullptr && !iconPrefab.empty() && app->templates().Contains(iconPrefab)) {
        engine::GameObject* object = app->templates().Instantiate(iconPrefab, grid);
        auto* cell = object->GetComponent<PlayerInfoIconObj>();
        // The template need not carry the cell component; it is added when absent, before the
        // parts are bound to it.
        if (cell == nullptr) cell = object->AddComponent<PlayerInfoIconObj>();
        cell->iconSprite = Widget<engine::UISprite>(object, "Icon");
        cell->frameSprite = Widget<engine::UISprite>(object, "Frame");
        cell->useObj = Child(object, "Use");
        cell->selectObj = Child(object, "Select");
        cell->lockObj = Child(object, "Lock");
        cell->redDotObj = Child(object, "RedDot");
        lobbyparts::Button(object, "Button", cell, &PlayerInfoIconObj::IconClick);
        return cell;
    }
    // Made in code: a template costs several times as much to build, and a list has dozens.
    engine::GameObject* object = engine::GameObject::Create("PlayerInfoIcon", grid);
    auto* cell = object->AddComponent<PlayerInfoIconObj>();
    cell->iconSprite = CellSprite(object, "Icon", "Profile", kDefaultIcon, 120, 3);
    cell->frameSprite = CellSprite(object, "Frame", "Profile", kDefaultFrame, 140, 4);
    cell->useObj = CellSprite(object, "Use", "UI", "common_box_107", 60, 5)->gameObject();
    // The chosen mark is larger than the 140 frame and has the lowest depth of the parts, while
    // the lock and the dot share the highest.
    cell->selectObj = CellSprite(object, "Select", "UI", "common_box_109", 150, 2)->gameObject();
    cell->lockObj = CellSprite(object, "Lock", "UI", "icon_lock", 48, 6)->gameObject();
    cell->redDotObj = CellSprite(object, "RedDot", "UI", "red_dot", 32, 6)->gameObject();
    cell->redDotObj->transform().SetLocalPosition({40, 40, 0});
    engine::GameObject* button = engine::GameObject::Create("Button", object);
    // The click area is as large as the chosen mark, the biggest part of the cell.
    button->AddComponent<engine::UIBoxCollider>()->size = {150, 150, 0};
    button->AddComponent<engine::UIButton>()->onClick.Add(engine::Action::Of(cell, &PlayerInfoIconObj::IconClick));
    return cell;
}

void PlayerInfoPopup::BuildList(IconType type, const std::vector<Row>& rows, engine::GameObject* grid,
                                std::vector<PlayerInfoIconObj*>& cells, int& inUse, int& chosen, const Row& used) {
    // Appends cells in row order, so the position handed to Init is also the index in the cell
    // list as long as that list starts empty.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        PlayerInfoIconObj* cell = MakeCell(grid);
        engine::Transform& at = cell->transform();
        at.SetLocalScale({kCellScale, kCellScale, kCellScale});
        // Columns are 171 apart and rows 167, five cells to a row. Cell 7 has remainder 2 and
        // quotient 1, which puts it at x = -342 + 342 = 0 and y = 100 - 167 = -67.
        at.SetLocalPosition({-342.0f + 171.0f * static_cast<float>(i % kCellsPerRow),
                             100.0f - 167.0f * static_cast<float>(i / kCellsPerRow), 0});
        cells.push_back(cell);
        cell->Init(type, *rows[i], i);
        // The cell's click does not select anything until this is set.
        cell->playerInfoPopup = this;
        // Compared by uid, because the row in use comes from the table while the list holds
        // copies, so the pointers differ.
        const bool current = used != nullptr && rows[i]->uid == used->uid;
        // Both positions start on the row in use, so a fresh list has no pending change. If no row
        // matches, they keep their earlier values.
        if (current) inUse = chosen = i;
        cell->SetUseObj(current);
        cell->SetSelectObj(current);
        cell->SetLockObj();
    }
}

void PlayerInfoPopup::SetIconList() {
    // The cells are kept between openings; while the flag is set, a further UIOn reuses them.
    if (checkItem) return;
    checkItem = true;
    BuildList(IconType::PROFILEICON, iconInfoList, iconListGrid, iconObjList, selectIconIndex, newSelectIconIndex,
              selectIconData);
    BuildList(IconType::PROFILEFRAME, frameInfoList, frameListGrid, frameObjList, selectFrameIndex,
              newSelectFrameIndex, selectFrameData);
}

void PlayerInfoPopup::ChangeButtonClick() {
    // Everything below indexes the lists unchecked and relies on this flag, which SetSelectButton
    // recomputes after each choice.
    if (!changeOn) return;
    const Row& chosenIcon = iconInfoList[newSelectIconIndex];
    const Row& chosenFrame = frameInfoList[newSelectFrameIndex];
    if (ServerScriptManager::instance != nullptr) {
        // The pair travels as one text, icon uid first, for example
        // profileIcon1/profileIconFrame1.
        ServerScriptManager::instance->SavePlayerIcon(chosenIcon->uid + "/" + chosenFrame->uid);
    }
    // The old marks are cleared through the old positions, so this has to happen before those are
    // overwritten.
    iconObjList[selectIconIndex]->SetUseObj(false);
    frameObjList[selectFrameIndex]->SetUseObj(false);
    iconObjList[newSelectIconIndex]->SetUseObj(true);
    frameObjList[newSelectFrameIndex]->SetUseObj(true);
    selectIconIndex = newSelectIconIndex;
    selectFrameIndex = newSelectFrameIndex;
    // The stored uids follow the choice, so the next SetInfo finds the new pair.
    LoginManager::playerIcon = chosenIcon->uid;
    LoginManager::playerIconFrame = chosenFrame->uid;
    selectIconData = RowOf(chosenIcon->uid);
    selectFrameData = RowOf(chosenFrame->uid);
    if (PlayerInfoUI* bar = PlayerInfoUI::instance) {
        SetSprite(bar->playerIconSprite, chosenIcon->iconName);
        SetSprite(bar->playerFrameSprite, chosenFrame->iconName);
    }
    if (TournamentUI* tournament = TournamentUI::LobbyTournament()) tournament->SetMyRankIcon();
    if (InfiniteModeRankUI* ranking = InfiniteModeUI::LobbyRanking()) {
        ranking->SetMyRankIcon();
    }
    // Chosen and in-use positions are now equal, so this switches the button off and a second
    // press returns at once.
    SetSelectButton();
}

// The grants come first because the locks and the dot both read the item counts they change. Does
// nothing without a lobby or its popup.
void PlayerInfoPopup::RefreshIcons() {
    if (LobbyUI::instance == nullptr || LobbyUI::instance->playerInfoPopup == nullptr) return;
    LobbyUI::instance->playerInfoPopup->CheckGetIconCondition();
    LobbyUI::instance->playerInfoPopup->CheckIconList();
    if (PlayerInfoUI::instance != nullptr) PlayerInfoUI::instance->CheckRedDot();
}
