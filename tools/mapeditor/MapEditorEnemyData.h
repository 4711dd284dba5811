#pragma once
#include <string>

// An enemy marker as the loader hands it to MapEditor::CreateEnemy.
class MapEditorEnemyData {
public:
    std::string uid;
    float floor = 0;
    float xPosition = 0;
    float scaleX = 1;
    float scaleY = 1;
    float localX = 0;
    float localY = 0;
};
