#pragma once

namespace engine {
class GameObject;
}

// Builds the "Lobby" scene from its template: the scene's start-up object, its template lists and
// popup maker, and the UI root. The start-up object then places the lobby template, whose controller
// makes the panels and runs the entry checks. Answers false (logged) when the template is missing.
bool BuildLobbyScene();

// Gives the lobby template's objects their components before it wakes: the controller, the top bar
// with its stamina countdown, the main quest bar, the reload countdown and the stage button's parts.
void LinkLobbyTemplate(engine::GameObject* root);

inline constexpr const char* kLobbySceneTemplate = "Scene/Lobby";
