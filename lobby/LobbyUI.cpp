#include "lobby/LobbyUI.h"

#include "engine/Input.h"
#include "engine/SingleInstance.h"
#include "online/LoginManager.h"

LobbyUI* LobbyUI::instance = nullptr;

void LobbyUI::Awake() {
    // A push token that came since the last lobby is registered now.
    if (engine::ClaimInstance(instance, this, false)) LoginManager::RegisterForPush();
}

void LobbyUI::OnDestroy() { engine::ReleaseInstance(instance, this); }

void LobbyUI::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) escActionList.RunFirst();
}

void LobbyUI::GetLevelRewardItem(const std::string&, const std::vector<ItemData::ItemType>&,
                                 const std::vector<std::string>&, const std::vector<int>&,
                                 const std::vector<ItemData::Rarity>&) {}
