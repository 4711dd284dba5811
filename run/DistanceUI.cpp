/*
 * Follows the run's progress once per frame and shows it as metres. Init loads the rows and resets
 * the counters, PlayerPointCheckStart runs the routine that calls CheckOnce, and StopDistance ends
 * it. CheckOnce first brings the level and its table up to date, because the score is computed
 * from both.
 */
#include "run/DistanceUI.h"

#include "data/DBManager.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "modes/InfiniteModeData.h"
#include "run/GameManager.h"
#include "run/GameSceneManager.h"
#include "run/StageData.h"
#include "run/StageRoot.h"

#include <fmt/format.h>

void DistanceUI::Init(int uid, int mode) {
    stageUid = uid;
    infiniteMode = mode;
    const DBManager* store = DBManager::instance;
    stageData = store != nullptr ? store->GetStageData(uid) : nullptr;
    // The level rows are found by the stage row's stage value, not by the uid.
    infiniteModeData = store != nullptr && stageData != nullptr ? store->GetInfiniteModeTypeData(stageData->stage) : nullptr;
    checkOn = false;
    chapterNumList.clear();
    level = 0;
    beforeChapter = 0;
    beforeLevelChapter = -1;
    mapNum = 0;
    distance = 0;
}

void DistanceUI::PlayerPointCheckStart() {
    checkOn = true;
    // Ends a routine left from an earlier start, so that two never run side by side.
    StopCoroutine(checkRoutine);
    checkRoutine = StartCoroutine(CheckPlayerPoint());
}

void DistanceUI::StopDistance() {
    checkOn = false;
    StopCoroutine(checkRoutine);
    checkRoutine = {};
}

engine::Routine DistanceUI::CheckPlayerPoint() {
    while (checkOn) {
        CheckOnce();
        co_await engine::NextFrame();
    }
}

void DistanceUI::CheckOnce() {
    const GameManager* run = GameManager::instance;
    if (run == nullptr) return;
    nowChapter = run->clearChapter + 1;
    // With level rows of 5 and 4 maps the table starts as 6 (5 plus the start map). Once
    // clearChapter is 5, nowChapter is 6: beforeLevelChapter becomes 5, level becomes 1, and the
    // block below appends 6 + 4 = 10. One call moves up one level at most.
    if (level < static_cast<int>(chapterNumList.size()) && nowChapter >= chapterNumList[static_cast<std::size_t>(level)]) {
        beforeLevelChapter = nowChapter - 1;
        ++level;
    }
    if (level >= static_cast<int>(chapterNumList.size())) {
        // Levels beyond the last row take the stage's own map count, so the table can go on
        // growing without end.
        const bool levelRow = infiniteModeData != nullptr && level < static_cast<int>(infiniteModeData->size());
        int entry = levelRow ? (*infiniteModeData)[static_cast<std::size_t>(level)]->mapNum
                             : (stageData != nullptr ? stageData->mapNum : 0);
        if (level == 0) {
            // The start map belongs to the first level.
            entry += 1;
        } else {
            beforeChapter = chapterNumList[static_cast<std::size_t>(level - 1)];
            entry += beforeChapter;
        }
        chapterNumList.push_back(entry);
    }
    const StageRoot* root = run->gameSceneManager != nullptr ? run->gameSceneManager->stageRoot : nullptr;
    const float rootX = root != nullptr ? root->transform().localPosition().x : 0;
    const int now = GameManager::InfiniteDistanceScore(run->clearChapter, run->chapterMapWidth, rootX, level,
                                                       chapterNumList, beforeLevelChapter, distance);
    // The label is rewritten only when the number changes, which spares formatting text every
    // frame.
    if (now == distance) return;
    distance = now;
    if (distanceLabel != nullptr) distanceLabel->SetText(fmt::format("{}M", distance));
}
