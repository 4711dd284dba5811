/*
 * Shows and hides a lobby panel by switching its root object, and keeps the lobby's back-key list
 * in step: opening adds UIOff to that list, closing takes it out again.
 */
#include "lobby/LobbyPanel.h"

#include "engine/Action.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "lobby/LobbyUI.h"

void LobbyPanel::Awake() {
    if (engine::Transform* close = Root()->transform().Find("CloseButton")) {
        if (auto* button = close->gameObject()->GetComponent<engine::UIButton>()) {
            button->onClick.Add(engine::Action::Of(this, &LobbyPanel::UIOff));
        }
    }
}

// A panel made under a closed one is not awake yet when it is first closed.
engine::GameObject* LobbyPanel::Root() {
    // The lookup runs once and its result is kept in ui, so a "UI" child added later is not picked
    // up.
    if (ui == nullptr) {
        engine::Transform* found = transform().Find("UI");
        ui = found != nullptr ? found->gameObject() : gameObject();
    }
    return ui;
}

void LobbyPanel::UIOn() {
    Root()->SetActive(true);
    if (LobbyUI::instance != nullptr) LobbyUI::instance->AddEscActionList(engine::Action::Of(this, &LobbyPanel::UIOff));
}

void LobbyPanel::UIOff() {
    Root()->SetActive(false);
    if (LobbyUI::instance != nullptr) {
        LobbyUI::instance->RemoveEscActionList(engine::Action::Of(this, &LobbyPanel::UIOff));
    }
}

bool LobbyPanel::IsOpen() const { return ui != nullptr && ui->activeInHierarchy(); }
