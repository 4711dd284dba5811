/*
 * Places the lobby template under the UI root when the scene starts, with LinkLobbyTemplate wiring
 * it up, then resets its position and scale and adds MultiStringLabel to its labels.
 */
#include "lobby/LobbySceneManager.h"

#include "client/MultiStringLabel.h"
#include "client/PrefabManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/content/Templates.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"

void LobbySceneManager::Start() {
    // Set before the early return, so the flag is raised even when a controller already exists and
    // nothing is placed.
    LoginManager::inventoryRefresh = true;
    if (LobbyUI::instance != nullptr) return;
    const std::string prefab =
        PrefabManager::instance != nullptr ? PrefabManager::instance->GetUIPrefab(PrefabManager::UI::LOBBY) : "";
    auto& templates = engine::Application::Current()->templates();
    if (prefab.empty() || !templates.Contains(prefab)) {
        engine::Log::Error("The lobby template is missing");
        return;
    }
    engine::GameObject* lobby = templates.InstantiateData(prefab, uiRoot, LinkLobbyTemplate);
    if (lobby == nullptr) return;
    lobby->transform().SetLocalPosition({});
    lobby->transform().SetLocalScale(engine::Vector3::One());
    MultiStringLabel::AddToAllLabels(lobby);
}
