// Dashes: the character's dash with the stage scrolling at dash speed.
#include "character/CharacterObject.h"
#include "engine/Time.h"
#include "run/BlockObject.h"
#include "run/GameManager.h"
#include "run/GameSceneManager.h"
#include "run/StageRoot.h"

void GameManager::Dash(float duration) {
    if (dashOn) return;
    if (bossOn && gameSceneManager != nullptr) gameSceneManager->SetPlayerRootBossDashPosition();
    // The pits stay covered even when the character refuses the dash; its invincibility's end
    // takes them away again.
    SetClearBlock(true);
    dashRoutine = StartCoroutine(DashStart(duration));
}

engine::Routine GameManager::DashStart(float addTime) {
    if (playerObj == nullptr || !playerObj->DashStart(dashCount)) co_return;
    lastDash = engine::Time::fixedTime();
    ++dashCount;
    StageRoot* root = TheStageRoot();
    if (root != nullptr && root->bottomClearBlock != nullptr) root->bottomClearBlock->SetBlock(true);
    if (root != nullptr) root->DashStart();
    playerObj->BlockedEnemyDash();
    dashOn = true;
    if (!bossOn && root != nullptr) root->MoveStart();
    if (addTime == 0) co_return;

    co_await engine::WaitForSeconds(addTime);
    // A timed end leaves the character root where it is.
    if (playerObj != nullptr) playerObj->DashStop();
    if (StageRoot* after = TheStageRoot()) after->DashEnd();
    dashOn = false;
    dashCount = 0;
}

void GameManager::DashStop() {
    if (!dashOn) return;
    if (gameSceneManager != nullptr) gameSceneManager->SetPlayerRootBasePosition();
    StopCoroutine(dashRoutine);
    dashRoutine = {};
    if (playerObj != nullptr) playerObj->DashStop();
    if (StageRoot* root = TheStageRoot()) root->DashEnd();
    dashOn = false;
    dashCount = 0;
}
