#pragma once
#include "data/OrderedDic.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// A mail kept as an inventory item of the mail catalog: its custom data holds the message, and
// its catalog entry what it carries.
class InvenPostData {
public:
    // One "Equipment" entry: the row uid, the fuse sub-step, the rarity and the level.
    struct EquipEntry {
        std::string uid;
        int subStep = 0;
        int rarity = 0;
        int level = 0;
    };

    std::string instanceId;
    std::string itemId;
    // What the mail carries, item id -> count; currencies under "gold", "jewel" and "stamina".
    OrderedDic<std::string, int> itemIdDic;
    // One "uid_subStep_rarity_level" entry per equipment carried.
    std::vector<std::string> equipStrings;
    std::map<std::string, std::string> customData;

    void AddItemId(const std::string& id, int count = 1);
    // Reads the carried equipment entries from the custom data's "Equipment".
    void SetEquipInfo();
    // No "EndDate", or that date is still ahead of the server clock.
    bool CheckRemain() const;
    // An entry of four fields joined by "_", the last three whole numbers; none otherwise.
    static std::optional<EquipEntry> ReadEquipEntry(const std::string& text);
    // Takes the first whole entry of uid out of entries: an equipment carried twice is described
    // by its entries in order.
    static std::optional<EquipEntry> TakeEquipEntry(std::vector<std::string>& entries, const std::string& uid);
};
