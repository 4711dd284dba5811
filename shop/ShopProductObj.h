#pragma once
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "shop/ShopData.h"

#include <memory>
#include <string>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class ItemData;
class ShopUI;
class Timer;

// One product of the shop's gold, jewel, daily, package, equipment and skill-book lists: its icon,
// name, price with the payment icon, bonus marks, sold-out state, free-claim dot and a sold-out
// package's reset countdown. A tap hands the product to the shop; the cell buys nothing itself.
class ShopProductObj : public engine::Component {
public:
    ShopUI* shopUI = nullptr;
    ShopData shopData;
    std::shared_ptr<const ItemData> itemData;
    int rarity = 0;
    int price = 0;
    int discountPrice = 0;
    int num = 1;
    int discount = 0;
    int dailyBuyNum = 0;

    engine::UISprite* iconSprite = nullptr;
    engine::UILabel* nameLabel = nullptr;
    engine::UISprite* itemBgSprite = nullptr;
    engine::GameObject* equipmentInfoObj = nullptr;
    engine::UISprite* partIconSprite = nullptr;
    engine::GameObject* priceObj = nullptr;
    engine::UISprite* priceIconSprite = nullptr;
    engine::UILabel* priceLabel = nullptr;
    engine::GameObject* itemNumObj = nullptr;
    engine::UILabel* itemNumLabel = nullptr;
    engine::GameObject* soldOutObj = nullptr;
    engine::GameObject* additionalObj = nullptr;
    engine::UILabel* additionalLabel = nullptr;
    engine::GameObject* firstBonusObj = nullptr;
    engine::UILabel* firstBonusLabel = nullptr;
    engine::GameObject* discountObj = nullptr;
    engine::UILabel* discountLabel = nullptr;
    engine::UILabel* discountTextLabel = nullptr;
    engine::GameObject* popularObj = nullptr;
    engine::GameObject* redDotObj = nullptr;
    engine::GameObject* resetTimerObj = nullptr;
    Timer* resetTimer = nullptr;

    // A cell under parent, its parts made and its tap bound.
    static ShopProductObj* Create(engine::GameObject* parent, const std::string& name);

    // Gold, jewel, equipment and skill-book cells.
    void Init(const ShopData& data, std::shared_ptr<const ItemData> item, int price);
    // Daily cells: the slot's offer and today's purchases of it.
    void InitDaily(const ShopData& data, std::shared_ptr<const ItemData> item, int rarity, int num, int discount,
                   int dailyBuyNum);
    // Package cells.
    void Init(const ShopData& data, int price);

    void RefreshData();
    void RefreshDailyData();
    void RefreshPackageData();
    void RefreshInfo();
    void SetBonus();
    void SetSoldOut(bool soldOut);
    void SetPackageNameLabel();
    void SetRedDot();
    void SetDailyGoldFree();
    void SetResetTimer();
    // The tap.
    void BuyItem();
    const ShopData& GetShopData() const { return shopData; }

    // A daily offer's price before and after its discount, by its slot, rarity and item.
    struct DailyPrice {
        int price = 0;
        int discountPrice = 0;
    };
    static DailyPrice DailyPriceOf(int slot, int rarity, const std::string& itemUid, int num, int discount);
    // The next reset of a limited package from now, always at 05:00: daily (1), Mondays (7), the
    // first of a month (30); any other limit has none (the minimum date-time).
    static engine::DateTime NextReset(int limit, engine::DateTime now);
    // Purchases a daily slot allows a day: two for slot 0, one for the others.
    static int DailyAllowance(int slot) { return slot == 0 ? 2 : 1; }
    // Today's purchases of the slot have used up its allowance.
    bool DailySoldOut() const;

private:
    int Slot() const;
    // The price group of a real-money product: no payment icon, the store's text.
    void CashLayout();
    void AdIcon();
    void PriceText(const std::string& text, int font, float y);
};
