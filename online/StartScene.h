#pragma once

namespace backend {
class Client;
}
class StartSceneManager;

// Builds the "Start" scene. First the managers that live for the whole run, each made once when
// missing and kept across scene changes (the table store, the map library, sound, atlases and
// fonts, the server clock with its reconnect watcher, the login manager, the server gateway, the
// ads with both networks, the error log collector, analytics); the clock and the gateway ask
// `client`. Then the scene's own objects from its template: the controller with the seven title
// pictures, the progress bar and label, both message overlays, the login choice and the terms
// consent panels, the scene's popup maker and the popup root that holds the scene's popups (the
// no-network notices among them). The controller's start step then boots. Answers the controller,
// or nullptr (logged) when the template is missing.
//
// A popup on this scene: `PopupManager::instance->CreateNormalPopup(n)`, placed under
// `StartSceneManager::instance->popupRoot` (see ShowStartScenePopup).
StartSceneManager* BuildStartScene(backend::Client& client);

class PopupObj;
// Places a popup made by the scene's popup maker under the start scene's popup root, at local
// position 0 and scale 1; false when there is no start scene to hold it.
bool PlaceOnStartScene(PopupObj& popup);

inline constexpr const char* kStartSceneTemplate = "Scene/Start";
