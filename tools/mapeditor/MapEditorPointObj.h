#pragma once
#include "engine/Component.h"

class MapEditorMapRootObj;

// The check point or end point marker of a map, on the base line.
class MapEditorPointObj : public engine::Component {
public:
    MapEditorMapRootObj* mapRootObj = nullptr;
    float xPosition = 0;

    void Init(MapEditorMapRootObj* root) { mapRootObj = root; }
    void SetPosition();
    // Destroyed at once: the map root then has no such point, and a save writes its default.
    void DeletePoint();
};
