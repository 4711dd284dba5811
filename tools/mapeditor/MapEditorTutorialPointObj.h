#pragma once
#include "engine/Component.h"

class MapEditorMapRootObj;
class MapEditorTutorialPointData;

// A point on the base line that turns a tutorial step on in a run.
class MapEditorTutorialPointObj : public engine::Component {
public:
    MapEditorMapRootObj* mapRootObj = nullptr;
    int index = 0;
    int tutorialIndex = 0;
    float floor = 0;
    float xPosition = 0;

    void Init(MapEditorMapRootObj* root) { mapRootObj = root; }
    void SetData(const MapEditorTutorialPointData& data);
    // On the base line; the remembered cell stays as it was.
    void SetPosition();
    void DeletePoint();
};
