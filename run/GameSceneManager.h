#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <array>

class CharacterObject;
class GameUI;
class MapLimitObj;
class StageRoot;

namespace engine {
class GameObject;
}

// The root of the "Game" scene: holds the links to the scene's roots and screens, wires the run
// together when the scene starts, lays the limits of the play area, runs the opening of the stage,
// chooses the music and leads back to the lobby.
class GameSceneManager : public engine::Component {
public:
    static constexpr float kOpeningDelay = 0.1f;
    // The gold stage's opening runner crosses the screen at this speed until this x.
    static constexpr float kOpeningRunnerSpeed = 30;
    static constexpr float kOpeningRunnerEndX = 15;

    engine::GameObject* uiRoot = nullptr;
    engine::GameObject* objectRoot = nullptr;
    StageRoot* stageRoot = nullptr;
    engine::GameObject* playerRoot = nullptr;
    engine::GameObject* enemyRoot = nullptr;
    engine::GameObject* bossRoot = nullptr;
    engine::GameObject* bossMoveRoot = nullptr;
    engine::GameObject* mapEffectRoot = nullptr;
    CharacterObject* playerObj = nullptr;
    GameUI* gameUI = nullptr;
    // TOP, BOTTOM, LEFT, RIGHT.
    std::array<MapLimitObj*, 4> mapLimitObjs{};
    engine::GameObject* blackOutObj = nullptr;
    engine::Vector3 playerRootPosition;
    engine::Vector3 playerRootBossDashPosition;
    engine::RoutineHandle mapGimmickRoutine;

    // The start-up sequence of the run.
    void Start() override;

    void SetMapLimit();
    // The opening of the stage; its first step runs inside the call that starts it.
    engine::Routine GameStart(float delay);
    // The daily dungeon starts once its information popup is closed.
    void GameStartAfterPopup();
    void StartMapGimmickRoutine();
    void StopMapGimmickRoutine();
    void ExitButtonClick();
    // The character root moves and the character keeps its place on screen.
    void SetPlayerRootBasePosition() { MovePlayerRoot(playerRootPosition); }
    void SetPlayerRootBossDashPosition() { MovePlayerRoot(playerRootBossDashPosition); }
    void SetPlayerRootPosition(float x, float y, float z) { MovePlayerRoot({x, y, z}); }

    // The music track of the run's stage mode, or -1 when the mode changes no music.
    static int StageMusicTrack();
    // Starts the stage mode's track unless it already plays; the pitch is set back to 1 either way.
    static void PlayStageMusic();

private:
    void MovePlayerRoot(engine::Vector3 local);
    // The scroll and the character get going, and the gimmicks unless the stage runs without them.
    void StartRun(bool fromPopup);
    void ShowProgressDisplay();
};
