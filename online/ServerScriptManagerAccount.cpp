// Statistics, leaderboards and the account services of the gateway.
#include "backend/Client.h"
#include "client/PopupManager.h"
#include "client/PopupObj.h"
#include "data/MultiString.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/ui/UIPanel.h"
#include "lobby/LobbyUI.h"
#include "lobby/PlayerInfoPopup.h"
#include "lobby/PlayerInfoUI.h"
#include "online/LoadingSceneController.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "online/StartScene.h"
#include "profile/Player.h"
#include "profile/SaveText.h"
#include "run/GameUI.h"
#include "shop/SeasonPassData.h"

#include <nlohmann/json.hpp>

#include <exception>

namespace {

// Text looked up by its code. Before the string table exists the code itself is returned, so a
// notice raised that early shows "word_notice" rather than failing on a null table.
std::string Text(const std::string& code) {
    return MultiString::instance != nullptr ? MultiString::instance->GetString(code) : code;
}

// The lambdas below call this when an answer arrives, not when the request is sent: the lobby may
// have closed in between, and screen actions bound to it must then not run.
bool LobbyExists() { return LobbyUI::instance != nullptr; }

// The profile fields asked for with each leaderboard row. Both leaderboard requests start from
// this set, so a field added here reaches the page and the player's own row alike.
backend::ProfileConstraints NameAndAvatar() {
    backend::ProfileConstraints constraints;
    constraints.showDisplayName = true;
    constraints.showAvatarUrl = true;
    return constraints;
}

void LoadStartScene() { LoadingSceneController::LoadScene("Start", ""); }

// A failure is reported at once; the lobby's own action hears of it only while the lobby exists.
auto LobbyFailure(ServerScriptManager::Action failAction) {
    // The returned lambda owns the action, since the answer comes after the requesting call has
    // returned.
    return [failAction = std::move(failAction)](const backend::ErrorReport& error) {
        ServerScriptManager::OnServerError(error);
        // The action may be empty, and calling an empty std::function throws, so it is tested
        // along with the lobby.
        if (failAction && LobbyExists()) failAction();
    };
}

// A failed step of the account deletion brings the deletion popup down.
auto DeletionFailure(engine::Handle<ServerScriptManager> self) {
    // Holds a handle instead of a plain pointer because the gateway can be destroyed while a
    // deletion step is still waiting for its answer. The error is reported either way; only the
    // popup callback depends on the gateway.
    return [self](const backend::ErrorReport& error) {
        ServerScriptManager::OnServerError(error);
        if (ServerScriptManager* gateway = self.Get(); gateway && gateway->onDeleteAccountFailed) {
            gateway->onDeleteAccountFailed();
        }
    };
}

}  // namespace

// Sends one statistic per call. Without a client nothing is sent and finishAction does not run;
// after a failure it does not run either, as the error goes only to OnServerError.
void ServerScriptManager::UpdatePlayerStatistics(const std::string& statisticName, int score, Action finishAction) {
    backend::Client* backendClient = Client();
    if (backendClient == nullptr) return;
    backendClient->UpdatePlayerStatistics(
        {{{statisticName, score}}},
        [finishAction = std::move(finishAction)](const backend::Empty&) {
            // Unlike the leaderboard answers, this one is not tied to the lobby, so a finishAction
            // must not assume that lobby objects exist.
            if (finishAction) finishAction();
        },
        OnServerError);
}

// Night push counts only on top of push: (true, true) gives 2, (true, false) gives 1, and (false,
// true) gives 0, the same as both off.
int ServerScriptManager::PushStatistic(bool push, bool nightPush) {
    if (push && nightPush) return 2;
    return push ? 1 : 0;
}

void ServerScriptManager::UpdatePush(bool push, bool nightPush) {
    const int value = PushStatistic(push, nightPush);
    engine::Log::Info("Push {}", value);
    UpdatePlayerStatistics("Push", value);
}

// Goes through a server script instead of the statistics call. Its failure is only logged, without
// passing through OnServerError, and the caller is told nothing in either case.
void ServerScriptManager::RecordOverLeaderBoard(const std::string& statisticName, int score) {
    Execute(
        "recordOverLeaderBoard", nlohmann::ordered_json{{"statisticName", statisticName}, {"score", score}},
        [] { engine::Log::Info("recordOverLeaderBoard sent"); },
        [](const backend::ErrorReport& error) { engine::Log::Error("recordOverLeaderBoard: {}", error.errorMessage); });
}

void ServerScriptManager::GetLeaderBoard(const std::string& leaderboardName, int startIndex, int count,
                                         LeaderboardAction finishAction, Action failAction) {
    LeaderBoardPage(leaderboardName, startIndex, count, false, std::move(finishAction), std::move(failAction));
}

void ServerScriptManager::GetLeaderBoardWithStatistics(const std::string& leaderboardName, int startIndex, int count,
                                                       LeaderboardAction finishAction, Action failAction) {
    LeaderBoardPage(leaderboardName, startIndex, count, true, std::move(finishAction), std::move(failAction));
}

// Answers follow the same lobby rule as the leaderboard pages: a success is dropped once the lobby
// is gone, while a failure is still reported through LobbyFailure.
void ServerScriptManager::GetStatisticVersions(const std::string& statisticName, VersionsAction finishAction,
                                               Action failAction) {
    backend::Client* backendClient = Client();
    if (backendClient == nullptr) return;
    backendClient->GetPlayerStatisticVersions(
        statisticName,
        [finishAction = std::move(finishAction)](const std::vector<backend::StatisticVersion>& versions) {
            if (finishAction && LobbyExists()) finishAction(versions);
        },
        LobbyFailure(std::move(failAction)));
}

// Shared body of GetLeaderBoard and GetLeaderBoardWithStatistics, which differ only in the
// statistics flag. Without a client it returns before either action can run.
void ServerScriptManager::LeaderBoardPage(const std::string& leaderboardName, int startIndex, int count,
                                          bool statistics, LeaderboardAction finishAction, Action failAction) {
    backend::Client* backendClient = Client();
    if (backendClient == nullptr) return;
    backend::LeaderboardRequest request;
    request.statisticName = leaderboardName;
    request.startPosition = startIndex;
    request.maxResultsCount = count;
    request.profileConstraints = NameAndAvatar();
    // Must come after the assignment above, which replaces the whole constraints object and would
    // reset this flag.
    request.profileConstraints.showStatistics = statistics;
    backendClient->GetLeaderboard(
        request,
        [finishAction = std::move(finishAction)](const backend::LeaderboardResult& result) {
            if (finishAction && LobbyExists()) finishAction(result);
        },
        LobbyFailure(std::move(failAction)));
}

void ServerScriptManager::GetLeaderBoardMyIndex(const std::string& leaderboardName, LeaderboardAction finishAction,
                                                Action failAction) {
    backend::Client* backendClient = Client();
    if (backendClient == nullptr) return;
    backend::LeaderboardAroundPlayerRequest request;
    request.statisticName = leaderboardName;
    // The page is centred on the signed-in player, so a single row is the player's own entry and
    // no start position is needed.
    request.maxResultsCount = 1;
    request.profileConstraints = NameAndAvatar();
    backendClient->GetLeaderboardAroundPlayer(
        request,
        [finishAction = std::move(finishAction)](const backend::LeaderboardResult& result) {
            if (finishAction && LobbyExists()) finishAction(result);
        },
        LobbyFailure(std::move(failAction)));
}

void ServerScriptManager::ChangeDisplayName(const std::string& displayName,
                                            std::function<void(const backend::DisplayNameResult&)> successAction,
                                            ErrorAction failAction) {
    backend::Client* backendClient = Client();
    if (backendClient == nullptr) return;
    backendClient->UpdateUserTitleDisplayName(
        displayName,
        [successAction = std::move(successAction)](const backend::DisplayNameResult& result) {
            // Takes the name from the answer, not the requested text, so the game shows what the
            // back end stored. It is set before the lobby check because the new name holds even
            // when the lobby has closed.
            LoginManager::displayName = result.displayName;
            if (!LobbyExists()) return;
            if (PlayerInfoUI::instance != nullptr) PlayerInfoUI::instance->SetNickName(LoginManager::displayName);
            // LobbyUI::instance is used without a null test because the early return above has
            // already ruled that out. Keep this line below that check.
            if (LobbyUI::instance->playerInfoPopup != nullptr) LobbyUI::instance->playerInfoPopup->SetNickName();
            // Runs last, so the action finds both name displays already updated.
            if (successAction) successAction(result);
        },
        [failAction = std::move(failAction)](const backend::ErrorReport& error) {
            OnServerError(error);
            if (failAction && LobbyExists()) failAction(error);
        });
}

// The text is stored in the avatar URL field and sent unchanged. It comes back with leaderboard
// rows because NameAndAvatar asks for that field.
void ServerScriptManager::SavePlayerIcon(const std::string& saveString) {
    backend::Client* backendClient = Client();
    if (backendClient == nullptr) return;
    backendClient->UpdateAvatarUrl(saveString, [](const backend::Empty&) {}, OnServerError);
}

// Runs one of the two actions, never both. A missing client or a failed request counts as a failed
// check and runs failAction, so work that needs the check does not go ahead without it.
void ServerScriptManager::ActionAfterCheckNewLogin(Action action, Action failAction) {
    backend::Client* backendClient = Client();
    if (backendClient == nullptr) {
        if (failAction) failAction();
        return;
    }
    // The request may outlive this component. The lambda captures the handle and looks the gateway
    // up again only when it has a notice to show.
    const engine::Handle<ServerScriptManager> self(this);
    backendClient->GetUserData(
        {"PlayerData"},
        [self, action, failAction](const backend::UserDataResult& result) {
            const auto it = result.data.find("PlayerData");
            // No server copy, or one without a login time, has no later device to show.
            if (it == result.data.end() || it->second.value.empty()) {
                if (action) action();
                return;
            }
            bool later = false;
            try {
                const auto data = SaveText::ParseObject(it->second.value);
                if (SaveText::Filled(data, "lastLoginTime")) {
                    const auto serverLogin = SaveText::Date(data.at("lastLoginTime"));
                    // Strictly greater: a server copy carrying this device's own login time is
                    // equal and passes. With a local login at 10:00, a server time of 10:00 runs
                    // action and 10:05 opens the notice. Without a local player there is nothing
                    // to compare, and action runs.
                    later = LoginManager::player != nullptr && serverLogin > LoginManager::player->lastLoginTime;
                }
            } catch (const std::exception& e) {
                // A copy that throws while being read leaves the flag false, so control falls
                // through to action below. Only the warning tells of it.
                engine::Log::Warning("multi-login check: the server PlayerData does not read: {}", e.what());
            }
            if (!later) {
                if (action) action();
                return;
            }
            engine::Log::Warning("multi-login: another device signed in to this account later");
            // The notice opens before failAction runs. If the gateway is gone the notice is
            // skipped, but the caller still gets its failAction.
            if (ServerScriptManager* gateway = self.Get()) gateway->ShowMultiLoginPopup();
            if (failAction) failAction();
        },
        [failAction](const backend::ErrorReport& error) {
            OnServerError(error);
            if (failAction) failAction();
        });
}

void ServerScriptManager::ShowMultiLoginPopup() {
    // Set before anything can return early, so the stop applies even when the notice is already
    // open or cannot be created.
    if (LoginManager::instance != nullptr) LoginManager::instance->multiLoginStopped = true;
    // Several checks can find the later login; while the first notice is held, further calls end
    // here instead of stacking another one.
    if (multiLoginPopup) return;
    PopupObj* popup = PopupManager::instance != nullptr ? PopupManager::instance->CreateNormalPopup(1) : nullptr;
    if (popup == nullptr) {
        // The notice cannot be shown: the app stops at once, as its button would.
        engine::Log::Error("message_multiLogin: no popup to show it in");
        if (engine::Application* app = engine::Application::Current()) app->Quit();
        return;
    }
    // The notice is attached to whichever screen is present, the lobby before the run, since it
    // can be raised from either.
    engine::GameObject* parent = nullptr;
    if (LobbyUI::instance != nullptr) {
        parent = LobbyUI::instance->gameObject();
    } else if (GameUI::instance != nullptr) {
        parent = GameUI::instance->gameObject();
    }
    if (parent != nullptr) {
        popup->gameObject()->transform().SetParent(&parent->transform(), false);
    } else {
        // Still at the sign-in: the start scene holds it.
        PlaceOnStartScene(*popup);
    }
    popup->gameObject()->transform().SetLocalScale(engine::Vector3::One());
    if (auto* panel = popup->gameObject()->GetComponent<engine::UIPanel>()) panel->SetDepth(101);
    popup->SetTitle(Text("word_notice"));
    popup->SetBody(Text("message_multiLogin"));
    popup->SetButton1Text(Text("word_confirm"));
    // The app is looked up when the button is pressed, and the lambda captures nothing, so the
    // button works even if this gateway has been destroyed by then.
    popup->SetButton1Action([] {
        if (engine::Application* app = engine::Application::Current()) app->Quit();
    });
    popup->UIOn();
    multiLoginPopup = engine::Handle<PopupObj>(popup);
    // Called after the popup is open and its handle stored, so a hook that calls
    // ShowMultiLoginPopup again returns at the check above.
    if (onMultiLoginPopup) onMultiLoginPopup(popup);
}

// Starts a chain of requests: the profile is read for its linked sign-ins, the game-center link is
// removed if a device link stands beside it, and UnlinkDevice then deletes the account. Each step
// starts from the previous one's success; a failure ends the chain through DeletionFailure.
void ServerScriptManager::DeleteAccount() {
    // Written and saved before any request, so it stays in place whatever the back end answers.
    engine::SettingsStore::Main().SetInt("lastLogin", 0);
    engine::SettingsStore::Main().Save();
    backend::Client* backendClient = Client();
    if (backendClient == nullptr) return;
    backend::ProfileConstraints constraints;
    constraints.showLinkedAccounts = true;
    const engine::Handle<ServerScriptManager> self(this);
    backendClient->GetPlayerProfile(
        constraints,
        [self](const backend::PlayerProfile& profile) {
            ServerScriptManager* gateway = self.Get();
            if (gateway == nullptr) return;
            bool gameCenter = false;
            bool device = false;
            // An answer without the list is treated as an empty one: both flags stay false and the
            // chain goes straight to UnlinkDevice.
            for (const auto& linked : profile.linkedAccounts.value_or(std::vector<backend::LinkedAccount>{})) {
                gameCenter |= linked.platform == backend::IdentityKind::GAME_CENTER;
                device |= linked.platform == backend::IdentityKind::ANDROID_DEVICE ||
                          linked.platform == backend::IdentityKind::IOS_DEVICE;
            }
            // A game-center sign-in that is the account's only one is not unlinked (the back end
            // refuses to leave an account nobody can sign in to): the deletion takes it along.
            if (gameCenter && device) {
                // Game center plus an Android or iOS device takes this path, and true makes the
                // unlink continue to UnlinkDevice. Game center alone, or a device alone, goes
                // directly to the else branch.
                gateway->UnlinkGameCenter(true);
            } else {
                gateway->UnlinkDevice();
            }
        },
        DeletionFailure(self));
}

// With linkDevice true, success leads on to UnlinkDevice; with false it ends at the start scene
// and the account itself is kept.
void ServerScriptManager::UnlinkGameCenter(bool linkDevice) {
    backend::Client* backendClient = Client();
    if (backendClient == nullptr) return;
    const engine::Handle<ServerScriptManager> self(this);
    backendClient->UnlinkGameCenterAccount(
        [self, linkDevice](const backend::Empty&) {
            engine::Log::Info("account deletion: the game center sign-in is unlinked");
            ServerScriptManager* gateway = self.Get();
            if (linkDevice && gateway != nullptr) {
                gateway->UnlinkDevice();
            } else {
                LoadStartScene();
            }
        },
        DeletionFailure(self));
}

// Despite its name this sends the account deletion, the last step of the chain. The start scene
// loads only after the back end confirms; on failure the player stays where they are.
void ServerScriptManager::UnlinkDevice() {
    backend::Client* backendClient = Client();
    if (backendClient == nullptr) return;
    const engine::Handle<ServerScriptManager> self(this);
    // The account is removed whole: unlinking its one device sign-in alone would leave a guest
    // account (whose only credential is the device id) unreachable but kept.
    backendClient->DeleteAccount(
        [](const backend::Empty&) {
            engine::Log::Info("account deletion: the account is deleted");
            LoadStartScene();
        },
        DeletionFailure(self));
}

// The running pass wins over the profile's whenever it exists, even if its season is below 1.
// Season 3 gives "SeasonPass3"; season 0, or no pass at all, gives "SeasonPass".
std::string ServerScriptManager::SeasonPassCatalogVersion() {
    int season = 0;
    if (LoginManager::nowSeasonPass != nullptr) {
        season = LoginManager::nowSeasonPass->GetSeason();
    } else if (LoginManager::player != nullptr && LoginManager::player->seasonPassData != nullptr) {
        season = LoginManager::player->seasonPassData->GetSeason();
    }
    return season < 1 ? "SeasonPass" : "SeasonPass" + std::to_string(season);
}

// The catalog version is worked out at the time of the call, so a season that changes while the
// request is under way does not affect the answer.
void ServerScriptManager::GetSeasonPassCalalog(
    std::function<void(const std::vector<backend::CatalogItem>&)> successAction, Action failAction) {
    backend::Client* backendClient = Client();
    if (backendClient == nullptr) return;
    // The answers are for the lobby's season-pass screen; without the lobby they are dropped.
    backendClient->GetCatalogItems(
        SeasonPassCatalogVersion(),
        [successAction = std::move(successAction)](const std::vector<backend::CatalogItem>& catalog) {
            if (successAction && LobbyExists()) successAction(catalog);
        },
        LobbyFailure(std::move(failAction)));
}
