#pragma once
#include "engine/Component.h"

namespace engine {
class SpriteRenderer;
}

class MapEditorMapObjData;
class MapEditorMapRootObj;

// A decoration on the editor's grid: the map object template a run places there.
class MapEditorMapObj : public engine::Component {
public:
    MapEditorMapRootObj* mapRootObj = nullptr;
    int index = 0;
    engine::SpriteRenderer* sprite = nullptr;
    float floor = 0;
    float xPosition = 0;

    // Takes its own sprite, else the first in its children, unless one is set.
    void Awake() override;

    void Init(MapEditorMapRootObj* root) { mapRootObj = root; }
    // Also tints the sprite green.
    void SetData(const MapEditorMapObjData& data);
    void SetPosition();
    void RemoveObj();
};
