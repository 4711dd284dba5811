/*
 * Builds the calendar's cells from the player's calendar rows and pays out the next day in order
 * once a claim is due. The profile's attendanceCheck, the number of days claimed, drives both
 * halves: cells with a lower index are marked claimed, and the cell at that index is next.
 * GetReward refuses a claim that is not due or lacks inventory room, then hands the day's lines to
 * the lobby together with a callback. That callback advances and saves the profile first and
 * updates the screen second. Between the request and its callback, claim.Waiting() turns further
 * taps away.
 */
#include "events/AttendanceUI.h"

#include "client/SoundManager.h"
#include "client/TextPopup.h"
#include "data/DBManager.h"
#include "data/MultiString.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "events/AttendanceData.h"
#include "events/AttendanceItemObj.h"
#include "events/GrantLines.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "profile/Player.h"

namespace {

// Seven columns of 210 starting at -630 end at 630, so a grid line is centred on the list root. A
// change to one of these steps has to keep that balance with kFirstCellX.
constexpr float kCellStep = 210;
constexpr float kGridLineStep = -245;
constexpr float kFirstCellX = -630;
constexpr float kPopupSeconds = 1.0f;

const char* TypeName(int type) {
    switch (static_cast<AttendanceData::AttendanceType>(type)) {
        case AttendanceData::AttendanceType::RETURN: return "RETURN";
        case AttendanceData::AttendanceType::NEW: return "NEW";
        case AttendanceData::AttendanceType::NORMAL: return "NORMAL";
        default: return "";
    }
}

// Null without a store or with an empty type name, so callers test the result before they read
// rows.
std::shared_ptr<RowList<AttendanceData>> Calendar(int type) {
    const DBManager* store = DBManager::s_instance();
    const std::string name = TypeName(type);
    return store != nullptr && !name.empty() ? store->GetAttendanceTypeData(name) : nullptr;
}

}  // namespace

bool AttendanceUI::Due(engine::DateTime last, engine::DateTime now) { return LobbyUI::NewGameDay(last, now); }

// With claimed = 3, day 4 answers getTomorrow, day 5 and later getBefore, and days 1 to 3
// alreadyGet. Days count from 1 here, whereas cell indexes count from 0.
const char* AttendanceUI::RefusalCode(int day, int claimed) {
    if (day == claimed + 1) return "message_attendance_getTomorrow";
    if (day > claimed + 1) return "message_attendance_getBefore";
    return "message_attendance_alreadyGet";
}

// A box with quantity 3 makes three draws, while an ordinary reward makes a single line that
// carries the whole count. Each call draws again, so GetReward calls it once per claim and passes
// on that one result.
GrantLines AttendanceUI::DayLines(const AttendanceData& row) {
    GrantLines lines;
    const int quantity = row.GetRewardQuantity();
    switch (row.rewardType) {
        case ItemData::ItemType::NONE: break;
        case ItemData::ItemType::RANDOMBOX:
            for (int n = 0; n < quantity; ++n) lines.DrawFromBox(row.rewardUid);
            break;
        default: lines.Add(row.rewardType, row.rewardUid, quantity, row.rewardRarity); break;
    }
    return lines;
}

// A random box is tested before it is opened, because its contents are settled only when DayLines
// draws them.
bool AttendanceUI::NeedsRoom(const AttendanceData& row) {
    return row.rewardType == ItemData::ItemType::EQUIPMENT || row.rewardType == ItemData::ItemType::RANDOMBOX;
}

void AttendanceUI::PlaySound(const AttendanceData& row) {
    // Zero stands for no sound: a consumable other than the three keys, or a kind not listed
    // below, stays silent.
    int sound = 0;
    if (row.rewardType == ItemData::ItemType::EQUIPMENT) {
        sound = 153;
    } else if (row.rewardType == ItemData::ItemType::MATERIAL) {
        sound = 87;
    } else if (row.rewardType == ItemData::ItemType::CONSUMABLE &&
               (row.rewardUid == "rareKey" || row.rewardUid == "heroKey" || row.rewardUid == "sRankKey")) {
        sound = 151;
    }
    if (sound != 0 && SoundManager::instance != nullptr) {
        SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, sound);
    }
}

AttendanceItemObj* AttendanceUI::MakeCell(const std::string& prefab, engine::GameObject* parent) {
    engine::Application* app = engine::Application::Current();
    engine::GameObject* object = nullptr;
    if (app != nullptr && app->templates().Contains(prefab)) {
        // The component is added only when the prefab does not carry one, so the cell does not end
        // up with two.
        object = app->templates().InstantiateData(prefab, parent, [](engine::GameObject* root) {
            if (root->GetComponent<AttendanceItemObj>() == nullptr) root->AddComponent<AttendanceItemObj>();
        });
    }
    // Covers three cases at once: no running application, no such template, and an instantiation
    // that gave nothing. Callers use the returned cell without a null test, so this fallback must
    // stay.
    if (object == nullptr) {
        object = engine::GameObject::Create("AttendanceItemObj", parent);
        object->AddComponent<AttendanceItemObj>();
    }
    object->transform().SetLocalScale(engine::Vector3::One());
    return object->GetComponent<AttendanceItemObj>();
}

engine::Vector3 AttendanceUI::GridPlace(int i, float lineStep) {
    return {kCellStep * static_cast<float>(i % 7) + kFirstCellX, lineStep * static_cast<float>(i / 7), 0};
}

void AttendanceUI::Awake() {
    LobbyPanel::Awake();
    engine::GameObject* root = Root();
    inputDaysUI = lobbyparts::Child(root, "InputDays");
    attendanceListRoot = lobbyparts::Child(inputDaysUI, "List", {0, 300, 0});
    inputDaysUI2 = lobbyparts::Child(root, "InputDays2");
    sevenDaysUI = lobbyparts::Child(root, "SevenDays");
    textPopupRoot = lobbyparts::Child(root, "TextPopupRoot");
    // Four slots stand above three: slots 0 to 3 run from x = -315 to 315 at y = 150, and slots 4
    // to 6 start again at -315 with y = -150. They exist before any data does; CreateItemList only
    // fills them.
    for (int i = 0; i < 7; ++i) {
        engine::GameObject* slot = lobbyparts::Child(sevenDaysUI, "Day" + std::to_string(i + 1),
                                                     {kCellStep * static_cast<float>(i % 4) - 315, i < 4 ? 150.f : -150.f, 0});
        attendanceItemObjs[i] = engine::TakeOrAdd<AttendanceItemObj>(slot);
        attendanceItemObjs[i]->attendanceUI = this;
    }
    inputDaysUI2->SetActive(false);
}

void AttendanceUI::UIOn() {
    // The cells are in place before the base class opens the panel. Later openings return from
    // this call at once.
    CreateItemList();
    LobbyPanel::UIOn();
}

void AttendanceUI::UIOff() {
    // Messages still floating are ended before the panel closes. The lobby's package check comes
    // last, after the base class has done its closing.
    for (TextPopup* popup : textPopupList) {
        if (popup != nullptr && popup->gameObject()->activeSelf()) popup->TweenEnd();
    }
    LobbyPanel::UIOff();
    if (lobbyUI != nullptr) lobbyUI->CheckPackagePopup();
}

void AttendanceUI::CreateItemList() {
    // Building twice would append a second set of cells to the grid and to attendanceItemObjList.
    if (create) return;
    create = true;
    const Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    const int type = player->attendanceType;
    const auto rows = Calendar(type);
    const bool grid = static_cast<AttendanceData::AttendanceType>(type) == AttendanceData::AttendanceType::RETURN ||
                      static_cast<AttendanceData::AttendanceType>(type) == AttendanceData::AttendanceType::NORMAL;
    // Kept for Cell, which must look in the same layout that is filled here. NEW and any unlisted
    // type take the seven fixed slots.
    sevenDays = !grid;
    engine::Show(inputDaysUI, grid);
    engine::Show(sevenDaysUI, !grid);
    if (!grid) engine::Show(inputDaysUI2, false);
    int filled = 0;
    if (rows != nullptr) {
        for (std::size_t i = 0; i < rows->size(); ++i) {
            const auto& row = (*rows)[i];
            AttendanceItemObj* cell = nullptr;
            if (grid) {
                cell = MakeCell(attendanceItemPrefab, attendanceListRoot);
                cell->attendanceUI = this;
                cell->transform().SetLocalPosition(GridPlace(static_cast<int>(i), kGridLineStep));
                attendanceItemObjList.push_back(cell);
            } else if (i < 7) {
                cell = attendanceItemObjs[i];
            } else {
                // The fixed layout has no slot for an eighth row, so longer calendars stop here.
                break;
            }
            cell->SetData(row);
            // With three days claimed, rows 0, 1 and 2 are marked and row 3 is the next to claim.
            cell->SetClear(static_cast<int>(i) < player->attendanceCheck);
            if (grid) {
                const bool highlighted = row->background == 2;
                cell->SetBGSprite(highlighted ? "common_box_100" : "common_box_104");
                cell->SetBackLight(highlighted);
            }
            ++filled;
        }
    }
    // filled counts the cells that received a row, so a calendar whose shown days are all claimed
    // marks none as claimable.
    if (player->attendanceCheck < filled) {
        Cell(player->attendanceCheck)->SetGetableObj(Due(player->attendanceCheckTime, Player::ServerTime()));
    }
}

// Gives null for an index outside the current layout, which callers use to tell that there is no
// such day on screen.
AttendanceItemObj* AttendanceUI::Cell(int i) const {
    if (sevenDays) return i >= 0 && i < 7 ? attendanceItemObjs[i] : nullptr;
    return i >= 0 && i < static_cast<int>(attendanceItemObjList.size()) ? attendanceItemObjList[i] : nullptr;
}

AttendanceItemObj* AttendanceUI::NextCell() const {
    const Player* player = LoginManager::player.get();
    return player != nullptr ? Cell(player->attendanceCheck) : nullptr;
}

void AttendanceUI::GetReward(const AttendanceData& row) {
    Player* player = LoginManager::player.get();
    if (player == nullptr || claim.Waiting()) return;
    // Cleared before the refusals below, so each of them leaves 0 behind; the callback sets the
    // day once the claim has gone through.
    lastClaimDay = 0;
    const engine::DateTime now = Player::ServerTime();
    const int claimed = player->attendanceCheck;
    if (!Due(player->attendanceCheckTime, now)) {
        // This is the one place where the tapped row matters: its day number chooses the message.
        ShowTextPopup(MultiString::Text(RefusalCode(row.day, claimed)));
        return;
    }
    const auto rows = Calendar(player->attendanceType);
    // When every row is claimed there is no next day, and the tap ends without a message.
    if (rows == nullptr || claimed >= static_cast<int>(rows->size())) return;
    // The day claimed is the next one in order, whichever cell was tapped.
    const AttendanceData& day = *(*rows)[claimed];
    // Room is tested before the request goes out, so a full inventory costs the player neither the
    // day nor the reward.
    if (NeedsRoom(day) && LobbyUI::EquipmentFull()) {
        if (lobbyUI != nullptr) lobbyUI->ShowTextPopup(MultiString::Text("message_equipment_full"), {0, 0, 0}, {0, 100, 0});
        return;
    }
    // The callback may run after the screen is gone, so it holds a handle instead of a bare
    // pointer. It also copies the index and day number: the profile's count moves on inside it,
    // and the row belongs to a list that GetReward holds only while it runs.
    auto mark = [self = engine::Handle<AttendanceUI>(this), claimed, dayNumber = day.day] {
        Player* profile = LoginManager::player.get();
        if (profile == nullptr) return;
        // The profile is stamped, advanced and saved before the screen is looked up, so the claim
        // counts even when the panel no longer exists.
        profile->attendanceCheckTime = Player::ServerTime();
        profile->AddAttendanceCheck(1);
        if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData_Local(Player::ServerTime());
        AttendanceUI* screen = self.Get();
        if (screen == nullptr) return;
        screen->claim.Answered();
        screen->lastClaimDay = dayNumber;
        if (AttendanceItemObj* cell = screen->Cell(claimed)) {
            cell->SetClear(true);
            cell->SetGetableObj(false);
        }
        if (screen->lobbyUI != nullptr) screen->lobbyUI->CheckAttendanceRedDot();
    };
    // A day of kind NONE has nothing to request, so the callback runs directly and the day counts
    // as claimed.
    if (day.rewardType == ItemData::ItemType::NONE || lobbyUI == nullptr) {
        mark();
        return;
    }
    PlaySound(day);
    const GrantLines lines = DayLines(day);
    // The wait starts before the request. If the lobby ran the callback within the call, the
    // opposite order would set the wait after its answer and block later claims.
    claim.Asked();
    lobbyUI->AskRewardItem(ServerScriptManager::CSType::attendance, MultiString::Text("word_get"), lines.types,
                           lines.uids, lines.counts, lines.rarities, mark, true);
}

void AttendanceUI::ShowTextPopup(const std::string& text) {
    lastTextPopup = text;
    // Before Awake has made the popup root, the panel's own object serves as the parent.
    TextPopup::ShowFromPool(textPopupList, textPopupRoot != nullptr ? textPopupRoot : gameObject(), text, {0, 0, 0},
                            {0, 100, 0}, kPopupSeconds);
}
