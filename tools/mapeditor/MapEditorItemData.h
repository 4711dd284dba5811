#pragma once
#include "tools/mapeditor/MapEditorItemObj.h"

#include <string>

// An item marker as the loader hands it to MapEditor::CreateItem.
class MapEditorItemData {
public:
    int index = 0;
    MapEditorItemObj::ItemType itemType = MapEditorItemObj::ItemType::NONE;
    int value = 0;
    float floor = 0;
    float xPosition = 0;
    float localX = 0;
    float localY = 0;
    // The file's text when it names no item type the editor has (SP, WINDFIELD), written back unchanged.
    std::string typeName;
};
