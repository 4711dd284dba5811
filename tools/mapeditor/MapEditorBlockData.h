#pragma once
#include "run/BlockData.h"

#include <string>

// A block as the loader hands it to MapEditor::CreateBlock.
class MapEditorBlockData {
public:
    BlockData::BlockType blockType = BlockData::BlockType::NONE;
    bool leftOn = false;
    bool rightOn = false;
    float width = 0;
    float height = 0;
    int value = 0;
    float floor = 0;
    float xPosition = 0;
    int spriteIndex = 0;
    float localX = 0;
    float localY = 0;
    // The file's text when it names no block type, so that a save writes the kind back unchanged.
    std::string typeName;
};
