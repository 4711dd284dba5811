#pragma once
#include "data/EnumNames.h"

#include <string>

// One product of the shop.
class ShopData {
public:
    enum class Category { NONE = 0, GOLD = 1, RANDOMBOX = 2, EQUIPMENT = 3, PACKAGE = 4, SKILLBOOK = 5, DAILY = 6, JEWEL = 7 };
    enum class Payment { NONE = 0, GOLD = 1, CASH = 2, JEWEL = 3, FREE = 4, ADS = 5 };

    int uid = 0;
    std::string name;
    std::string explain;
    std::string itemId;
    std::string icon;
    Category category = Category::NONE;
    Payment payment = Payment::NONE;
    // 1 resets the purchase count every game day, 7 every week, 30 every month.
    int limit = 0;
    int additional = 0;
    int hit = 0;

    int GetQuantity() const { return quantity; }
    void SetQuantity(int value) { quantity = value; }
    // -1 marks a real-money product, -2 one had by watching an ad.
    int GetPrice() const { return price; }
    void SetPrice(int value) { price = value; }

private:
    int quantity = 0;
    int price = 0;
};

template <>
struct EnumNames<ShopData::Category> {
    static constexpr std::array<std::string_view, 8> names{"NONE",    "GOLD",      "RANDOMBOX", "EQUIPMENT",
                                                           "PACKAGE", "SKILLBOOK", "DAILY",     "JEWEL"};
};

template <>
struct EnumNames<ShopData::Payment> {
    static constexpr std::array<std::string_view, 6> names{"NONE", "GOLD", "CASH", "JEWEL", "FREE", "ADS"};
};
