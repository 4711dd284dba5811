#pragma once

// A decoration marker as the loader hands it to MapEditor::CreateMapObj.
class MapEditorMapObjData {
public:
    float floor = 0;
    float xPosition = 0;
    int index = 0;
    float localX = 0;
    float localY = 0;
};
