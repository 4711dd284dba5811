/*
 * Builds and runs the daily dungeon's part of the special dungeon panel on the profile held by
 * LoginManager. MakeParts must come first, since the other methods use the widgets it stores
 * without making them. On each opening the panel hands in the day's effect rows through SetBuff;
 * the icon taps read them for their text and the start button copies their uids to LoginManager
 * for the run. The gift box follows dailyDungeonClear: 1 means a reward is waiting, 2 shows the
 * opened box.
 */
#include "modes/SpecialDailyDungeon.h"

#include "data/DBManager.h"
#include "data/GameSettingData.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "modes/GiftBoxWobble.h"
#include "modes/SpecialDungeonUI.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"

namespace {

constexpr const char* kGiftBox = "lobby_icon_giftbox";
constexpr const char* kGiftBoxOpen = "lobby_icon_giftbox_open";

int Setting(const char* key) { return LobbyUI::SettingInt(key, 0); }

// Gives the raw text of a setting, for a label that prints it as it stands. With no store or no
// row the text is empty, so the caller needs no check of its own.
std::string SettingText(const char* key) {
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetGameSettingData(key) : nullptr;
    return row != nullptr ? row->value : std::string();
}

// Falls back to the device's clock when there is no time server object.
engine::DateTime ServerNow() {
    return TimeServer::instance != nullptr ? TimeServer::instance->GetServerTime() : engine::DateTime::Now();
}

}  // namespace

void SpecialDailyDungeon::MakeParts(engine::GameObject* root) {
    engine::GameObject* start = lobbyparts::Child(root, "DailyButton", {-380, 40, 0});
    // The button is bound by the name of the child just placed, so the position is given once,
    // above, and the red dot hangs on the same object.
    lobbyparts::Button(root, "DailyButton", this, &SpecialDailyDungeon::StartButtonClick);
    playRedDot = lobbyparts::Child(start, "PlayRedDot", {100, 80, 0});
    playRedDot->SetActive(false);
    remainCountLabel = lobbyparts::Widget<engine::UILabel>(root, "DailyRemainCount", {-380, -80, 0});
    getRewardButton = lobbyparts::Button(root, "DailyRewardButton", this, &SpecialDailyDungeon::GetRewardButtonClick,
                                         {-470, 230, 0});
    rewardRedDot = lobbyparts::Child(getRewardButton->gameObject(), "RedDot", {30, 30, 0});
    rewardRedDot->SetActive(false);
    // The two tween members are filled in here; CheckRewardRedDot later starts and stops the
    // wobble through them.
    giftbox::TakeWobble(getRewardButton->gameObject(), rewardRedDotTweenScale, rewardRedDotTweenRotation);
    lobbyparts::Button(root, "DailyRewardInfoButton", this, &SpecialDailyDungeon::RewardInfoClick, {-400, 230, 0});
    rewardInfoObj = lobbyparts::Child(root, "DailyRewardInfo", {-470, 150, 0});
    rewardLabel = lobbyparts::Widget<engine::UILabel>(rewardInfoObj, "Label");
    rewardInfoObj->SetActive(false);
    // The handlers stand in the order of the icons, so icon i opens the text of effect row i.
    // Icons that are made here stand 120 apart, at x -440, -320 and -200.
    void (SpecialDailyDungeon::*clicks[])() = {&SpecialDailyDungeon::Buff1Click, &SpecialDailyDungeon::Buff2Click,
                                               &SpecialDailyDungeon::Buff3Click};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "DailyBuff" + std::to_string(i + 1);
        engine::GameObject* icon = lobbyparts::Child(root, name, {-440.0f + 120.0f * static_cast<float>(i), 150, 0});
        lobbyparts::Button(root, name, this, clicks[i]);
        buffIconObj.push_back(icon);
        buffIconSprite.push_back(engine::TakeOrAdd<engine::UISprite>(icon));
    }
    // A day has two effects: the third icon has nothing to show.
    buffIconObj[2]->SetActive(false);
}

void SpecialDailyDungeon::SetBuff(const std::vector<std::shared_ptr<DailyDungeonEffectData>>& rows) {
    dailyDungeonEffectDatas = rows;
}

// Shows the explanation of one effect beside its icon, with value1 and value2 put into the text in
// that order. A position without a row or an icon does nothing, so the third handler has no effect
// while the panel hands in two rows. The offset counts from the icon's local position: an icon at
// (-440, 150) with offset (-230, -200) puts the label at (-670, -50).
void SpecialDailyDungeon::BuffInfo(std::size_t at, engine::Vector3 offset) {
    if (at >= dailyDungeonEffectDatas.size() || at >= buffIconObj.size() || dailyDungeonEffectDatas[at] == nullptr) return;
    const DailyDungeonEffectData& row = *dailyDungeonEffectDatas[at];
    const std::string text = MultiString::Format(MultiString::Text(row.explain),
                                                 {std::to_string(row.value1), std::to_string(row.value2)});
    specialDungeonUI->InfoLabelOn(text, buffIconObj[at]->transform().localPosition() + offset);
}

void SpecialDailyDungeon::Buff1Click() { BuffInfo(0, {-230, -200, 0}); }

void SpecialDailyDungeon::Buff2Click() { BuffInfo(1, {-230, -200, 0}); }

void SpecialDailyDungeon::Buff3Click() { BuffInfo(2, {-300, -200, 0}); }

void SpecialDailyDungeon::RewardInfoClick() { specialDungeonUI->InfoLabelOn("보상", {-470, 230, 0}); }

// The entries left are shown when the dailyDungeon_count setting is at least 1; otherwise the
// label is hidden and its text is left alone. The gift box is updated in both cases. Without a
// profile nothing changes.
void SpecialDailyDungeon::SetRemainCountLabel() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    const bool counted = Setting("dailyDungeon_count") >= 1;
    engine::Show(remainCountLabel, counted);
    if (counted) {
        remainCountLabel->SetText(
            MultiString::Format(MultiString::Text("word_remainCount"), {std::to_string(player->dailyDungeonCount)}));
    }
    getRewardButton->SetNormalSprite(player->dailyDungeonClear == 2 ? kGiftBoxOpen : kGiftBox);
}

// Lights the dot and starts the wobble while a reward waits, and undoes both otherwise, so it can
// be called again after any change of dailyDungeonClear. The result feeds the panel's own red dot.
bool SpecialDailyDungeon::CheckRewardRedDot() {
    const bool waiting = LoginManager::player != nullptr && LoginManager::player->dailyDungeonClear == 1;
    rewardRedDot->SetActive(waiting);
    if (waiting) {
        giftbox::Wobble(rewardRedDotTweenScale, rewardRedDotTweenRotation);
    } else {
        giftbox::StopWobble(rewardRedDotTweenScale, rewardRedDotTweenRotation);
    }
    return waiting;
}

bool SpecialDailyDungeon::CheckPlayRedDot() {
    if (LoginManager::player == nullptr || LoginManager::player->dailyDungeonCount < 1) return false;
    playRedDot->SetActive(true);
    return true;
}

void SpecialDailyDungeon::StartButtonClick() {
    LobbyUI* lobby = specialDungeonUI != nullptr ? specialDungeonUI->lobbyUI : nullptr;
    if (lobby == nullptr) return;
    // Every slot of the run's list is written, with 0 where the day has no row, so no effect of an
    // earlier run stays behind. This must come before the lobby is asked to start.
    for (std::size_t i = 0; i < LoginManager::dailyDungenBuff.size(); ++i) {
        const bool held = i < dailyDungeonEffectDatas.size() && dailyDungeonEffectDatas[i] != nullptr;
        LoginManager::dailyDungenBuff[i] = held ? dailyDungeonEffectDatas[i]->uid : 0;
    }
    lobby->DailyDungeonButtonClick();
}

void SpecialDailyDungeon::GetRewardButtonClick() {
    Player* player = LoginManager::player.get();
    LobbyUI* lobby = specialDungeonUI != nullptr ? specialDungeonUI->lobbyUI : nullptr;
    if (player == nullptr) return;
    // The answer picks the case: 0 opens the box with the reward's amount, 1 pays the jewels,
    // anything else tells the player that it was already taken.
    switch (player->GetDailyDungeonReward()) {
        case 0:
            rewardLabel->SetText(SettingText("dailyDungeon_reward"));
            rewardInfoObj->SetActive(true);
            break;
        case 1:
            // The jewels are added before GetRewardSuccess saves the profile, so the save includes
            // them. The lobby's red dot is checked last, after the claim is booked. A missing
            // lobby skips the effect and the check, not the payment.
            LoginManager::AddJewel(Setting("dailyDungeon_reward"));
            if (lobby != nullptr) lobby->StartJewelRewardEffect();
            getRewardButton->SetNormalSprite(kGiftBoxOpen);
            GetRewardSuccess();
            if (lobby != nullptr) lobby->CheckSpecialDungeonRedDot();
            break;
        default:
            if (lobby != nullptr) lobby->ShowTextPopup(MultiString::Text("message_alreadyClear"), {0, 0, 0}, {0, 100, 0});
            break;
    }
}

void SpecialDailyDungeon::GetRewardSuccess() {
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData_Local(ServerNow());
}
