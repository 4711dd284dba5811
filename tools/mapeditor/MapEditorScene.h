#pragma once

namespace engine {
class Templates;
}

class MapEditor;

// The map editor's scene: the scene template with the controller and its sprite lists. Only the
// editor's own program registers it; no screen of the game leads there.
inline constexpr const char* kMapEditorScene = "MapEditor";
inline constexpr const char* kMapEditorSceneTemplate = "Scene/MapEditor";

// The editor's components for content data and its object templates ("MapEditor/MapRoot",
// "MapEditor/Block", ...): each builds the data template of the same name with "Data" added and
// gives it its component, set from the "sceneComponents" entry of the template's name (the
// default field values). Registering again changes nothing.
void RegisterMapEditorTemplates(engine::Templates& templates);

// Builds the scene under no parent; answers the controller, or nullptr (logged) when the scene
// template is missing.
MapEditor* BuildMapEditorScene();
