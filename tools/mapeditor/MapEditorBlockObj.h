#pragma once
#include "engine/Component.h"
#include "run/BlockData.h"

#include <string>

namespace engine {
class SpriteRenderer;
}

class MapEditorBlockData;
class MapEditorMapRootObj;

// A block on the editor's grid, drawn as a left edge, a middle and a right edge piece.
class MapEditorBlockObj : public engine::Component {
public:
    MapEditorMapRootObj* mapRootObj = nullptr;
    int spriteIndex = 0;
    engine::SpriteRenderer* leftSprite = nullptr;
    engine::SpriteRenderer* midSprite = nullptr;
    engine::SpriteRenderer* rightSprite = nullptr;
    BlockData::BlockType blockType = BlockData::BlockType::NONE;
    // The file's text when it names no block type, written back unchanged.
    std::string typeName;
    // Its cell: the left end of the block.
    float floor = 0;
    float xPosition = 0;
    bool leftOn = false;
    bool rightOn = false;
    // In cells, edges included.
    float width = 1;
    float height = 1;
    // The damage of TRAP and DOWNTRAP blocks in a run; below 1 the basic trap damage.
    int value = 0;

    // Finds the pieces (children "Left", "Mid" and "Right") unless they are set.
    void Awake() override;

    void Init(MapEditorMapRootObj* root) { mapRootObj = root; }
    void SetData(const MapEditorBlockData& data);
    void SetPosition();
    void SetBlock();
    void RemoveBlock();
};
