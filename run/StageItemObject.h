#pragma once
#include "engine/Component.h"
#include "run/StageItemData.h"

class MapObject;

namespace engine {
class SpriteRenderer;
}

// A pick-up item placed by a map (gold, potion, dash, jump and the rest). The character's body
// sensor picks it up; the kinds bring what picking up does. The map places it and the run pools it
// by its type.
class StageItemObject : public engine::Component {
public:
    engine::SpriteRenderer* iconSprite = nullptr;
    int value = 0;
    bool moveOn = false;
    float basicMoveSpeed = 4;
    float moveSpeed = 0;
    StageItemData::ItemType itemType = StageItemData::ItemType::NONE;
    MapObject* mapObject = nullptr;

    // Collects the item.
    virtual void GetItem() = 0;

    // Inside the map at the row's place, drawn above the blocks.
    void SetPosition(const StageItemData& row);
    void SetValue(int v) { value = v; }
};

class StageItemGoldObj : public StageItemObject {
public:
    void GetItem() override {}
    // Coins worth two or more are drawn twice as large.
    void SetScale();
};

class StageItemWindFieldObj : public StageItemObject {
public:
    // Wind energy per unit of value.
    int perItem = 0;

    void GetItem() override {}
    void SetPerItem(int v) { perItem = v; }
};
