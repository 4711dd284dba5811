/*
 * Changes scenes by way of the "Loading" scene and moves its bar. LoadScene leaves the target and
 * the bar's range in statics, since they must outlast the scene change; Start reads them, picks
 * the tip or the other background and starts the load. The coroutine holds the new scene back and
 * feeds the load's progress to Progress::Step until that reports the end.
 */
#include "online/LoadingSceneController.h"

#include "data/DBManager.h"
#include "data/GameSettingData.h"
#include "data/MultiString.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "online/LoginManager.h"
#include "run/StageData.h"

#include <algorithm>
#include <cmath>

void LoadingSceneController::LoadScene(const std::string& sceneName, const std::string& beforeScene) {
    // The screen-ratio helpers of the scene being left must not be applied in the next one.
    LoginManager::ResetObjectResolutionPositions();
    LoginManager::ResetSpriteResolutionSizes();
    LoginManager::ResetPanelResolutionSizes();
    nextScene = sceneName;
    const bool fromStart = beforeScene == "Start";
    // Coming from "Start" the bar has only the stretch from 0.9 to 1.0, otherwise the whole of it.
    // Start also takes a base other than 0 as the sign of that case, so the base must stay 0 for
    // the rest.
    baseGauge = fromStart ? 0.9f : 0.0f;
    maxGauge = fromStart ? 0.1f : 1.0f;
    engine::SceneManager::LoadScene("Loading");
}

bool LoadingSceneController::Progress::Step(float frameTime, float p, float base, float share) {
    pastTime += frameTime;
    // Held at 1 so that a step never overshoots its target, however long the load takes.
    const float t = std::clamp(pastTime, 0.0f, 1.0f);
    bool done = false;
    if (p < 0.9f) {
        percentage += (p * 100 - percentage) * t;
        bar = base + percentage / 1000 * share;
        if (percentage >= 90) pastTime = 0;
    } else {
        // A percentage of 50 with t at 0.2 moves to 60. Steps with a small t only approach 100;
        // once pastTime reaches 1 the whole remaining gap closes, which lets the loop end.
        percentage += (100 - percentage) * t;
        bar = base + (percentage / 1000 + 0.9f) * share;
        done = percentage >= 100;
    }
    label = std::to_string(static_cast<int>(std::lround(percentage / 10 + 90))) + "%";
    return done;
}

void LoadingSceneController::Start() {
    if (baseGauge != 0) {
        loadingBgObj2 = true;
        loadingTipObj = false;
    } else {
        loadingBgObj2 = false;
        loadingTipObj = true;
        TipClick();
    }
    // The coroutine takes the name by value and keeps its own copy across its waits, whatever
    // happens to nextScene.
    StartCoroutine(LoadSceneProcess(nextScene));
}

void LoadingSceneController::TipClick() {
    int maxNum = 1;
    if (DBManager::instance != nullptr) {
        // At least 1, so that a table value of 0 or less cannot turn the range below upside down;
        // without a row the 1 above stands.
        if (auto row = DBManager::instance->GetGameSettingData("loading_tip_maxNum")) maxNum = std::max(1, row->GetIntValue());
    }
    const int n = engine::Random::Global().Range(1, maxNum + 1);
    const std::string code = "message_loading_tip_" + std::to_string(n);
    loadingTipLabel = MultiString::instance != nullptr ? MultiString::instance->GetString(code) : code;
}

engine::Routine LoadingSceneController::LoadSceneProcess(std::string sceneName) {
    if (sceneName == "Game") {
        loadingBgObj1 = false;
        const int uid = engine::SettingsStore::Main().GetInt("selectStage", 0);
        auto stage = DBManager::instance != nullptr ? DBManager::instance->GetStageData(uid) : nullptr;
        if (stage != nullptr) {
            backgroundIndex =
                stage->mapType == StageData::MapType::STAGE ? stage->backgroundIndex : stage->GetSpecialBackgroundIndex();
        }
    } else {
        loadingBgObj1 = true;
    }
    loadingProgressBar = baseGauge;
    auto load = engine::SceneManager::LoadSceneAsync(sceneName);
    // Keeps the finished scene from taking over before the bar has reached its end.
    load->allowSceneActivation = false;
    Progress progress;
    for (;;) {
        if (load->isDone()) co_return;
        co_await engine::NextFrame();
        const bool done = progress.Step(engine::Time::deltaTime(), load->progress(), baseGauge, maxGauge);
        loadingProgressBar = progress.bar;
        loadingLabel = progress.label;
        if (done) {
            load->allowSceneActivation = true;
            co_return;
        }
        co_await engine::WaitForSeconds(engine::Time::deltaTime());
    }
}
