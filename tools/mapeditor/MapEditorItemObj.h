#pragma once
#include "data/EnumNames.h"
#include "engine/Component.h"

#include <string>

class MapEditorItemData;
class MapEditorMapRootObj;

// A pick-up item on the editor's grid. Its kinds meet the stage world's by name, not number.
class MapEditorItemObj : public engine::Component {
public:
    enum class ItemType { NONE = 0, GOLD = 1, POTION = 2, COLLECTION = 3, SHOP = 4, EXP = 5, DASH = 6, JUMP = 7 };

    MapEditorMapRootObj* mapRootObj = nullptr;
    int itemIndex = 0;
    ItemType itemType = ItemType::NONE;
    // The file's text when it names no kind the editor has (SP, WINDFIELD), written back unchanged.
    std::string typeName;
    // Handed to the placed item in a run.
    int value = 0;
    float floor = 0;
    float xPosition = 0;

    void Init(MapEditorMapRootObj* root) { mapRootObj = root; }
    void SetData(const MapEditorItemData& data);
    void SetPosition();
    int GetItemIndex() const { return itemIndex; }
    void SetItemIndex(int index) { itemIndex = index; }
    // Takes the item marker off the item list and destroys it.
    void RemoveEnemy();
};

template <>
struct EnumNames<MapEditorItemObj::ItemType> {
    static constexpr std::array<std::string_view, 8> names{"NONE", "GOLD", "POTION", "COLLECTION",
                                                           "SHOP", "EXP",  "DASH",   "JUMP"};
};
