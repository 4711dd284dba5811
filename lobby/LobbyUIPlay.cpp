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
#include "modes/TournamentData.h"
#include "online/AdsManager.h"
#include "online/LoadingSceneController.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"
#include "run/StageData.h"

#include <stdexcept>

namespace {

// Falls back to DateTime::MinValue when there is no TimeServer, so the stamps and saves below get
// a value in either case.
engine::DateTime Now() {
    return TimeServer::instance != nullptr ? TimeServer::instance->GetServerTime() : engine::DateTime::MinValue();
}

// Leaves the message key in lastRefusal, where Refused() picks it up, and returns false so that a
// starter can store the reason and give up in one statement.
bool Refuse(const std::string& message) {
    LobbyUI::lastRefusal = message;
    // The toast shows the refusal once the lobby screen has one.
    engine::Log::Info("Run start refused: {}", message);
    return false;
}


// A play reported to the event, bingo, achievement and main quest counters.
void ReportPlay(Player& player, EventAchievementData::ClearCondition event, AchievementData::ClearCondition quest) {
    // The event and bingo counters are numbered by EventAchievementData, the achievement and main
    // quest counters by AchievementData. The casts to int drop that difference, so a number passed
    // to the wrong pair would still compile and would count another condition.
    player.AddEventAchievement(static_cast<int>(event), 1);
    player.AddBingoAchievement(static_cast<int>(event), 1);
    player.AddAchievement(static_cast<int>(quest), 1);
    player.AddMainQuestCount(static_cast<int>(quest), 1);
}

void ReportStagePlay(Player& player) {
    ReportPlay(player, EventAchievementData::ClearCondition::PLAYSTAGE, AchievementData::ClearCondition::PLAYSTAGE);
}

void ReportDungeonPlay(Player& player) {
    ReportPlay(player, EventAchievementData::ClearCondition::PLAYSPECIALDUNGEON,
               AchievementData::ClearCondition::PLAYSPECIALDUNGEON);
}

// Null stands for a missing database as well as for a missing row, so the starters below need only
// one check for both.
std::shared_ptr<StageData> Row(StageData::MapType type, int number) {
    return DBManager::instance != nullptr ? DBManager::instance->GetStageData(static_cast<int>(type), number) : nullptr;
}

void SaveLocal() {
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData_Local(Now());
}

void RefreshFlags() {
    LoginManager::achievementRefresh = true;
    LoginManager::eventAchievementRefresh = true;
    LoginManager::eventAchievementWeekRefresh = true;
}

// The mode and the stage row the run reads.
void Choose(StageMode stageMode, const StageData& row) {
    LoginManager::stageMode = stageMode;
    LoginManager::tutorialName.clear();
    RefreshFlags();
    // The setting holds the row's uid, not the stage number the starters are called with.
    engine::SettingsStore::Main().SetInt("selectStage", row.uid);
}

// Reads a play limit with 0 as its fallback. What 0 means is up to the caller: the daily dungeon
// then skips its count check, while the ad dungeons refuse.
int SettingCount(const char* key) { return LobbyUI::SettingInt(key, 0); }

// The last step of a start. Mode, stage and costs have to be written before it, because it asks
// for the scene change to the run.
void Go() {
    LoginManager::stageStartTime = Now();
    LoadingSceneController::LoadScene("Game", "");
}

}  // namespace

// Reaching the limit already counts as full: with a limit of 100, 99 pieces pass and 100 refuse. A
// missing row or a value that is not an integer means no limit, so bad game data does not block
// the starts.
bool LobbyUI::EquipmentFull() {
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

// Shows the stored refusal and returns false in every case. In "Start() || Refused()" a successful
// start skips it and a refused one stays false, so the whole expression gives the starter's own
// result. It has to run after the starter, which sets lastRefusal.
bool LobbyUI::Refused() {
    // A lack of stamina opens the stamina popup first, and the text popup still follows.
    if (lastRefusal == "message_notEnoughStamina" && playerInfoUI != nullptr && playerInfoUI->staminaPopup != nullptr) {
        playerInfoUI->staminaPopup->UIOn();
    }
    ShowTextPopup(MultiString::Text(lastRefusal), {0, 0, 0}, {0, 100, 0});
    return false;
}

bool LobbyUI::PlayButtonClick() { return StartChapterStage(selectStage) || Refused(); }

bool LobbyUI::HardPlayButtonClick(int hardStage) { return StartHardStage(hardStage) || Refused(); }

// Starts a hard stage without taking stamina. All checks come before the first lasting write, so a
// refused start leaves the mode and the settings as they were.
bool LobbyUI::StartHardStage(int hardStage) {
    lastRefusal.clear();
    Player* player = LoginManager::player.get();
    const auto row = Row(StageData::MapType::HARD, hardStage);
    if (player == nullptr || row == nullptr) return Refuse("message_stageUnavailable");
    if (EquipmentFull()) return Refuse("message_equipment_full");
    LoginManager::bossTestMode = 0;
    // The key ends in the player id, so each account on a device keeps its own last hard stage.
    engine::SettingsStore::Main().SetInt("lastPlayHard" + LoginManager::GetPlayerId(), hardStage);
    // Hard stages run under the CHAPTER mode too. Only the uid of the HARD row tells the run which
    // kind of stage it is.
    Choose(StageMode::CHAPTER, *row);
    ReportStagePlay(*player);
    SaveLocal();
    Go();
    return true;
}

bool LobbyUI::DailyDungeonButtonClick() { return StartDailyDungeon() || Refused(); }

bool LobbyUI::StartDailyDungeon() {
    lastRefusal.clear();
    Player* player = LoginManager::player.get();
    const auto row = Row(StageData::MapType::DAILY, 1);
    if (player == nullptr || row == nullptr) return Refuse("message_stageUnavailable");
    // The player's count matters only when the setting is at least 1. With a setting of 0, a count
    // of 0 still lets the dungeon start.
    if (SettingCount("dailyDungeon_count") >= 1 && player->dailyDungeonCount <= 0) {
        return Refuse("message_notEnough_dailyDungeonCount");
    }
    if (EquipmentFull()) return Refuse("message_equipment_full");
    // The last check, because it also takes the stamina: any refusal after it would have cost the
    // player something.
    if (!player->UseStamina(row->stamina)) return Refuse("message_notEnoughStamina");
    SaveLocal();
    Choose(StageMode::DAILYDUNGEON, *row);
    ReportDungeonPlay(*player);
    Go();
    return true;
}

// The common start of the gold and scroll dungeons, on row 1 of the given type. Nothing compares
// the type with the mode, so the caller must pass a matching pair. Unlike the daily dungeon, it
// does not look at the equipment limit.
bool LobbyUI::StartStaminaDungeon(StageData::MapType type, StageMode stageMode) {
    lastRefusal.clear();
    Player* player = LoginManager::player.get();
    const auto row = Row(type, 1);
    if (player == nullptr || row == nullptr) return Refuse("message_stageUnavailable");
    if (!player->UseStamina(row->stamina)) return Refuse("message_notEnoughStamina");
    SaveLocal();
    Choose(stageMode, *row);
    ReportDungeonPlay(*player);
    Go();
    return true;
}

bool LobbyUI::StartGoldDungeon() { return StartStaminaDungeon(StageData::MapType::GOLD, StageMode::GOLDDUNGEON); }

bool LobbyUI::GoldDungeonButtonClick() { return StartGoldDungeon() || Refused(); }

bool LobbyUI::StartScrollDungeon() { return StartStaminaDungeon(StageData::MapType::SCROLL, StageMode::SCROLLDUNGEON); }

bool LobbyUI::ScrollDungeonButtonClick() { return StartScrollDungeon() || Refused(); }

// True means that the request passed the count check, not that a run has begun, since a player
// without removeAdsOn is sent to the ads manager first.
bool LobbyUI::AdsDungeonButtonClick(bool gold) {
    lastRefusal.clear();
    Player* player = LoginManager::player.get();
    // Returns without a popup, as no refusal has been stored at this point.
    if (player == nullptr) return false;
    const int setting = SettingCount(gold ? "goldDungeon_count" : "scrollDungeon_count");
    const int left = gold ? player->goldDungeonCount : player->scrollDungeonCount;
    // Both numbers must be positive: a setting of 2 with 0 left refuses, and so does a setting of
    // 0 with 1 left.
    if (!(setting > 0 && left > 0)) {
        // Refuse() returns false, so Refused() runs here each time, shows the message and makes
        // the result false.
        return Refuse(gold ? "message_notEnough_goldDungeonCount" : "message_notEnough_upStoneDungeonCount") || Refused();
    }
    if (player->removeAdsOn) {
        gold ? AdsGoldDungeon() : AdsScrollDungeon();
    } else if (AdsManager* ads = AdsManager::instance) {
        gold ? ads->GoldDungeonAd() : ads->StoneDungeonAd();
    }
    return true;
}

bool LobbyUI::AdsGoldDungeonButtonClick() { return AdsDungeonButtonClick(true); }

bool LobbyUI::AdsScrollDungeonButtonClick() { return AdsDungeonButtonClick(false); }

// Starts the run for one play of the count instead of stamina. It neither checks that a play is
// left nor reports a refusal, so the caller has to check the count first, as AdsDungeonButtonClick
// does.
void LobbyUI::StartAdsDungeon(bool gold) {
    Player* player = LoginManager::player.get();
    const auto row = Row(gold ? StageData::MapType::GOLD : StageData::MapType::SCROLL, 1);
    if (player == nullptr || row == nullptr) return;
    SaveLocal();
    (gold ? player->goldDungeonCount : player->scrollDungeonCount) -= 1;
    Choose(gold ? StageMode::GOLDDUNGEON : StageMode::SCROLLDUNGEON, *row);
    ReportDungeonPlay(*player);
    Go();
}

void LobbyUI::AdsGoldDungeon() { StartAdsDungeon(true); }

void LobbyUI::AdsScrollDungeon() { StartAdsDungeon(false); }

// Shows its own refusals, unlike the starters that leave this to their button method; a caller
// that added Refused() would show the popup twice. Whether a free play is left is not checked
// here, so the caller must settle that before passing free.
bool LobbyUI::StartTournament(bool free, int stage) {
    lastRefusal.clear();
    Player* player = LoginManager::player.get();
    const auto row = Row(StageData::MapType::TOURNAMENT, stage);
    if (player == nullptr || row == nullptr) return Refuse("message_stageUnavailable") || Refused();
    // The back end's weekly count keeps every tournament start out, whoever asks.
    if (TournamentData::InCalculationWindow(Now())) {
        return Refuse("messate_tournament_caculateTime") || Refused();
    }
    if (free) {
        player->tournamentFreeUseDate = Now();
        player->tournamentFreeCount = 0;
    } else if (!player->UseStamina(row->stamina)) {
        return Refuse("message_notEnoughStamina") || Refused();
    }
    // Only the bingo counter moves for a tournament; ReportPlay, which feeds all four, is not
    // used.
    player->AddBingoAchievement(static_cast<int>(EventAchievementData::ClearCondition::PLAYLEAGUE), 1);
    SaveLocal();
    Choose(StageMode::TOURNAMENT, *row);
    Go();
    return true;
}

// Takes no cost and reports no play. A failure leaves lastRefusal untouched, so Refused() after it
// could show the message of an earlier start.
bool LobbyUI::PlayInfiniteMode() {
    const auto row = Row(StageData::MapType::INFINITE, 1);
    if (LoginManager::player == nullptr || row == nullptr) return false;
    SaveLocal();
    Choose(StageMode::INFINITE, *row);
    Go();
    return true;
}

bool LobbyUI::StartChapterStage(int stage) {
    lastRefusal.clear();
    Player* player = LoginManager::player.get();
    // A missing database is reported as a failed login here, while the other starters treat it as
    // an unavailable stage.
    if (player == nullptr || DBManager::instance == nullptr) return Refuse("message_failLogin");
    if (EquipmentFull()) return Refuse("message_equipment_full");
    LoginManager::bossTestMode = 0;
    LoginManager::stageMode = StageMode::CHAPTER;
    LoginManager::tutorialName.clear();
    auto& settings = engine::SettingsStore::Main();
    // Written before the row and the stamina are checked, so a start refused for either still
    // leaves this stage as the last one played.
    settings.SetInt("lastPlayStage" + LoginManager::GetPlayerId(), stage);
    const auto row = DBManager::instance->GetStageData(static_cast<int>(StageData::MapType::STAGE), stage);
    if (row == nullptr) {
        engine::Log::Error("Chapter stage {} has no stage row", stage);
        return Refuse("message_stageUnavailable");
    }
    settings.SetInt("selectStage", row->uid);
    // Seam: a refused spend also opens the stamina refill popup once the lobby has it.
    if (!player->UseStamina(row->stamina)) return Refuse("message_notEnoughStamina");
    // From here on the stamina is paid. The flags, the counters, the local save and the scene load
    // wait for that, so a refused start does not count as a play.
    RefreshFlags();
    ReportStagePlay(*player);
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData_Local(Now());
    Go();
    return true;
}
