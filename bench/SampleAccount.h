#pragma once
// The sample pack's tables and a profile signed in to the embedded back end, whose saves go to a
// data folder of its own and to that back end, with the server clock kept locally: what the lobby
// and its screens read.
#include "backend/EmbeddedBackend.h"
#include "backend/EmbeddedClient.h"
#include "client/ClientComponentTypes.h"
#include "data/DBManager.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "engine/content/Templates.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace benchaccount {

class SampleAccount {
public:
    SampleAccount() {
        engine::Log::SetEnabled(false);
        engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
        std::string pattern = (std::filesystem::temp_directory_path() / "runslash-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        engine::Files::SetDataFolder(folder);
        app = std::make_unique<engine::Application>();
        RegisterClientComponentTypes(app->templates().componentTypes());
        // Both stay over scene loads, as the start scene leaves them.
        engine::GameObject::DontDestroyOnLoad(engine::GameObject::Create("DBManager")->AddComponent<DBManager>()->gameObject());
        DBManager::instance->LoadAllTables();
        auto* clock = engine::GameObject::Create("TimeServer")->AddComponent<TimeServer>();
        clock->local = true;
        engine::GameObject::DontDestroyOnLoad(clock->gameObject());
        engine::GameObject::Create("LoginManager")->AddComponent<LoginManager>();
        // Signed in as the game signs in, so checked saves and uploads reach a back end.
        backend = std::make_unique<backend::EmbeddedBackend>((folder / "backend.db").string());
        backend->LoadSeedResource();
        client = std::make_unique<backend::EmbeddedClient>(*backend);
        bool signedIn = false;
        client->LoginWithCustomID({backend->Settings().titleId, "bench-device", true, {}},
                                  [&signedIn](const auto&) { signedIn = true; }, {});
        app->RunUntil([&signedIn] { return signedIn; }, 10.0);
        LoginManager::client = client.get();
        LoginManager::SetPlayerId(client->PlayerId());
        engine::GameObject::DontDestroyOnLoad(
            engine::GameObject::Create("ServerScriptManager")->AddComponent<ServerScriptManager>()->gameObject());
        LoginManager::player = std::make_shared<Player>();
    }
    ~SampleAccount() {
        LoginManager::player.reset();
        LoginManager::client = nullptr;
        LoginManager::SetPlayerId("");
        app.reset();
        client.reset();
        backend.reset();
        engine::SettingsStore::Main().DeleteAll();
        engine::Files::SetDataFolder({});
        std::filesystem::remove_all(folder);
    }
    // The copies a sign-in leaves, the account saved everywhere once (forced, as a new account
    // is): from here on each save sends the back end the strings that changed, as the game's do.
    void SaveEverywhere() {
        LoginManager* account = LoginManager::instance;
        account->server.set = true;
        account->inUse.set = true;
        bool saved = false;
        account->SavePlayerData(false, [&saved] { saved = true; }, {}, true);
        app->RunUntil([&saved] { return saved; }, 10.0);
    }
    // The profile's local save file, by its name in the data folder.
    std::string SaveFileName() const { return LoginManager::LocalSaveFileName(client->PlayerId()).value(); }

    SampleAccount(const SampleAccount&) = delete;
    SampleAccount& operator=(const SampleAccount&) = delete;

    std::filesystem::path folder;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<backend::EmbeddedBackend> backend;
    std::unique_ptr<backend::EmbeddedClient> client;
};

}  // namespace benchaccount
