/*
 * Drives real sign-ins against an in-process back end by answering the login manager's hooks and
 * counting how often each one fires. A test saves a login kind, calls SignInToSceneChoice, and
 * control runs from the login through the server data hook and, when asked, the terms hook to a
 * scene name in LoadingSceneController. Most of that state is static, so the constructor installs
 * it and the destructor has to put it back before the next test. The tests then compare the
 * counters, the saved kind and the owned item ids.
 */
#pragma once
#include "backend/EmbeddedBackend.h"
#include "backend/EmbeddedClient.h"
#include "data/EquipmentData.h"
#include "engine/Files.h"
#include "engine/SettingsStore.h"
#include "engine/ui/UISystem.h"
#include "engine/Input.h"
#include "engine/devices/Devices.h"
#include "engine/devices/LocalNetwork.h"
#include "engine/devices/LocalGamesSignIn.h"
#include "online/LoadingSceneController.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "online/StartScene.h"
#include "online/StartSceneManager.h"
#include "tests/online/StartSceneFixture.h"
#include "tests/profile/ProfileFixture.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace onlinetest {

// The start scene as the game builds it, over the embedded back end with the sample seed in a
// fresh data folder, the games sign-in stand-in that the back end verifies codes with, and a
// sign-in that runs through to the scene choice: the terms are agreed when asked, the starting
// swords granted.
class AccountTest : public profiletest::ProfileTest {
protected:
    AccountTest() : content(app), backend(":memory:"), client(backend) {
        // mkdtemp writes the unique name over the six X's in place, so the pattern must be a
        // writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "runslash-account-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        engine::Files::SetDataFolder(folder);
        // The settings are reloaded only after the folder has changed, so that none from an
        // earlier folder stay in use.
        engine::SettingsStore::Main().Reload();
        engine::Devices::Main().Reset();
        games = std::make_shared<engine::LocalGamesSignIn>();
        engine::Devices::Main().UseGamesSignIn(games);
        // The back end checks codes with the same object that issues them to the game; a second
        // instance would not share its identity or its codes.
        backend.SetAuthCodeVerifier(games);
        backend.SetGameCenterVerifier(engine::Devices::Main().gameCenterAuthVerifier);
        std::ifstream seed(std::string(RUNSLASH_SOURCE_DIR) + "/Resources/Backend/seed.json");
        std::stringstream text;
        text << seed.rdbuf();
        // EXPECT is used because a fatal ASSERT returns from its function and cannot be compiled
        // in a constructor.
        EXPECT_TRUE(backend.LoadSeed(text.str()).Ok());
        store->equipmentDic = std::make_shared<RowDic<std::string, EquipmentData>>();
        // The starting swords need their equipment rows. Tests rely on the number three when they
        // check a new account's items.
        for (const char* uid : {"sword1", "sword2", "sword3"}) {
            auto row = std::make_shared<EquipmentData>();
            row->uid = uid;
            store->equipmentDic->Set(uid, row);
        }
        start = BuildStartScene(client);
        EXPECT_NE(start, nullptr);
        gateway = ServerScriptManager::instance;
        start->onShowLoginChoice = [this] { ++loginChoices; };
        // Replacing this hook puts the test in the place of the gate: it counts the pass and then
        // has to continue the sign-in itself, or no scene would be chosen.
        LoginManager::onServerDataLoaded = [this] {
            ++gatePassed;
            LoginManager::SetPlayerAfterSetTimeServer();
        };
        LoginManager::onShowAgreement = [this] {
            ++agreements;
            LoginManager::AgreeTerms();
        };
        store->dbLoaded = true;
        app.RunSeconds(0.2);
        // A login choice shown during the start-up frames is not the test's, so counting begins
        // here.
        loginChoices = 0;
        engine::Log::SetEnabled(true);
    }
    // The hooks capture this fixture and must not outlive it. The settings are deleted while the
    // data folder is still the temporary one, and the folder itself is removed last.
    ~AccountTest() override {
        LoginManager::SignInStepDone();
        LoginManager::client = nullptr;
        LoginManager::onServerDataLoaded = nullptr;
        LoginManager::onShowAgreement = nullptr;
        LoginManager::accountId.clear();
        LoginManager::displayName.clear();
        LoginManager::changeLoginResult = nullptr;
        LoginManager::loginAgain = false;
        LoginManager::newGoogleAccount = false;
        LoginManager::linkDevice = LoginManager::linkGoogle = LoginManager::linkGameCenter = false;
        LoginManager::loadServerTime = LoginManager::loadTitleData = false;
        LoginManager::loginResultPayload = nullptr;
        LoadingSceneController::nextScene.clear();
        engine::SettingsStore::Main().DeleteAll();
        engine::Files::SetDataFolder({});
        engine::Devices::Main().Reset();
        std::filesystem::remove_all(folder);
    }

    engine::SettingsStore& Settings() { return engine::SettingsStore::Main(); }
    // 0 means no saved kind, 1 the device's guest account and 2 a games account.
    int LastLogin() { return Settings().GetInt("lastLogin", 0); }

    // A sign-in by the saved login kind, run until its scene choice.
    void SignInToSceneChoice() {
        // Cleared first, so a scene name left from an earlier sign-in cannot pass for this one's
        // result.
        LoadingSceneController::nextScene.clear();
        LoginManager::Login();
        app.RunSeconds(8.0);
    }

    // A sorted set lets two accounts' items be compared whatever order the dictionary holds them
    // in.
    std::set<std::string> OwnedIds() const {
        std::set<std::string> ids;
        for (const auto& [id, item] : LoginManager::equipDic) ids.insert(id);
        return ids;
    }

    // A tap on an object's place on the screen, as the player's finger.
    void Tap(const engine::GameObject* target) {
        const engine::Vector3 at = target->transform().position();
        engine::Input::TapPointer(app.ui().WorldToScreen(at));
        app.RunFrames(2);
    }
    void Tap(const engine::Component* control) { Tap(control->gameObject()); }
    // The installed network device has to be a LocalNetwork, because only that type's reachability
    // is set here.
    void SetOnline(bool online) {
        auto* network = dynamic_cast<engine::LocalNetwork*>(engine::Devices::Main().network.get());
        network->reachability = online ? engine::Network::Reachability::VIA_LOCAL_AREA
                                       : engine::Network::Reachability::NOT_REACHABLE;
    }

    // The old identity is signed out first; an authenticated service would go on without asking
    // again.
    void UseGamesIdentity(const std::string& identity, const std::string& email) {
        games->SignOut();
        games->identity = identity;
        games->email = email;
    }

    SampleContent content;
    std::filesystem::path folder;
    // Declared before the client, which is built on it and must be destroyed first.
    backend::EmbeddedBackend backend;
    backend::EmbeddedClient client;
    std::shared_ptr<engine::LocalGamesSignIn> games;
    ServerScriptManager* gateway = nullptr;
    StartSceneManager* start = nullptr;
    int loginChoices = 0;
    int gatePassed = 0;
    int agreements = 0;
};

}  // namespace onlinetest
