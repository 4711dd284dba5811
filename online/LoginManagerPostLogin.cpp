/*
 * Turns the sign-in's stored payload into a player and leaves the start scene.
 * SetPlayerAfterSetTimeServer loads the inventory, has missing starting swords granted, and hands
 * over to LoadProfileAfterInventory, which ends the sign-in watch on success and failure alike.
 * From there the way leads to FinishLogin, directly when the terms are already agreed and through
 * AgreeTerms otherwise.
 */
#include "online/LoginManager.h"

#include "backend/Types.h"
#include "data/DBManager.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "online/AgreementUI.h"
#include "online/FirstCheckFps.h"
#include "online/LoadingSceneController.h"
#include "online/StartSceneManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"
#include "run/StageData.h"
#include "shop/ConfirmPurchaseData.h"

#include <exception>
#include <string>

void LoginManager::SetPlayerAfterSetTimeServer() {
    if (instance == nullptr || loginResultPayload == nullptr) {
        engine::Log::Error("the profile load has no login manager or no sign-in result");
        ShowLoginFailure();
        return;
    }
    static const std::vector<backend::ItemInstance> none;
    const auto& items = loginResultPayload->userInventory ? *loginResultPayload->userInventory : none;
    const std::vector<std::string> missing = instance->LoadPlayerInventory(items);
    if (missing.empty()) {
        LoadProfileAfterInventory();
        return;
    }
    GrantStartingSwords(missing, [] { LoadProfileAfterInventory(); });
}

void LoginManager::GrantStartingSwords(const std::vector<std::string>& missing, std::function<void()> next) {
    std::vector<ConfirmPurchaseData> lines;
    for (const std::string& uid : missing) {
        ConfirmPurchaseData line;
        line.uid = uid;
        line.num = 1;
        line.rarity = static_cast<int>(ItemData::Rarity::COMMON);
        lines.push_back(line);
    }
    onStartingItemsGranted = InAttempt("the starting swords", [next = std::move(next)] {
        onStartingItemsGranted = nullptr;
        soltInventory = true;
        soltSkillInventory = true;
        next();
    });
    // The callback is set first, so a grant that comes back at once still finds it.
    StartPurchase(std::move(lines));
}

// Builds the player from the user data, reduced to key and value; an absent payload gives an empty
// map. A false result and a caught exception end alike, with the watch stopped and the failure
// shown. Besides being passed on to LoadPlayerData, reload skips firstCheckFps.
void LoginManager::LoadProfileAfterInventory(bool reload) {
    std::map<std::string, std::string> userData;
    if (loginResultPayload != nullptr && loginResultPayload->userData) {
        for (const auto& [key, record] : *loginResultPayload->userData) userData[key] = record.value;
    }
    bool loaded = false;
    try {
        loaded = instance != nullptr && instance->LoadPlayerData(userData, reload);
    } catch (const std::exception& e) {
        // A profile that cannot be built must end the sign-in now, not leave it waiting.
        engine::Log::Exception(std::string("the profile load failed: ") + e.what());
    }
    if (!loaded) {
        SignInStepDone();
        ShowLoginFailure();
        return;
    }
    // The profile load chose the saved login kind by the linked account; only keep it.
    engine::SettingsStore::Main().Save();
    // Stopped before the terms are shown, since the player may take longer over them than a step
    // allows.
    SignInStepDone();
    if (player != nullptr && player->GetAgreeTerms() != 0) {
        StartSceneManager* start = reload ? nullptr : StartSceneManager::instance;
        if (start != nullptr && start->firstCheckFps) {
            start->firstCheckFps->CheckFInish();
        }
        CheckRetryRandomBox();
        FinishLogin();
        return;
    }
    if (StartSceneManager* start = StartSceneManager::instance) {
        start->ScreenPopupOff();
        if (start->agreementUI != nullptr) start->agreementUI->UIOn();
    }
    if (onShowAgreement) onShowAgreement();
}

// Takes the steps LoadProfileAfterInventory left undone, once the consent has been handed to
// SavePlayerData.
void LoginManager::AgreeTerms() {
    if (player == nullptr || instance == nullptr) return;
    player->SetAgreeTerms(1);
    instance->SavePlayerData();
    CheckRetryRandomBox();
    FinishLogin();
}

// An onFinishLogin handler replaces the scene change altogether. Otherwise a player without a
// cleared stage_1, or with no entry for it, goes to the tutorial in the Game scene, and the others
// to the Lobby.
void LoginManager::FinishLogin() {
    if (onFinishLogin) {
        onFinishLogin();
        return;
    }
    const Player::TutorialClear* tutorial = player ? player->tutorialClearDic.Find("stage_1") : nullptr;
    if (tutorial == nullptr || !tutorial->clear) {
        stageMode = StageMode::CHAPTER;
        tutorialName = "stage_1";
        // Stays 0 when the tutorial table is absent or empty; else it becomes the uid of the
        // table's first entry.
        int firstTutorialStage = 0;
        if (DBManager::instance != nullptr) {
            if (auto stages = DBManager::instance->GetStageDataDic(static_cast<int>(StageData::MapType::TUTORIAL))) {
                if (stages->Count() > 0) firstTutorialStage = stages->begin()->second->uid;
            }
        }
        engine::SettingsStore::Main().SetInt("selectStage", firstTutorialStage);
        engine::SettingsStore::Main().Save();
        // The result screen compares this with the game day at its end, as for a lobby start.
        if (TimeServer::instance != nullptr) stageStartTime = TimeServer::instance->GetServerTime();
        LoadingSceneController::LoadScene("Game", "Start");
        return;
    }
    LoadingSceneController::LoadScene("Lobby", "Start");
}
