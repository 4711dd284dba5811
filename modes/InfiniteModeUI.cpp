#include "modes/InfiniteModeUI.h"

#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "modes/InfiniteModeRankUI.h"

void InfiniteModeUI::Awake() {
    LobbyPanel::Awake();
    MakeParts();
}

void InfiniteModeUI::MakeParts() {
    if (partsMade) return;
    partsMade = true;
    engine::GameObject* root = Root();
    const bool made = engine::FindChild(root, "RankUI") == nullptr;
    infiniteModeRankUI = engine::TakeOrAdd<InfiniteModeRankUI>(lobbyparts::Child(root, "RankUI"));
    infiniteModeRankUI->MakeParts();
    if (made) infiniteModeRankUI->UIOff();
    lobbyparts::Button(root, "RankButton", this, &InfiniteModeUI::RankButtonClick, {400, 400, 0});
    lobbyparts::Button(root, "PlayButton", this, &InfiniteModeUI::PlayButtonClick, {0, -350, 0});
}

void InfiniteModeUI::Init() {
    MakeParts();
    infiniteModeRankUI->Init();
}

void InfiniteModeUI::RankButtonClick() {
    MakeParts();
    infiniteModeRankUI->UIOn();
}

void InfiniteModeUI::PlayButtonClick() { LobbyUI::PlayInfiniteMode(); }

InfiniteModeRankUI* InfiniteModeUI::LobbyRanking() {
    const LobbyUI* lobby = LobbyUI::instance;
    return lobby != nullptr && lobby->infiniteModeUI != nullptr ? lobby->infiniteModeUI->infiniteModeRankUI : nullptr;
}
