#pragma once
#include "data/EnumNames.h"

#include <string>

// The equipment slot, known to the code as EquipmentData::EquipmentType; declared here so that the
// item record can name it. END has the value of the last real slot.
enum class EquipmentSlotType { NONE = 0, WEAPON = 1, ARMOR = 2, GLOVE = 3, BOOTS = 4, RING = 5, NECKLACE = 6, END = 6 };

// The record behind every item the game shows, grants and keeps: stackable items, equipment and
// skill books. Table rows leave instanceId empty; owned items carry the back end's instance id.
class ItemData {
public:
    enum class Rarity { NONE = 0, COMMON = 1, UNCOMMON = 2, RARE = 3, HERO = 4, LEGEND = 5, MYTH = 6, END = 6 };
    enum class ItemType {
        NONE = 0,
        EQUIPMENT = 1,
        MATERIAL = 2,
        MONEY = 3,
        RANDOMBOX = 4,
        SKILLBOOK = 5,
        PACKAGE = 6,
        CONSUMABLE = 7,
        EVENT = 8,
        PROFILEICON = 9,
        PROFILEFRAME = 10,
        END = 10
    };

    std::string instanceId;
    std::string uid;
    std::string name;
    std::string explain;
    ItemType itemType = ItemType::NONE;
    bool relic = false;
    std::string iconName;
    Rarity rarity = Rarity::NONE;

    ItemData() = default;
    virtual ~ItemData() = default;
    ItemData(const ItemData&) = default;
    ItemData& operator=(const ItemData&) = default;

    // A new record from another: the row part only, never the instance id or the relic flag.
    static ItemData CopyOf(const ItemData& data);

    virtual void Init() {}

    // The equipment slot an upgrade stone serves, by exact uid; NONE for any other uid.
    static EquipmentSlotType UpgradeStoneUidToEquipmentType(const std::string& uid);

    const std::string& GetInstanceId() const { return instanceId; }
    void SetInstanceId(std::string value) { instanceId = std::move(value); }
    const std::string& GetUid() const { return uid; }
    void SetUid(std::string value) { uid = std::move(value); }
    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& GetExplain() const { return explain; }
    void SetExplain(std::string value) { explain = std::move(value); }
    ItemType GetItemType() const { return itemType; }
    void SetItemType(ItemType value) { itemType = value; }
    bool GetRelic() const { return relic; }
    void SetRelic(bool value) { relic = value; }
    const std::string& GetIconName() const { return iconName; }
    void SetIconName(std::string value) { iconName = std::move(value); }
    Rarity GetRarity() const { return rarity; }
    void SetRarity(Rarity value) { rarity = value; }

protected:
    void CopyRowPart(const ItemData& data);
};

template <>
struct EnumNames<EquipmentSlotType> {
    static constexpr std::array<std::string_view, 7> names{"NONE", "WEAPON", "ARMOR", "GLOVE", "BOOTS", "RING", "NECKLACE"};
};

template <>
struct EnumNames<ItemData::Rarity> {
    static constexpr std::array<std::string_view, 7> names{"NONE", "COMMON", "UNCOMMON", "RARE", "HERO", "LEGEND", "MYTH"};
};

template <>
struct EnumNames<ItemData::ItemType> {
    static constexpr std::array<std::string_view, 11> names{"NONE",      "EQUIPMENT", "MATERIAL",    "MONEY",
                                                            "RANDOMBOX", "SKILLBOOK", "PACKAGE",     "CONSUMABLE",
                                                            "EVENT",     "PROFILEICON", "PROFILEFRAME"};
};
