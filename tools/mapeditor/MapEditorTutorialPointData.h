#pragma once

// A tutorial point as the loader hands it to MapEditor::CreateTutorialPoint.
class MapEditorTutorialPointData {
public:
    int index = 0;
    int tutorialIndex = 0;
    float floor = 0;
    float xPosition = 0;
    float localX = 0;
    float localY = 0;
};
