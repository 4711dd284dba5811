#include "online/ServerScriptManager.h"

#include "backend/Client.h"
#include "engine/Log.h"
#include "engine/SingleInstance.h"
#include "online/LoginManager.h"

#include <nlohmann/json.hpp>

ServerScriptManager* ServerScriptManager::instance = nullptr;

void ServerScriptManager::Awake() { engine::ClaimInstance(instance, this); }

void ServerScriptManager::OnDestroy() { engine::ReleaseInstance(instance, this); }

void ServerScriptManager::RecordSeasonPassBuyResetUser(int buyPass) {
    backend::Client* client = LoginManager::client;
    if (client == nullptr) {
        engine::Log::Warning("recordSeasonPassBuyResetUser: no back end");
        return;
    }
    backend::ExecuteScriptRequest request;
    request.functionName = "recordSeasonPassBuyResetUser";
    request.functionParameter = nlohmann::json{{"buyPass", buyPass}}.dump();
    client->ExecuteCloudScript(
        request, [](const backend::ExecuteScriptResult&) {},
        [buyPass](const backend::ErrorReport& error) {
            engine::Log::Error("recordSeasonPassBuyResetUser: {}", error.errorMessage);
            RecordSeasonPassBuyResetUser(buyPass);
        });
}
