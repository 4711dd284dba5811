#include "modes/PatrolUI.h"

#include "engine/FindChild.h"
#include "engine/ui/UIButton.h"

void PatrolUI::Awake() {
    LobbyPanel::Awake();
    engine::GameObject* root = Root();
    if (engine::GameObject* popup = engine::FindChild(root, "FastPatrolUI")) {
        fastPatrolUI = popup->GetComponent<LobbyPanel>();
        if (fastPatrolUI == nullptr) fastPatrolUI = popup->AddComponent<LobbyPanel>();
    }
    if (auto* button = engine::FindChildComponent<engine::UIButton>(root, "FastPatrolButton")) {
        button->onClick.Add(engine::Action::Of(this, &PatrolUI::FastPatrolButtonClick));
    }
}

void PatrolUI::FastPatrolButtonClick() {
    if (fastPatrolUI != nullptr) fastPatrolUI->UIOn();
}
