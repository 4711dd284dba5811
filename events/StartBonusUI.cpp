/*
 * Switches between the choice page and the waiting page, and turns the finished wait into a grant.
 * SetInfo picks the page from selectUid, which it reads from the profile entry if still empty;
 * SetSelectInfo makes the same switch right after a choice. GetItem asks the lobby for the
 * equipment, and only the callback replaces the "startBonus" entry with "startBonusEnd". Awake
 * must run first, since the page pointers are used without a null check in SetInfo.
 */
#include "events/StartBonusUI.h"

#include "data/Cell.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "events/StartBonusRewardUI.h"
#include "events/StartBonusSelectUI.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"

namespace {

constexpr std::size_t kStartBonusButton = 6;
constexpr auto kHero = ItemData::Rarity::HERO;

}  // namespace

// SetInfo reads these fields back by position, uid second and date third, so their order must stay
// the same.
std::string StartBonusUI::EntryText(const std::string& key, const std::string& uid, engine::DateTime date) {
    return key + "/" + uid + "/" + TimeServer::GetDateTimeString(date);
}

void StartBonusUI::Awake() {
    LobbyPanel::Awake();
    engine::GameObject* root = Root();
    selectUI = engine::TakeOrAdd<StartBonusSelectUI>(lobbyparts::Child(root, "Select"));
    selectUI->startBonusUI = this;
    rewardUI = engine::TakeOrAdd<StartBonusRewardUI>(lobbyparts::Child(root, "Reward"));
    rewardUI->startBonusUI = this;
}

void StartBonusUI::UIOn() {
    // The page is chosen before the panel is shown.
    SetInfo();
    LobbyPanel::UIOn();
}

void StartBonusUI::UIOff() {
    if (selectUI != nullptr && selectUI->gameObject()->activeSelf()) selectUI->Close();
    LobbyPanel::UIOff();
}

void StartBonusUI::SetInfo() {
    const Player* player = LoginManager::player.get();
    // Once a uid is held the profile isn't read again, so a choice made in this session stays as
    // SetSelectInfo left it.
    if (selectUid.empty() && player != nullptr) {
        if (const std::string* entry = player->bonusDic.Find("startBonus")) {
            const std::vector<std::string> fields = Cell::Split(*entry);
            if (fields.size() > 2) {
                selectUid = fields[1];
                // A date that can't be read becomes the earliest one, so the waiting page treats
                // the wait as over.
                endDate = TimeServer::GetDateTimeByString(fields[2]).value_or(engine::DateTime::MinValue());
            }
        }
    }
    const bool choosing = selectUid.empty();
    if (choosing) {
        selectUI->SetRewardList();
        selectUI->selectIndex = -1;
        selectUI->SetSelectButton();
    } else {
        rewardUI->SetTimer(endDate);
    }
    selectUI->gameObject()->SetActive(choosing);
    rewardUI->gameObject()->SetActive(!choosing);
}

void StartBonusUI::SetSelectInfo(const std::string& uid, engine::DateTime end) {
    selectUid = uid;
    endDate = end;
    selectUI->gameObject()->SetActive(false);
    rewardUI->gameObject()->SetActive(true);
    if (lobbyUI != nullptr) lobbyUI->CheckStartBonusTimer();
    rewardUI->SetTimer(end);
}

void StartBonusUI::GetItem() {
    if (LoginManager::player == nullptr || selectUid.empty() || lobbyUI == nullptr || claim.Waiting()) return;
    // The gift is received only once its grant goes ahead; a refusal leaves it due.
    auto mark = [self = engine::Handle<StartBonusUI>(this), uid = selectUid, end = endDate] {
        Player* player = LoginManager::player.get();
        if (player == nullptr) return;
        player->bonusDic.Remove("startBonus");
        // An existing end entry is kept, not overwritten.
        if (!player->bonusDic.ContainsKey("startBonusEnd")) {
            player->bonusDic.Set("startBonusEnd", EntryText("startBonusEnd", uid, end));
        }
        StartBonusUI* screen = self.Get();
        if (screen == nullptr) return;
        screen->claim.Answered();
        // The button list may be shorter than the fixed index, so the bound is checked before the
        // button is hidden.
        if (screen->lobbyUI != nullptr && kStartBonusButton < screen->lobbyUI->packageButtonObjs.size()) {
            engine::Show(screen->lobbyUI->packageButtonObjs[kStartBonusButton], false);
        }
        screen->UIOff();
    };
    // Set before the request, so a further GetItem call is turned away until the callback answers.
    claim.Asked();
    lobbyUI->AskRewardItem(ServerScriptManager::CSType::startBonus, MultiString::Text("word_get"),
                           {ItemData::ItemType::EQUIPMENT}, {selectUid}, {1}, {kHero}, mark);
    // The grant's own checked save carries the entry once the back end answers.
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData(true);
}
