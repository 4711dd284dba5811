#include "app/LobbyPlay.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/MainThreadQueue.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISystem.h"
#include "events/AttendanceUI.h"
#include "lobby/LobbyUI.h"
#include "lobby/PlayerInfoUI.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"
#include "online/Timer.h"
#include "profile/Player.h"

#include <nlohmann/json.hpp>

namespace {

// The lobby makes its panels and runs its checks on its first frames.
constexpr int kLookAfterFrames = 3;
// A tap goes in after the lines that say it.
constexpr int kTapAfterFrames = 2;

void Tap(engine::GameObject* target) {
    if (target == nullptr) return;
    const engine::Vector3 at = target->transform().position();
    engine::Input::TapPointer(engine::Application::Current()->ui().WorldToScreen(at));
}

std::string Shown(const engine::UILabel* label) { return label != nullptr ? label->text() : std::string(); }

}  // namespace

void LobbyPlay::Start(bool pressPlay) {
    looked = false;
    playRefused = false;
    pendingTaps = 0;
    engine::MainThreadQueue::Main().PostAfterFrames(kLookAfterFrames, [this, pressPlay] { Look(pressPlay); });
}

void LobbyPlay::Look(bool pressPlay) {
    LobbyUI* lobby = LobbyUI::instance;
    looked = true;
    if (lobby == nullptr || LoginManager::player == nullptr) return;
    const Player& player = *LoginManager::player;
    const PlayerInfoUI* bar = lobby->playerInfoUI;
    print({{"event", "lobby"},
           {"stage", lobby->GetSelectStage()},
           {"progress", Shown(lobby->stageClearMapLabel)},
           {"checks", lobby->checkChain},
           {"stamina", bar != nullptr ? Shown(bar->staminaLabel) : std::to_string(player.stamina)},
           {"gold", player.GetGold()},
           {"jewels", player.GetJewel()},
           {"level", player.level},
           {"reloadAt", lobby->resetTimer != nullptr ? TimeServer::GetDateTimeString(lobby->resetTimer->endTime) : ""}});
    const LobbyUI::RollOver& day = lobby->rollOver;
    if (day.ran) {
        print({{"event", "rollOver"},
               {"newDay", day.newDay},
               {"clockBack", day.clockBack},
               {"attendance", day.attendanceOpened},
               {"saves", {{"local", day.localSaves}, {"checked", day.checkedSaves}}},
               {"lastLogin", TimeServer::GetDateTimeString(player.lastLoginTime)}});
    }
    int after = kTapAfterFrames;
    if (AttendanceUI* attendance = lobby->attendanceUI; attendance != nullptr && attendance->IsOpen()) {
        print({{"event", "attendance"},
               {"type", player.attendanceType},
               {"day", player.attendanceCheck},
               {"tap", "close"}});
        if (engine::Transform* close = attendance->ui->transform().Find("CloseButton")) {
            onTap("lobby", "attendanceClose");
            engine::GameObject* button = close->gameObject();
            ++pendingTaps;
            engine::MainThreadQueue::Main().PostAfterFrames(
                after, [this, target = engine::Handle<engine::GameObject>(button)] {
                    --pendingTaps;
                    Tap(target.Get());
                });
            after += kTapAfterFrames;
        }
    }
    if (!pressPlay || lobby->playButtonObj == nullptr) return;
    engine::MainThreadQueue::Main().PostAfterFrames(after, [this] {
        LobbyUI* shown = LobbyUI::instance;
        if (shown == nullptr) return;
        onTap("lobby", "play");
        Tap(shown->playButtonObj);
        engine::MainThreadQueue::Main().PostAfterFrames(kTapAfterFrames, [this] {
            if (LobbyUI::instance == nullptr || LobbyUI::lastRefusal.empty()) return;
            playRefused = true;
            print({{"event", "stop"}, {"reason", "playRefused"}, {"message", LobbyUI::lastRefusal}});
        });
    });
}
