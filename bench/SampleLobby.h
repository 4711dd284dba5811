#pragma once
// The sample lobby for benchmarks: the sample account at a fixed device time with stamina to play,
// and the "Lobby" scene entered and left as a scene load builds it.
#include "bench/SampleAccount.h"
#include "engine/SceneManager.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbyUI.h"

namespace benchlobby {

// The sample account at a fixed device time, with stamina to play: what the lobby reads when it opens.
class SampleLobby : public benchaccount::SampleAccount {
public:
    SampleLobby() {
        engine::DateTime::SetDeviceClock(engine::DateTime::Of(2027, 1, 5, 12, 0, 0));
        LoginManager::player->stamina = LoginManager::player->maxStamina = 30;
        LoginManager::player->nowStage = 1;
        engine::SceneManager::Register("Lobby", [] { BuildLobbyScene(); });
        engine::SceneManager::Register("Empty", [] {});
    }
    // The lobby as a scene load builds it, its entry run.
    LobbyUI* Enter() {
        engine::SceneManager::LoadScene("Lobby");
        app->RunFrames(2);
        return LobbyUI::instance;
    }
    void Leave() {
        engine::SceneManager::LoadScene("Empty");
        app->RunFrames(1);
    }
};

}  // namespace benchlobby
