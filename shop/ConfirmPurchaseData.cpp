/*
 * Parses packed cell text into purchase lines, walking the split pieces two or three at a time.
 * The pair form looks up each rarity in the item table, so DBManager must have its items first;
 * the triple form reads the rarity from the text and needs no table.
 */
#include "shop/ConfirmPurchaseData.h"

#include "data/Cell.h"
#include "data/DBManager.h"
#include "data/InvenItemData.h"

#include <stdexcept>

std::vector<ConfirmPurchaseData> ConfirmPurchaseData::ParseItemPairs(const std::string& text) {
    std::vector<ConfirmPurchaseData> lines;
    if (text == "-") return lines;
    const auto pieces = Cell::Split(text);
    if (pieces.size() < 2) return lines;
    // Four pieces make two lines; three throw here rather than lose the odd one.
    if (pieces.size() % 2 != 0) throw std::invalid_argument("'" + text + "' is not uid/count pairs");
    const DBManager* store = DBManager::s_instance();
    for (std::size_t i = 0; i < pieces.size(); i += 2) {
        // A missing store and an unknown uid both end in the throw below.
        const auto item = store == nullptr ? nullptr : store->GetInvenItemData(pieces[i]);
        if (item == nullptr) throw std::out_of_range("no item row '" + pieces[i] + "'");
        lines.push_back({pieces[i], Cell::ParseInt(pieces[i + 1]), static_cast<int>(item->rarity)});
    }
    return lines;
}

std::vector<ConfirmPurchaseData> ConfirmPurchaseData::ParseEquipmentTriples(const std::string& text) {
    std::vector<ConfirmPurchaseData> lines;
    if (text == "-") return lines;
    const auto pieces = Cell::Split(text);
    if (pieces.size() < 2) return lines;
    if (pieces.size() % 3 != 0) throw std::invalid_argument("'" + text + "' is not uid/count/rarity triples");
    for (std::size_t i = 0; i < pieces.size(); i += 3) {
        lines.push_back({pieces[i], Cell::ParseInt(pieces[i + 1]), Cell::ParseInt(pieces[i + 2])});
    }
    return lines;
}
