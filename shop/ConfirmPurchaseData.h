#pragma once
#include <string>
#include <vector>

// An item line: one item uid with a count and a rarity; grants and package contents are lists of it.
class ConfirmPurchaseData {
public:
    std::string uid;
    int num = 0;
    int rarity = 0;

    // "uid/count/uid/count..." with each rarity from the item table; "-" or a single piece gives none.
    static std::vector<ConfirmPurchaseData> ParseItemPairs(const std::string& text);
    // "uid/count/rarity/..." as written; "-" or a single piece gives none.
    static std::vector<ConfirmPurchaseData> ParseEquipmentTriples(const std::string& text);
};
