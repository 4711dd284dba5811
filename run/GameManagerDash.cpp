// Dashes: the character's dash with the stage scrolling at dash speed, and infinite mode's wind
// field, the same dash at the wind-field speed.
#include "character/CharacterObject.h"
#include "client/SoundManager.h"
#include "engine/Time.h"
#include "run/BlockObject.h"
#include "run/GameManager.h"
#include "run/GameSceneManager.h"
#include "run/StageRoot.h"

namespace {
constexpr int kSoundWindField = 174;

void ScrollBack(StageRoot* root, bool windField) {
    if (root == nullptr) return;
    if (windField) {
        root->InfiniteWindFieldEnd();
    } else {
        root->DashEnd();
    }
}
}  // namespace

void GameManager::Dash(float duration) {
    if (dashOn) return;
    BeginDash();
    dashRoutine = StartCoroutine(DashStart(duration));
}

void GameManager::InfiniteWindField(float duration) {
    if (dashOn) return;
    BeginDash();
    dashRoutine = StartCoroutine(InfiniteWindFieldStart(duration));
    if (SoundManager::instance) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, kSoundWindField);
}

void GameManager::BeginDash() {
    if (bossOn && gameSceneManager != nullptr) gameSceneManager->SetPlayerRootBossDashPosition();
    // The pits stay covered even when the character refuses the dash; its invincibility's end
    // takes them away again.
    SetClearBlock(true);
}

engine::Routine GameManager::DashStart(float addTime) { return DashRoutine(addTime, false); }

engine::Routine GameManager::InfiniteWindFieldStart(float addTime) { return DashRoutine(addTime, true); }

engine::Routine GameManager::DashRoutine(float addTime, bool windField) {
    if (playerObj == nullptr || !playerObj->DashStart(dashCount)) co_return;
    lastDash = engine::Time::fixedTime();
    ++dashCount;
    StageRoot* root = TheStageRoot();
    if (root != nullptr && root->bottomClearBlock != nullptr) root->bottomClearBlock->SetBlock(true);
    if (root != nullptr) {
        if (windField) {
            root->InfiniteWindFieldStart(static_cast<float>(infiniteWindFieldSpeed));
        } else {
            root->DashStart();
        }
    }
    playerObj->BlockedEnemyDash();
    dashOn = true;
    if (!bossOn && root != nullptr) root->MoveStart();
    if (addTime == 0) co_return;

    co_await engine::WaitForSeconds(addTime);
    // A timed end leaves the character root where it is.
    if (playerObj != nullptr) playerObj->DashStop();
    ScrollBack(TheStageRoot(), windField);
    dashOn = false;
    dashCount = 0;
}

void GameManager::DashStop() { EndDash(false); }

void GameManager::InfiniteWindFieldStop() { EndDash(true); }

void GameManager::EndDash(bool windField) {
    if (!dashOn) return;
    if (gameSceneManager != nullptr) gameSceneManager->SetPlayerRootBasePosition();
    StopCoroutine(dashRoutine);
    dashRoutine = {};
    if (playerObj != nullptr) playerObj->DashStop();
    ScrollBack(TheStageRoot(), windField);
    dashOn = false;
    dashCount = 0;
}
