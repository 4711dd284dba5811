// The currency and item wrappers: the profile's change, counted as progress, with the top bar.
#include "data/EquipmentData.h"
#include "events/AchievementData.h"
#include "events/EventAchievementData.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

namespace {

// Changes the player's gold and jewels and reports the amounts as progress before the screen is
// redrawn. Each currency method returns early without a player, so then nothing is counted and no
// callback runs. Spending is a negative add made directly on the player, so it never passes
// through the progress counting for gains.
constexpr int kGetGold = static_cast<int>(EventAchievementData::ClearCondition::GETGOLD);
constexpr int kGetJewel = static_cast<int>(EventAchievementData::ClearCondition::GETJEWEL);
constexpr int kUseGold = static_cast<int>(AchievementData::ClearCondition::USEGOLD);

void RefreshTopBar() {
    if (LobbyUI::instance != nullptr) LobbyUI::instance->SetPlayerInfo();
}

}  // namespace

void LoginManager::AddGold(int gold, const Action& successAction, const Action&) {
    if (player == nullptr) return;
    // Zero or a negative amount still reaches the balance below but adds no gain progress.
    if (gold > 0) {
        player->AddEventAchievement(kGetGold, gold);
        player->AddBingoAchievement(kGetGold, gold);
    }
    player->AddGold(gold);
    if (successAction) successAction();
}

void LoginManager::UseGold(int gold) {
    if (player == nullptr) return;
    // Callers pass the cost as a positive number: 300 takes 300 from the balance and counts 300 as
    // spent.
    player->AddGold(-gold);
    player->AddEventAchievement(kUseGold, gold);
    player->AddBingoAchievement(kUseGold, gold);
    player->AddAchievement(kUseGold, gold);
    player->AddMainQuestCount(kUseGold, gold);
    RefreshTopBar();
}

void LoginManager::AddJewel(int jewel) {
    if (player == nullptr) return;
    player->AddJewel(jewel);
    player->AddEventAchievement(kGetJewel, jewel);
    player->AddBingoAchievement(kGetJewel, jewel);
    RefreshTopBar();
}

void LoginManager::UseJewel(int jewel) {
    if (player == nullptr) return;
    player->AddJewel(-jewel);
    RefreshTopBar();
}

void LoginManager::AddEquipment(const std::shared_ptr<EquipmentData>& equipment) {
    if (equipment != nullptr) equipDic.TryAdd(equipment->instanceId, equipment);
}
