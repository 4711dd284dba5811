#pragma once

// Builds the "Game" scene: its roots from the scene template, the run controller, the scene root
// with its links, the stage root, the in-run screen and the play-area limits. The scene root's
// start step then sets the run up. Answers false (logged) when the template is missing.
bool BuildGameScene();

// The scene template the builder starts from, and the content kind holding the data of the scene's
// own managers (the template registry's lists as "Game/PrefabManager").
inline constexpr const char* kGameSceneTemplate = "Scene/Game";
inline constexpr const char* kGameSceneComponents = "sceneComponents";
