#include "lobby/LobbyUI.h"

#include "engine/Input.h"
#include "engine/SingleInstance.h"

LobbyUI* LobbyUI::instance = nullptr;

void LobbyUI::Awake() { engine::ClaimInstance(instance, this, false); }

void LobbyUI::OnDestroy() { engine::ReleaseInstance(instance, this); }

void LobbyUI::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) escActionList.RunFirst();
}

void LobbyUI::GetLevelRewardItem(const std::string&, const std::vector<ItemData::ItemType>&,
                                 const std::vector<std::string>&, const std::vector<int>&,
                                 const std::vector<ItemData::Rarity>&) {}
