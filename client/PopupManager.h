#pragma once
#include "engine/Component.h"

#include <string>
#include <vector>

class PopupObj;

// The scene's popup templates; makes normal popups. One per scene, not kept across scene changes.
class PopupManager : public engine::Component {
public:
    static inline PopupManager* instance = nullptr;
    static PopupManager* s_instance() { return instance; }

    std::string normalPopupPrefab = "Popup/NormalPopup";
    std::string textPopupPrefab = "Popup/TextPopup";
    // Entry 0 is the top bar's stamina popup.
    std::vector<std::string> lobbyPopupPrefabs;

    void Awake() override;
    void OnDestroy() override;

    // A new popup with one or two buttons, under no screen: the caller places it. nullptr when the
    // template cannot be built.
    PopupObj* CreateNormalPopup(int buttonNum);
    // The template name at index; empty for an empty entry or one past the list.
    std::string GetLobbyPopupPrefab(int index) const;
};
