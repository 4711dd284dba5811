#include "lobby/OptionUI.h"

#include "engine/GameObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/GameUI.h"

void OptionUI::Awake() {
    if (!ui) {
        engine::Transform* found = transform().Find("UI");
        ui = found ? found->gameObject() : engine::GameObject::Create("UI", gameObject(), false);
    }
    if (!closeButton) {
        engine::Transform* found = ui->transform().Find("CloseButton");
        engine::GameObject* object = found ? found->gameObject() : engine::GameObject::Create("CloseButton", ui);
        if (!object->GetComponent<engine::UIBoxCollider>()) object->AddComponent<engine::UIBoxCollider>();
        closeButton = object->GetComponent<engine::UIButton>();
        if (!closeButton) closeButton = object->AddComponent<engine::UIButton>();
    }
    closeButton->onClick.Add(engine::Action::Of(this, &OptionUI::UIOff));
}

void OptionUI::UIOn() {
    // The pause screen's copy has no reward mark.
    if (LobbyUI::instance != nullptr) CheckLinkReward();
    ui->SetActive(true);
    const engine::Action close = engine::Action::Of(this, &OptionUI::UIOff);
    onLobbyStack = LobbyUI::instance != nullptr;
    if (onLobbyStack) {
        LobbyUI::instance->AddEscActionList(close);
    } else if (GameUI::instance != nullptr) {
        GameUI::instance->AddEscActionList(close);
    }
}

void OptionUI::UIOff() {
    ui->SetActive(false);
    const engine::Action close = engine::Action::Of(this, &OptionUI::UIOff);
    if (onLobbyStack) {
        if (LobbyUI::instance != nullptr) LobbyUI::instance->RemoveEscActionList(close);
    } else if (GameUI::instance != nullptr) {
        GameUI::instance->DelEscActionList(close);
    }
}

bool OptionUI::IsOpen() const { return ui && ui->activeSelf(); }

void OptionUI::CheckLinkReward() {
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    if (player->firstLink == 0) {
        if (LobbyUI::instance != nullptr && LobbyUI::instance->optionRedDotObj != nullptr) {
            LobbyUI::instance->optionRedDotObj->SetActive(false);
        }
        player->firstLink = 1;
        if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData();
    }
    linkRewardObj = linkRedDot = player->firstLink < 2;
}
