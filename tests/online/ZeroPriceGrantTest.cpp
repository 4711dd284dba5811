/*
 * Checks the steps of a zero-price purchase that need no back end: building the start request,
 * picking the payment provider and pairing each granted instance with the line that asked for it.
 */
#include "online/ZeroPriceGrant.h"

#include "backend/Types.h"
#include "shop/ConfirmPurchaseData.h"

#include <gtest/gtest.h>

namespace {

ConfirmPurchaseData Line(const char* uid, int num, int rarity) {
    ConfirmPurchaseData line;
    line.uid = uid;
    line.num = num;
    line.rarity = rarity;
    return line;
}

TEST(ZeroPriceGrant, MatchesInstancesToTheirLinesInOrder) {
    struct Case {
        const char* name;
        std::vector<ConfirmPurchaseData> lines;
        std::vector<const char*> instances;
        std::vector<int> rarities;  // -1: no line
        size_t linesLeft;
    };
    // A take uses up one piece of the first line with that uid, and a line with none left is
    // removed. With A once at rarity 2 and A twice at rarity 5, three takes give 2, 5, 5. What is
    // left counts lines, not pieces.
    const Case cases[] = {
        {"two lines", {Line("A", 2, 3), Line("B", 1, 4)}, {"A", "B", "A"}, {3, 4, 3}, 0},
        {"the same uid twice fills the first line first", {Line("A", 1, 2), Line("A", 2, 5)}, {"A", "A", "A"}, {2, 5, 5}, 0},
        {"an instance nobody asked for", {Line("A", 1, 2)}, {"C", "A"}, {-1, 2}, 0},
        {"a short confirmation leaves the rest", {Line("A", 3, 1)}, {"A"}, {1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because TakeLine changes the list it is given.
        std::vector<ConfirmPurchaseData> lines = c.lines;
        std::vector<int> rarities;
        for (const char* id : c.instances) rarities.push_back(ZeroPriceGrant::TakeLine(lines, id).value_or(-1));
        EXPECT_EQ(rarities, c.rarities);
        EXPECT_EQ(lines.size(), c.linesLeft);
    }
}

TEST(ZeroPriceGrant, AsksForTheLinesInCatalogOneAndPaysInFr) {
    const auto request = ZeroPriceGrant::StartRequest({Line("A", 2, 3), Line("B", 1, 4)});
    EXPECT_EQ(request.catalogVersion, "1");
    ASSERT_EQ(request.items.size(), 2u);
    EXPECT_EQ(request.items[0].itemId, "A");
    EXPECT_EQ(request.items[0].quantity, 2);

    backend::StartPurchaseResult start;
    // GD comes first and also costs 0, yet FR decides; of two FR options the earlier one wins.
    start.paymentOptions = {{"GD", "gold", 0}, {"FR", "free", 0}, {"FR", "other", 0}};
    EXPECT_EQ(ZeroPriceGrant::PickProvider(start), "free");
    start.paymentOptions = {{"GD", "gold", 0}};
    EXPECT_EQ(ZeroPriceGrant::PickProvider(start), "");
}

}  // namespace
