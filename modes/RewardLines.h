#pragma once
#include "data/ItemData.h"
#include "online/ServerScriptManager.h"

#include <functional>
#include <string>
#include <vector>

class LobbyUI;

// The grant lines of a mode's reward list, parallel as the lobby's grant takes them. An equipment
// uid comes in its listed rarity, a random box as one piece drawn from its first catalogue whatever
// its count, another item in its own rarity; a uid of neither table is passed over.
class RewardLines {
public:
    std::vector<ItemData::ItemType> types;
    std::vector<std::string> uids;
    std::vector<int> counts;
    std::vector<ItemData::Rarity> rarities;
    // A line creates equipment.
    bool equipment = false;

    void Add(const std::string& uid, int rarity, int count);
    // Grants the lines through the lobby's claim under "word_get": `mark` takes the claim as the
    // grant goes ahead (a grant record that cannot be freed leaves it untaken); the profile is
    // saved after the grant, at once when it ran now, else a moment after the waiting grant ran.
    // With no lines the claim is taken and saved.
    void Claim(LobbyUI& lobby, ServerScriptManager::CSType csType, std::function<void()> mark) const;

private:
    void Line(ItemData::ItemType type, const std::string& uid, int count, ItemData::Rarity rarity);
};
