// The lobby's entry stage choice and the daily roll-over of a new game day.
#include "lobby/LobbyUI.h"

#include "data/DBManager.h"
#include "data/MultiString.h"
#include "engine/SettingsStore.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "events/AchievementData.h"
#include "events/AttendanceUI.h"
#include "events/BingoEventUI.h"
#include "events/EventAchievementData.h"
#include "lobby/ChapterRewardUI.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"
#include "run/StageData.h"

#include <algorithm>

namespace {

// Without a database the count is 0. The right arrow then does nothing, and RestoredStage still
// ends at stage 1.
int ChapterStages() { return DBManager::instance != nullptr ? DBManager::instance->GetStageNum() : 0; }

}  // namespace

int LobbyUI::RestoredStage() {
    // Picks the stage the lobby opens on: the newest one if the player has just moved on,
    // otherwise the one last chosen on this device. The result is at least 1.
    Player* player = LoginManager::player.get();
    if (player == nullptr) return 1;
    int stage = player->nowStage;
    // The player id is part of the key, so accounts sharing a device keep separate choices.
    // SelectStage writes under the same key, and the two must stay alike.
    const std::string key = "lastPlayStage" + LoginManager::GetPlayerId();
    // The flag works once: it is cleared here, and nowStage wins over the stored choice for this
    // call only. A second call may therefore return a different stage.
    if (player->checkNextStage) {
        player->checkNextStage = false;
    } else if (engine::SettingsStore::Main().HasKey(key)) {
        // The stored choice can be ahead of the profile, so it is capped. A stored 12 with
        // nowStage at 9 gives 9.
        stage = std::min(engine::SettingsStore::Main().GetInt(key, stage), player->nowStage);
    }
    const int last = ChapterStages();
    // nowStage may lie past the last stage in the table: with 10 stages, 11 becomes 10. The lower
    // limit is applied last, so an empty table gives 1 and not 0.
    if (stage > last) stage = last;
    return std::max(stage, 1);
}

// Makes a stage the current choice and stores it for RestoredStage. The arrows don't come through
// here, so merely browsing doesn't change what is stored.
void LobbyUI::SelectStage(int stage) {
    selectStage = stage;
    engine::SettingsStore::Main().SetInt("lastPlayStage" + LoginManager::GetPlayerId(), stage);
    if (stageButtonLabel != nullptr) stageButtonLabel->SetText(std::to_string(stage));
    SetStageClearMapLabel(stage);
    SetChapterUI();
}

void LobbyUI::StageLeftButton() {
    // Stops at stage 1.
    if (selectStage < 2) return;
    --selectStage;
    ShowSteppedStage();
}

void LobbyUI::StageRightButton() {
    // The limit is the table's last stage and not the player's progress, so the arrows can also
    // show stages that haven't been reached.
    if (selectStage >= ChapterStages()) return;
    ++selectStage;
    ShowSteppedStage();
}

void LobbyUI::ShowSteppedStage() {
    SetChapterUI();
    if (stageButtonLabel != nullptr) stageButtonLabel->SetText(std::to_string(selectStage));
    SetTutorialCheck(true);
}

// The toggle itself stays hidden: the arrows always hide it, and the entry hides it for a stage that
// names a tutorial. Its button is prepared all the same.
void LobbyUI::SetTutorialCheck(bool fromArrows) {
    const Player* player = LoginManager::player.get();
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetStageData(selectStage) : nullptr;
    // A "-" in the table means the stage has no tutorial; a stage without a row is treated the
    // same way.
    const bool namesTutorial = row != nullptr && row->tutorial != "-";
    if ((fromArrows || namesTutorial) && tutorialCheckObj != nullptr) tutorialCheckObj->SetActive(false);
    if (!namesTutorial || player == nullptr) return;
    const auto* record = player->tutorialClearDic.Find(row->tutorial);
    const bool cleared = record != nullptr && record->clear;
    // Until the tutorial has been cleared the button can't be tapped, and the next line shows it
    // as On whatever the retry flag says. The flag itself isn't changed, so the player's own
    // choice shows again after the clear.
    if (tutorialCheckButton != nullptr) tutorialCheckButton->SetInteractable(cleared);
    ShowTutorialRetry(!cleared || LoginManager::tutorialRetry);
}

// The flag is static on LoginManager, so the choice outlives this lobby object.
void LobbyUI::TutorialCheckButtonClick() {
    LoginManager::tutorialRetry = !LoginManager::tutorialRetry;
    ShowTutorialRetry(LoginManager::tutorialRetry);
}

void LobbyUI::ShowTutorialRetry(bool on) {
    const char* sprite = on ? "button_green" : "button_dark";
    if (tutorialCheckButton != nullptr) {
        // Both states get the same sprite, so holding the button down doesn't flash the look of
        // the opposite setting.
        tutorialCheckButton->SetNormalSprite(sprite);
        tutorialCheckButton->pressedSprite = sprite;
    }
    if (tutorialCheckButtonLabel != nullptr) tutorialCheckButtonLabel->SetText(on ? "On" : "Off");
}

void LobbyUI::SetChapterUI() {
    const Player* player = LoginManager::player.get();
    if (chapterRewardUI == nullptr || player == nullptr) return;
    const Player::ChapterReward* last = nullptr;
    // Takes the first reward not yet claimed, in the dictionary's order. With clear values 2, 2,
    // 1, 0 the third is shown, and the loop ends there.
    for (const auto& [uid, reward] : player->chapterRewardDic) {
        if (reward.clear == 0 || reward.clear == 1) {
            chapterRewardUI->SetReward(reward.stage, reward.chapter, reward.clear);
            return;
        }
        last = &reward;
    }
    // Every reward claimed (or none held): the last one, grey.
    chapterRewardUI->SetReward(last != nullptr ? last->stage : 0, last != nullptr ? last->chapter : 0, 2);
}

void LobbyUI::SetStageClearMapLabel(int stage) {
    const Player* player = LoginManager::player.get();
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetStageData(stage) : nullptr;
    if (player == nullptr || row == nullptr || stageClearMapLabel == nullptr) return;
    // A stage without a boss completes at its last map.
    const int total = row->mapNum + (row->HasBoss(StageMode::CHAPTER) ? 1 : 0);
    // Stages below nowStage are finished and show their full count. With nowStage at 5,
    // nowStageClear at 3 and ten maps plus a boss, stage 5 reads 3 / 11; an equally long stage 4
    // reads 11 / 11.
    const int cleared = stage >= player->nowStage ? player->nowStageClear : total;
    stageClearMapLabel->SetText(MultiString::Text("word_processivity") + " : " + std::to_string(cleared) + " / " +
                                std::to_string(total));
}

// Called only with last before now, where a new day is exactly another game day.
bool LobbyUI::NewGameDay(engine::DateTime last, engine::DateTime now) { return !TimeServer::IsSameGameDay(last, now); }

// Runs at each lobby entry as the first step of CheckAfterEvent. It compares the last login with
// the server time, applies the daily changes if a new game day has begun, and notes in rollOver
// what it did.
void LobbyUI::CheckAttendance() {
    Player* player = LoginManager::player.get();
    LoginManager* account = LoginManager::instance;
    if (player == nullptr || account == nullptr) return;
    // Starts from a fresh record, so the flags and save counts describe this call alone.
    rollOver = RollOver{};
    rollOver.ran = true;
    const engine::DateTime now = Player::ServerTime();
    // Copied before lastLoginTime is overwritten below; the new-day test needs the old value.
    const engine::DateTime last = player->lastLoginTime;
    // If the last login isn't before now, equal times included, nothing is reset or counted. The
    // stored time is moved to now, so the next entry compares against a usable date, and only a
    // local save follows.
    if (last >= now) {
        rollOver.clockBack = true;
        player->lastLoginTime = now;
        account->SavePlayerData_Local(now);
        ++rollOver.localSaves;
        return;
    }
    rollOver.newDay = NewGameDay(last, now);
    // What the checked save compares to find a second device.
    player->lastLoginTime = now;
    if (rollOver.newDay) {
        // The resets come before the LOGIN counts further down, so that today's login is added to
        // the new day's state and isn't lost with the old one.
        player->ResetDailyDungeon();
        player->ResetFastPatrol();
        player->ResetAchievement();
        player->ResetPackageBuy();
        player->ResetStaminaBuy();
        player->ResetEventDungeonCount();
        player->CheckAttendance();
        account->SavePlayerData_Local(now);
        ++rollOver.localSaves;
        player->AddEventAchievement(static_cast<int>(EventAchievementData::ClearCondition::LOGIN), 1);
        if (player->bingoAchievementDic != nullptr) {
            const int login = static_cast<int>(EventAchievementData::ClearCondition::LOGIN);
            // The bingo login is counted only while its entry stands at 0. A card without a login
            // entry, or one that already counted it, is left alone.
            if (const int* counted = player->bingoAchievementDic->Find(login); counted != nullptr && *counted == 0) {
                player->AddBingoAchievement(login, 1);
                if (bingoEventUI != nullptr) bingoEventUI->CheckMission();
            }
        }
        // This LOGIN comes from AchievementData, not from EventAchievementData as above. The two
        // enums are separate, so their numbers mustn't be swapped.
        player->AddAchievement(static_cast<int>(AchievementData::ClearCondition::LOGIN), 1);
        player->AddMainQuestCount(static_cast<int>(AchievementData::ClearCondition::LOGIN), 1);
        player->InitShopDailyBuyItem();
        player->InitShopDailyItem();
        if (attendanceUI != nullptr) {
            // CheckAfterEvent looks at whether this panel is open to decide who runs the package
            // offer.
            attendanceUI->UIOn();
            rollOver.attendanceOpened = true;
        }
        account->SavePlayerData();
        ++rollOver.checkedSaves;
    }
    // Runs at every entry that gets past the clock test, new day or not. A new day therefore makes
    // two checked saves and one local save, an ordinary entry just one checked save.
    player->ResetPiggyBankBuy();
    account->SavePlayerData();
    ++rollOver.checkedSaves;
}
