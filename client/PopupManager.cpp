/*
 * Builds popups from the scene's template names and looks up lobby template names by index,
 * claiming the shared instance on Awake and releasing it on OnDestroy.
 */
#include "client/PopupManager.h"

#include "client/NormalPopup.h"
#include "engine/Application.h"
#include "engine/SingleInstance.h"
#include "engine/content/Templates.h"

void PopupManager::Awake() { engine::ClaimInstance(instance, this, false); }

void PopupManager::OnDestroy() { engine::ReleaseInstance(instance, this); }

PopupObj* PopupManager::CreateNormalPopup(int buttonNum) {
    engine::GameObject* o = engine::Application::Current()->templates().Instantiate(normalPopupPrefab);
    if (o == nullptr) return nullptr;
    PopupObj* popup = o->GetComponent<PopupObj>();
    // A template that already carries a PopupObj or a subclass keeps it; NormalPopup is added just
    // when there is none.
    if (popup == nullptr) popup = o->AddComponent<NormalPopup>();
    popup->SetPopupButtonNum(buttonNum);
    return popup;
}

std::string PopupManager::GetLobbyPopupPrefab(int index) const {
    if (index < 0 || index >= static_cast<int>(lobbyPopupPrefabs.size())) return {};
    return lobbyPopupPrefabs[index];
}
