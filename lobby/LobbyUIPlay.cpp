// The lobby's run starters: what a start writes where the run reads it, and the entry cost.
#include "lobby/LobbyUI.h"

#include "data/DBManager.h"
#include "data/GameSettingData.h"
#include "data/MultiString.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "events/AchievementData.h"
#include "events/EventAchievementData.h"
#include "lobby/PlayerInfoUI.h"
#include "lobby/StaminaPopup.h"
#include "online/LoadingSceneController.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"
#include "run/StageData.h"

#include <stdexcept>

namespace {

engine::DateTime Now() {
    return TimeServer::instance != nullptr ? TimeServer::instance->GetServerTime() : engine::DateTime::MinValue();
}

bool Refuse(const std::string& message) {
    LobbyUI::lastRefusal = message;
    // The toast shows the refusal once the lobby screen has one.
    engine::Log::Info("Run start refused: {}", message);
    return false;
}

bool EquipmentFull() {
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetGameSettingData("inventory_equipment_max")
                                                    : nullptr;
    if (row == nullptr) return false;
    try {
        return static_cast<int>(LoginManager::equipDic.Count()) >= row->GetIntValue();
    } catch (const std::exception&) {
        engine::Log::Error("Game setting inventory_equipment_max is not an integer: {}", row->value);
        return false;
    }
}

void ReportStagePlay(Player& player) {
    player.AddEventAchievement(static_cast<int>(EventAchievementData::ClearCondition::PLAYSTAGE), 1);
    player.AddBingoAchievement(static_cast<int>(EventAchievementData::ClearCondition::PLAYSTAGE), 1);
    player.AddAchievement(static_cast<int>(AchievementData::ClearCondition::PLAYSTAGE), 1);
    player.AddMainQuestCount(static_cast<int>(AchievementData::ClearCondition::PLAYSTAGE), 1);
}

void RefreshFlags() {
    LoginManager::achievementRefresh = true;
    LoginManager::eventAchievementRefresh = true;
    LoginManager::eventAchievementWeekRefresh = true;
}

void Go() {
    LoginManager::stageStartTime = Now();
    LoadingSceneController::LoadScene("Game", "");
}

}  // namespace

bool LobbyUI::PlayButtonClick() {
    if (StartChapterStage(selectStage)) return true;
    if (lastRefusal == "message_notEnoughStamina" && playerInfoUI != nullptr && playerInfoUI->staminaPopup != nullptr) {
        playerInfoUI->staminaPopup->UIOn();
    }
    ShowTextPopup(MultiString::Text(lastRefusal), {0, 0, 0}, {0, 100, 0});
    return false;
}

bool LobbyUI::StartChapterStage(int stage) {
    lastRefusal.clear();
    Player* player = LoginManager::player.get();
    if (player == nullptr || DBManager::instance == nullptr) return Refuse("no profile");
    if (EquipmentFull()) return Refuse("message_equipment_full");
    LoginManager::bossTestMode = 0;
    LoginManager::stageMode = 1;
    LoginManager::tutorialName.clear();
    auto& settings = engine::SettingsStore::Main();
    settings.SetInt("lastPlayStage" + LoginManager::GetPlayerId(), stage);
    const auto row = DBManager::instance->GetStageData(static_cast<int>(StageData::MapType::STAGE), stage);
    if (row == nullptr) {
        engine::Log::Error("Chapter stage {} has no stage row", stage);
        return Refuse("no stage");
    }
    settings.SetInt("selectStage", row->uid);
    // Seam: a refused spend also opens the stamina refill popup once the lobby has it.
    if (!player->UseStamina(row->stamina)) return Refuse("message_notEnoughStamina");
    RefreshFlags();
    ReportStagePlay(*player);
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData_Local(Now());
    Go();
    return true;
}
