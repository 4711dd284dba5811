/*
 * Feeds the snapping row with the table's STAGE rows and passes the centred stage to the lobby.
 * Opening builds the cells, then places the row on the lobby's stage; the button's click ends in
 * UIOff unless the stage is locked.
 */
#include "modes/StageSelectUI.h"

#include "engine/Log.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/StageData.h"

StageSelectUI::StageSelectUI() { stageListPrefab = "UI/StageListObj"; }

std::vector<std::shared_ptr<StageData>> StageSelectUI::Rows() const { return TableRows(static_cast<int>(StageData::MapType::STAGE)); }

// Without a player the furthest open stage is 0.
int StageSelectUI::OpenStage() const { return LoginManager::player != nullptr ? LoginManager::player->nowStage : 0; }

void StageSelectUI::UIOn() {
    const int stage = lobbyUI != nullptr ? lobbyUI->selectStage : 1;
    SetStageList();
    OpenOn(stage);
    LobbyPanel::UIOn();
}

void StageSelectUI::SelectButtonClick() {
    if (Locked(nowStage)) {
        engine::Log::Info("Stage lock");
        return;
    }
    if (lobbyUI != nullptr) {
        lobbyUI->SelectStage(nowStage);
        lobbyUI->SetStageClearMapLabel(nowStage);
    }
    UIOff();
}
