#pragma once
#include "data/EnumNames.h"

// One block of tiles of a map file: its kind, size in tiles, parameter and place.
class BlockData {
public:
    enum class BlockType { NONE = 0, WALL = 1, BREAK = 2, EDGE = 3, TRAP = 4, DOWNTRAP = 5, ENDURETRAP = 6, CLEARBLOCK = 7 };

    // -1 for a name the map file holds that names no kind.
    BlockType blockType = BlockType::NONE;
    bool leftOn = false;
    bool rightOn = false;
    float width = 0;
    float height = 0;
    // For TRAP and DOWNTRAP the damage percent; 0 takes the default trap damage.
    int value = 0;
    float floor = 0;
    float xPosition = 0;
    int spriteIndex = 0;
    float localX = 0;
    float localY = 0;

    BlockType GetBlockType() const { return blockType; }
    void SetBlockType(BlockType v) { blockType = v; }
    bool GetLeftOn() const { return leftOn; }
    void SetLeftOn(bool v) { leftOn = v; }
    bool GetRightOn() const { return rightOn; }
    void SetRightOn(bool v) { rightOn = v; }
    float GetWidth() const { return width; }
    void SetWidth(float v) { width = v; }
    float GetHeight() const { return height; }
    void SetHeight(float v) { height = v; }
    int GetValue() const { return value; }
    void SetValue(int v) { value = v; }
    float GetFloor() const { return floor; }
    void SetFloor(float v) { floor = v; }
    float GetXPosition() const { return xPosition; }
    void SetXPosition(float v) { xPosition = v; }
    int GetSpriteIndex() const { return spriteIndex; }
    void SetSpriteIndex(int v) { spriteIndex = v; }
    float GetLocalX() const { return localX; }
    void SetLocalX(float v) { localX = v; }
    float GetLocalY() const { return localY; }
    void SetLocalY(float v) { localY = v; }
};

template <>
struct EnumNames<BlockData::BlockType> {
    static constexpr std::array<std::string_view, 8> names{"NONE", "WALL",     "BREAK",      "EDGE",
                                                           "TRAP", "DOWNTRAP", "ENDURETRAP", "CLEARBLOCK"};
};
