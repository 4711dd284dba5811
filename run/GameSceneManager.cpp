/*
 * Brings a built Game scene to life and runs the opening of its stage. Start wires the run
 * controller, has it choose the stage and set up the character, then lays the play-area limits,
 * starts the GameStart routine and picks the music. GameStart normally ends in StartRun, which
 * sets the scroll, the character and the map gimmicks going; on a daily stage it stops at the
 * popup, and GameStartAfterPopup takes that step instead. The run's state is reached through
 * GameManager::instance, while playerObj is a copy taken once in Start.
 */
#include "run/GameSceneManager.h"

#include "character/CharacterObject.h"
#include "client/PrefabManager.h"
#include "client/SoundManager.h"
#include "data/DBManager.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/render/Screen.h"
#include "lobby/TutorialObj.h"
#include "online/LoadingSceneController.h"
#include "online/LoginManager.h"
#include "run/DailyInfoUI.h"
#include "run/GameInfoUI.h"
#include "run/GameManager.h"
#include "run/GameUI.h"
#include "run/MapLimitObj.h"
#include "run/RunLoadout.h"
#include "run/StageData.h"
#include "run/StageRoot.h"

namespace {

// The stage without map gimmicks.
constexpr int kStageWithoutGimmicks = 1003;
constexpr int kOpeningRunnerTemplate = 17;

// Chapter backgrounds 2 to 5 have their own music; every other background plays the first track.
int BackgroundMusic(int background) { return background >= 2 && background <= 5 ? background + 4 : 1; }

}  // namespace

void GameSceneManager::Start() {
    GameManager* run = GameManager::instance;
    playerRootPosition = {-5.5f, 0, 0};
    playerRootBossDashPosition = {-4, 0, 0};
    if (playerRoot != nullptr) playerRoot->transform().SetLocalPosition(playerRootPosition);
    if (run == nullptr) {
        engine::Log::Error("The Game scene has no run controller");
        return;
    }
    // The link is in place before Init and SetStage, so code they run can already reach the
    // scene's roots through the run.
    run->gameSceneManager = this;
    run->Init();
    if (!run->SetStage()) {
        // A stage the lobby named but the tables do not hold cannot be played: back to the lobby.
        ExitButtonClick();
        // The steps below read run->stageData without a null test, so they may run only after
        // SetStage has answered true.
        return;
    }
    run->SetGimminckDelayChange();
    // The gold stage begins paused while the opening runner crosses the screen. GameStart lifts
    // the pause afterwards, and does so too when the runner could not be created.
    if (run->stageData->mapType == StageData::MapType::GOLD) run->pause = true;
    // The character with its weapon, the equipment options and the daily effects.
    if (run->runLoadout != nullptr) run->runLoadout->SetUp();
    // Read after SetUp, so that a character set up there is the one copied. StartRun,
    // MovePlayerRoot and the starting gold below use this copy, not the run's own pointer.
    playerObj = run->playerObj;
    // Seam: the dash target sensor is given the character once both exist.
    if (GameUI* screen = GameUI::instance; screen != nullptr && run->bossTimerUI == nullptr) run->bossTimerUI = screen->bossTimer;
    if (GameUI* screen = GameUI::instance; screen != nullptr && screen->gameInfoUI != nullptr) {
        screen->SetGameInfo();
        if (LoginManager::stageMode == StageMode::INFINITE) {
            screen->gameInfoUI->SetInfiniteMode();
        } else {
            screen->gameInfoUI->SetNormalMode();
        }
    }
    if (run->tutorialObj != nullptr) run->tutorialObj->CheckTutorial(TutorialObj::TutoCheck::START);
    SetMapLimit();
    // The routine's first step runs inside this call, so the progress display is already handled
    // before the starting gold is created. On an ordinary stage StartRun follows only after the
    // delay.
    StartCoroutine(GameStart(kOpeningDelay));
    if (LoginManager::stageMode != StageMode::INFINITE && playerObj != nullptr) playerObj->CreateStartingGold();
    PlayStageMusic();
}

// Works in a picture of 1920 by 1080 at 16:9 and stretches one side to the screen's shape. A
// 2400x1080 screen has the ratio 2.222, giving a width of 2400 and a height of 1080; a 1080x1920
// one keeps the width of 1920 and gets a height of about 3413. The divisions by 100 below turn
// these into world units, those by 200 into half extents.
void GameSceneManager::SetMapLimit() {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    float visibleWidth = 1920;
    float visibleHeight = 1080;
    if (w / h >= 1) {
        visibleWidth = 1920 * (w / h) / 1.7777778f;
    } else {
        visibleHeight = 1080 * (h / w) / 0.5625f;
    }
    // Places one limit and gives its picture and its trigger the same extent. The picture is a
    // child object, so scaling it does not resize the collider on the limit itself, which needs
    // its own SetSize. A limit the scene lacks is skipped.
    const auto place = [this](MapLimitObj::Location at, engine::Vector3 position, bool move, engine::Vector3 scale) {
        MapLimitObj* limit = mapLimitObjs[static_cast<std::size_t>(at)];
        if (limit == nullptr) return;
        if (move) limit->transform().SetLocalPosition(position);
        if (limit->spriteObj != nullptr) limit->spriteObj->transform().SetLocalScale(scale);
        if (auto* area = limit->GetComponent<engine::BoxCollider2D>()) area->SetSize({scale.x, scale.y});
    };
    place(MapLimitObj::Location::TOP, {0, 9, 0}, true, {(visibleWidth + 400) / 100, 1, 1});
    place(MapLimitObj::Location::BOTTOM, {0, -(visibleHeight + 600) / 200, 0}, true, {(visibleWidth + 2800) / 100, 1, 1});
    // With move false the empty position is ignored and the limit stays where the scene put it;
    // only its height follows the screen. For a height of 1080 that is 15.8 + 0.5 = 16.3.
    place(MapLimitObj::Location::LEFT, {}, false, {1, (visibleHeight + 500) / 100 + 0.5f, 1});
    // For a width of 2400 the right limit stands at x = 13, one unit beyond the picture's half
    // width of 12.
    place(MapLimitObj::Location::RIGHT, {(visibleWidth + 200) / 200, 0, 0}, true, {1, visibleHeight / 100, 1});
}

engine::Routine GameSceneManager::GameStart(float delay) {
    GameManager* run = GameManager::instance;
    if (run == nullptr || run->stageData == nullptr) co_return;
    ShowProgressDisplay();
    const StageData::MapType type = run->stageData->mapType;
    if (type == StageData::MapType::DAILY) {
        // The daily information popup shows the day's effects; closing it starts the run.
        if (GameUI* screen = GameUI::instance; screen != nullptr && screen->dailyInfoUI != nullptr) {
            screen->dailyInfoUI->UIOn();
            screen->dailyInfoUI->SetDailyInfo();
        }
        // The routine ends without starting the run; GameStartAfterPopup does that later.
        co_return;
    }
    if (type == StageData::MapType::GOLD) {
        const std::string prefab =
            PrefabManager::instance != nullptr ? PrefabManager::instance->GetEnemyCharacterPrefab(kOpeningRunnerTemplate) : "";
        engine::GameObject* runner = PrefabManager::Create(prefab, stageRoot != nullptr ? stageRoot->gameObject() : nullptr);
        if (runner != nullptr) {
            runner->name = "GoldOpeningGoblin";
            runner->transform().SetLocalScale({1, 1, 1});
            if (enemyRoot != nullptr) runner->transform().SetParent(&enemyRoot->transform());
            // Set after the change of parent and as a world position, so the runner starts at x =
            // -15 wherever the enemy root stands.
            runner->transform().SetPosition({-15, -2.995f, 0});
            if (auto* animator = runner->GetComponent<engine::Animator>()) animator->Play("Run");
            // The runner may be destroyed by other code between two frames. The handle is tested
            // again after each wait, before the pointer is used. From -15 to 15 at speed 30 the
            // crossing takes about one second.
            const engine::Handle<engine::GameObject> alive(runner);
            while (alive && runner->transform().position().x < kOpeningRunnerEndX) {
                co_await engine::NextFrame();
                if (!alive) break;
                runner->transform().Translate({kOpeningRunnerSpeed * engine::Time::deltaTime(), 0, 0});
            }
            if (alive) {
                runner->SetActive(false);
                engine::GameObject::Destroy(runner);
            }
        } else {
            engine::Log::Error("The gold stage's opening runner template {} is missing", kOpeningRunnerTemplate);
        }
        run->pause = false;
    }
    co_await engine::WaitForSeconds(delay);
    StartRun(false);
}

void GameSceneManager::GameStartAfterPopup() {
    StartRun(true);
    ShowProgressDisplay();
}

void GameSceneManager::StartRun(bool fromPopup) {
    GameManager* run = GameManager::instance;
    if (stageRoot != nullptr) stageRoot->MoveStart();
    if (playerObj != nullptr) {
        playerObj->RunStart();
        playerObj->SetNormalState();
        if (fromPopup) {
            playerObj->MoveBasicPosition(playerObj->moveBasicPositionForce, 0.02f, true);
        } else {
            playerObj->MoveBasicPosition(20, 0.01f, false);
        }
    }
    // The handle is kept so that StopMapGimmickRoutine can end the gimmicks later.
    if (run != nullptr && run->stageData != nullptr && run->stageData->uid != kStageWithoutGimmicks) {
        mapGimmickRoutine = StartCoroutine(run->MapGimmick());
    }
}

void GameSceneManager::ShowProgressDisplay() {
    GameUI* screen = GameUI::instance;
    GameManager* run = GameManager::instance;
    if (screen == nullptr || screen->gameInfoUI == nullptr || run == nullptr || run->stageData == nullptr) return;
    if (LoginManager::stageMode == StageMode::INFINITE) {
        screen->gameInfoUI->DistanceOn();
    } else if (run->stageData->mapNum > 0) {
        screen->gameInfoUI->MinimapOn();
    }
}

void GameSceneManager::StartMapGimmickRoutine() {
    // Stopping first keeps two gimmick routines from running side by side when this is called
    // again.
    StopMapGimmickRoutine();
    if (GameManager* run = GameManager::instance) mapGimmickRoutine = StartCoroutine(run->MapGimmick());
}

void GameSceneManager::StopMapGimmickRoutine() {
    if (!mapGimmickRoutine.IsNone()) StopCoroutine(mapGimmickRoutine);
    // An emptied handle turns a second stop into a no-op.
    mapGimmickRoutine = {};
}

void GameSceneManager::ExitButtonClick() {
    // The time scale is global and is 0 while the run is paused; without this the lobby would
    // inherit it.
    engine::Time::SetTimeScale(1);
    if (SoundManager::instance != nullptr) SoundManager::instance->StopAllSound();
    LoadingSceneController::LoadScene("Lobby", "");
}

void GameSceneManager::MovePlayerRoot(engine::Vector3 local) {
    if (playerRoot == nullptr) return;
    engine::GameObject* character = playerObj != nullptr ? playerObj->gameObject() : nullptr;
    // The world position is noted before the root moves and written back after it. For a character
    // below the root, moving the root from x = -5.5 to -4 would otherwise carry it 1.5 along.
    const engine::Vector3 kept = character != nullptr ? character->transform().position() : engine::Vector3{};
    playerRoot->transform().SetLocalPosition(local);
    if (character != nullptr) character->transform().SetPosition(kept);
}

int GameSceneManager::StageMusicTrack() {
    switch (LoginManager::stageMode) {
        case StageMode::CHAPTER: {
            const int uid = engine::SettingsStore::Main().GetInt("selectStage");
            const auto row = DBManager::instance != nullptr ? DBManager::instance->GetStageData(uid) : nullptr;
            // Background 3 gives track 7 and background 5 track 9. A missing stage row counts as
            // background 0 and so gives track 1.
            return BackgroundMusic(row != nullptr ? row->backgroundIndex : 0);
        }
        case StageMode::GOLDDUNGEON: return 4;
        case StageMode::SCROLLDUNGEON: return 5;
        case StageMode::DAILYDUNGEON: return 3;
        case StageMode::INFINITE: return 10;
        case StageMode::TOURNAMENT: return BackgroundMusic(GameManager::GetTournamentMapNumber());
        default: return -1;
    }
}

void GameSceneManager::PlayStageMusic() {
    SoundManager* sound = SoundManager::instance;
    if (sound == nullptr) return;
    const int track = StageMusicTrack();
    if (track >= 0) {
        const auto* clip = sound->GetSound(SoundManager::SoundType::BGM, track);
        // Comparing the clips lets music that already plays run on instead of starting over.
        if (sound->GetPlayedBGM() != clip) {
            sound->SoundPlay(SoundManager::SoundType::BGM, track, true);
        }
    }
    sound->SetBgmPitch(1);
}
