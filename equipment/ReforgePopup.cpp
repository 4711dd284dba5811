#include "equipment/ReforgePopup.h"

#include "engine/Action.h"
#include "engine/GameObject.h"
#include "lobby/LobbyUI.h"

void ReforgePopup::Init() { SetList(); }

// The fuse rules are not built yet: nothing counts as usable.
void ReforgePopup::SetList() {
    useEquipList.clear();
    useBundleList.clear();
}

void ReforgePopup::UIOn() {
    fuseAnimationOn = false;
    Init();
    gameObject()->SetActive(true);
    if (LobbyUI::instance != nullptr) LobbyUI::instance->AddEscActionList(engine::Action::Of(this, &ReforgePopup::UIOff));
}

void ReforgePopup::UIOff() {
    gameObject()->SetActive(false);
    if (LobbyUI::instance != nullptr) LobbyUI::instance->RemoveEscActionList(engine::Action::Of(this, &ReforgePopup::UIOff));
}
