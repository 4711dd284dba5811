// Linking the games account, account change, sign-out and the device-id re-login.
#include "backend/Client.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/GameSettingData.h"
#include "data/MultiString.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/devices/Devices.h"
#include "equipment/SkillItemData.h"
#include "lobby/LobbyUI.h"
#include "lobby/OptionUI.h"
#include "lobby/PlayerInfoUI.h"
#include "online/LoadingSceneController.h"
#include "online/LoginManager.h"
#include "online/StartSceneManager.h"
#include "profile/Player.h"

namespace {

engine::GamesSignIn& Games() { return *engine::Devices::Main().gamesSignIn; }

void SaveLoginKind(int kind) {
    engine::SettingsStore::Main().SetInt("lastLogin", kind);
    engine::SettingsStore::Main().Save();
}

std::string Text(const std::string& code) {
    return MultiString::instance != nullptr ? MultiString::instance->GetString(code) : code;
}

void HideLobbyBlock() {
    if (LobbyUI* lobby = LobbyUI::instance) lobby->blockObj = false;
}

backend::PlayerInfoRequest ProfileOnly() {
    backend::PlayerInfoRequest info;
    info.getPlayerProfile = true;
    info.profileConstraints.showDisplayName = true;
    return info;
}

int LinkRewardJewel() {
    const DBManager* store = DBManager::s_instance();
    const auto row = store == nullptr ? nullptr : store->GetGameSettingData("link_reward_jewel");
    return row == nullptr ? 0 : row->GetIntValue();
}

}  // namespace

void LoginManager::Init() {
    reloadInventory = false;
    soltInventory = true;
    soltSkillInventory = false;
    inventoryRefresh = true;
    eventAchievementRefresh = true;
    eventAchievementWeekRefresh = true;
    achievementRefresh = true;
    bingoRefresh = true;
}

void LoginManager::ForgetAccount() {
    // A grant still waiting was asked for by the account left; run later, it would write the
    // next account's profile.
    waitingGrants.clear();
    SetNewPlayer();
    equipDic.Clear();
    lessDataEquipDic.Clear();
    skillItemDic.Clear();
}

void LoginManager::LoadStartScene() { LoadingSceneController::LoadScene("Start", ""); }

void LoginManager::LinkGoogleAccount() {
    Games().SignOut();
    Games().Authenticate([](bool success) {
        if (!success || client == nullptr) {
            engine::Log::Warning("games account link: the games account did not authenticate");
            HideLobbyBlock();
            return;
        }
        client->LinkGoogleAccount(
            {Games().ServerAuthCode(), false},
            [](const backend::Empty&) {
                if (LobbyUI* lobby = LobbyUI::instance; lobby != nullptr && player != nullptr) {
                    player->linkedAccountId = Games().Email();
                    if (lobby->optionUI != nullptr) lobby->optionUI->SetGoogleButtonLabel(player->linkedAccountId);
                    lobby->blockObj = false;
                    if (player->firstLink != 2) PayLinkReward();
                    if (instance != nullptr) instance->SavePlayerData();
                }
                SaveLoginKind(2);
            },
            [](const backend::ErrorReport& error) {
                HideLobbyBlock();
                OnServerError(error);
                const auto code = error.Code();
                const bool alreadyLinked = code == backend::ErrorCode::AccountAlreadyLinked ||
                                           code == backend::ErrorCode::LinkedAccountAlreadyClaimed;
                if (alreadyLinked && LobbyUI::instance != nullptr) {
                    LobbyUI::instance->ShowTextPopup(Text("message_alreadyLinkedAccount"), {0, 0, 0}, {0, 100, 0});
                }
            });
    });
}

void LoginManager::PayLinkReward() {
    LobbyUI* lobby = LobbyUI::instance;
    if (lobby == nullptr || player == nullptr) return;
    player->AddJewel(LinkRewardJewel());
    if (PlayerInfoUI::instance != nullptr) PlayerInfoUI::instance->SetJewelLabel();
    lobby->StartJewelRewardEffect();
    player->firstLink = 2;
    if (lobby->optionUI != nullptr) lobby->optionUI->SetLinkReward(false);
}

void LoginManager::UnlinkGoogleAccount() {
    if (client == nullptr) return;
    client->UnlinkGoogleAccount(
        [](const backend::Empty&) {
            if (LobbyUI* lobby = LobbyUI::instance; lobby != nullptr && player != nullptr) {
                player->linkedAccountId.clear();
                if (lobby->optionUI != nullptr) lobby->optionUI->SetGoogleButtonLabel(Text("word_option_googleplay"));
                if (instance != nullptr) instance->SavePlayerData();
            }
            SaveLoginKind(1);
        },
        [](const backend::ErrorReport& error) { OnServerError(error); });
}

void LoginManager::NewLinkGoogleAccount() {
    Games().SignOut();
    Games().Authenticate([](bool success) {
        if (!success || client == nullptr) {
            engine::Log::Warning("account change: the games account did not authenticate");
            HideLobbyBlock();
            return;
        }
        const std::string current = player != nullptr ? player->linkedAccountId : std::string();
        if (Games().Email() == current) {
            if (LobbyUI* lobby = LobbyUI::instance) {
                lobby->blockObj = false;
                if (lobby->optionUI != nullptr) lobby->optionUI->SetGoogleButtonLabel(current);
            }
            return;
        }
        client->LoginWithGoogleAccount(
            {titleId, Games().ServerAuthCode(), true, ProfileOnly()},
            [](const backend::LoginResult& result) {
                SaveLoginKind(2);
                newGoogleAccount = false;
                changeLoginResult = std::make_shared<backend::LoginResult>(result);
                loginAgain = true;
                Init();
                LoadStartScene();
            },
            [](const backend::ErrorReport& error) {
                SaveLoginKind(2);
                OnServerError(error);
                newGoogleAccount = true;
                Init();
                LoadStartScene();
            });
    });
}

void LoginManager::UseAccountChangeResult(bool googleAccount) {
    const std::shared_ptr<backend::LoginResult> held = std::move(changeLoginResult);
    changeLoginResult = nullptr;
    // Nothing of the account signed in before may reach the new one's profile or items.
    ForgetAccount();
    newGoogleAccount = false;
    SaveLoginKind(2);
    accountId = held->playerId;
    newlyCreated = held->newlyCreated;
    if (googleAccount) player->linkedAccountId = Games().Email();
    const auto& profile = held->infoResultPayload.playerProfile;
    displayName = profile && profile->displayName ? *profile->displayName : std::string();
    // The change asked only for the profile: the avatar comes from the full sign-in before.
    SplitAvatar();
    LoadServerTimeAfterSignIn(ReloadAccountAfterChange);
}

void LoginManager::ReloadAccountAfterChange() {
    // The reload forms read the new account's items and data and update the held sign-in result,
    // so a later restart reloads this account and not the one before; they go straight to the
    // inventory and profile, since the post-login gate belongs to a full sign-in.
    LoadPlayerInventory();
}

void LoginManager::SignOut() {
    Games().SignOut();
    SaveLoginKind(0);
    ForgetAccount();
    accountId.clear();
    Init();
    LoadStartScene();
}

void LoginManager::ReLoginAndroidDeviceID() { ReLogin_AndroidDeviceID(); }

void LoginManager::ReLogin_AndroidDeviceID() {
    BeginSignInAttempt();
    Games().SignOut();
    if (StartSceneManager::instance != nullptr) StartSceneManager::instance->ShowSignInMessages();
    if (client == nullptr) return;
    client->LoginWithAndroidDeviceID(
        {titleId, DeviceId(), false, ProfileOnly()},
        [](const backend::LoginResult& result) {
            SaveLoginKind(1);
            if (StartSceneManager* start = StartSceneManager::instance) {
                start->ScreenTextPopupOff();
                start->ScreenPopupOff();
                start->CheckNetworkStateStop();
            }
            if (result.playerId == accountId) return;
            // Another account: its profile and items must replace the ones held, so it signs
            // in again from the start scene by the saved kind, the whole load included.
            accountId = result.playerId;
            ForgetAccount();
            loginAgain = true;
            Init();
            LoadStartScene();
        },
        [](const backend::ErrorReport& error) {
            OnServerError(error);
            if (StartSceneManager* start = StartSceneManager::instance) {
                start->ScreenTextPopupOff();
                start->ShowLoginFailure();
            }
        });
}

void LoginManager::SignIn(std::function<void(bool success)> onComplete) {
    Games().Authenticate([onComplete = std::move(onComplete)](bool success) {
        if (onComplete) onComplete(success);
    });
}

void LoginManager::LinkGameCenter() { engine::Log::Info("LinkGameCenter"); }
