#pragma once
#include "shop/ShopData.h"

#include <string>
#include <vector>

// One slot of the daily shop: the candidate products and their counts, prices and discounts.
class DailyShopProductData {
public:
    std::string uid;
    std::vector<std::string> product;
    std::vector<int> num;
    ShopData::Payment payment = ShopData::Payment::NONE;
    std::vector<int> price;
    std::vector<int> discount;
};
