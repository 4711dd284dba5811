#pragma once
#include "data/OrderedDic.h"

#include <map>
#include <string>
#include <vector>

// A mail kept as an inventory item of the mail catalog: its custom data holds the message, and
// its catalog entry what it carries.
class InvenPostData {
public:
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
};
