/*
 * Stops the run while a reward screen or the buff shop is open and starts it again afterwards.
 * Opening halts the stage root and the player, sets pause and zeroes the time scale before the
 * screen is called. Closing undoes this in turn, but time itself restarts only if no other screen
 * still holds it. The shop entry also moves the infinite mode's background on, and ChangeMapBlock
 * applies that index to the maps.
 */
#include "run/GameManager.h"

#include "buffs/BuffShopUI.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "online/LoginManager.h"
#include "run/GameInfoUI.h"
#include "run/GameUI.h"
#include "run/MiniMapCheckPoint.h"
#include "run/MinimapObj.h"
#include "run/MapObject.h"
#include "run/NewInfoUI.h"
#include "run/RewardMapObj.h"
#include "run/StageRoot.h"

#include <algorithm>

void GameManager::HoldForReward() {
    if (StageRoot* root = TheStageRoot()) root->MoveStop();
    if (playerObj != nullptr) {
        playerObj->RunStop();
        playerObj->StopShakeCamera();
    }
    // While this flag is set, ResumeTimeUnlessHeld returns without restarting time.
    pause = true;
    engine::Time::SetTimeScale(0);
}

void GameManager::RewardOn(bool free, const engine::Action& closeAction) {
    // Held first: a deal with nothing to offer closes the shop at once and lets the run go on.
    HoldForReward();
    if (GameUI::instance != nullptr) GameUI::instance->RewardUIOn(free, closeAction);
}

void GameManager::RewardShopOn(int, const engine::Action& closeAction) {
    // The index cycles through 0 to 5, so 4 becomes 5 and 5 becomes 0. It stays put until a
    // chapter has been cleared.
    if (LoginManager::stageMode == StageMode::INFINITE && clearChapter >= 1) infiniteBGIndex = infiniteBGIndex >= 5 ? 0 : infiniteBGIndex + 1;
    if (GameUI::instance != nullptr) GameUI::instance->BuffShop()->shopOn = true;
    RewardOn(false, closeAction);
}

void GameManager::SetBuffShopMinimap(int chapter) {
    if (LoginManager::stageMode == StageMode::INFINITE || GameUI::instance == nullptr || GameUI::instance->gameInfoUI == nullptr) return;
    const MinimapObj* minimap = GameUI::instance->gameInfoUI->minimapObj;
    // Chapters count from 1, so chapter 1 lights the first shop point.
    if (minimap == nullptr || chapter < 1 || chapter > static_cast<int>(minimap->shopPointList.size())) return;
    minimap->shopPointList[static_cast<size_t>(chapter - 1)]->gameObject()->SetActive(true);
}

void GameManager::MultiRewardOn(const engine::Action& closeAction) {
    rewardOn = true;
    HoldForReward();
    if (GameUI::instance != nullptr) GameUI::instance->MultiRewardUIOn(closeAction);
}

void GameManager::RewardOff() {
    rewardOn = false;
    if (StageRoot* root = TheStageRoot()) root->MoveStart();
    if (playerObj != nullptr) playerObj->RunStart();
    // Must be cleared before the next call, which gives up while pause is set.
    pause = false;
    ResumeTimeUnlessHeld();
}

// Several screens can hold time at once. The last one to close restarts it, so closing one does
// not set the run moving behind another.
void GameManager::ResumeTimeUnlessHeld() {
    if (pause) return;
    if (const GameUI* screen = GameUI::instance) {
        if (screen->buffShopUI != nullptr && screen->buffShopUI->IsOpen()) return;
        if (screen->newInfoUI != nullptr && screen->newInfoUI->IsOpen()) return;
    }
    engine::Time::SetTimeScale(1);
}

void GameManager::ChangeMapBlock() {
    const auto reskin = [this](MapObject* map) {
        if (map == nullptr) return;
        map->SetMapBG(infiniteBGIndex);
        map->ChangeBlockSprite();
    };
    // Chapter 5 starts at map index 3 and leaves earlier maps with their old look; chapters up to
    // 2 start at index 0.
    for (std::size_t i = static_cast<std::size_t>(std::max(0, chapter - 2)); i < mapObjects.size(); ++i) reskin(mapObjects[i]);
    reskin(lastRewardMapObject);
}
