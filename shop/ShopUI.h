#pragma once
#include "engine/devices/PurchaseStore.h"
#include "lobby/LobbyPanel.h"
#include "shop/ShopData.h"

#include <functional>
#include <string>
#include <vector>

class EquipmentData;
class ShopRandomBoxProductObj;

// The shop panel: its opening and closing, the purchases of its products and the single-call
// grant of one item, the random-box products (the cells of shop rows 103, 102 and 101) and what
// the screen-ratio pass calls.
class ShopUI : public LobbyPanel {
public:
    std::vector<ShopRandomBoxProductObj*> randomboxProductObjs;

    // Takes the template's random-box products, or makes the three when it has none.
    void Awake() override;
    // Lays the shop's rows out again after the panels were resized.
    void RepositionAll() {}
    // The tab the top bar's currencies open; the tabs' contents are not built yet.
    enum class Tab { NONE, GOLD, JEWEL };
    Tab shownTab = Tab::NONE;
    void GoldTabButtonClick() { shownTab = Tab::GOLD; }
    void JewelTabButtonClick() { shownTab = Tab::JEWEL; }

    // A short message over the screen: the text of a text code, in the lobby's toasts.
    void ShowTextPopup(const std::string& message);
    // The lobby's input block, shown from a purchase's press until its last step has answered.
    void BlockOn();
    void BlockOff();

    // The gold a gold product grants: by the chapter stage the player stands on (rounded up to the
    // next third stage that exists), its clear gold, the patrol percent and 48, in units of 100,000
    // rounded up from 1,000; 100, 400 or 1200 gold a unit for products 1, 2 and 3. Never above the
    // 32-bit maximum.
    static int GoldAmount(int shopUid);

    // The single-call grant of one equipment item from catalog "1": in "FR" when free, else in "GD"
    // at price, the gold taken once the back end made it. The item gets the rarity, or LEGEND when
    // rarity is -1 (as its data on the back end); the shared table row is never written. Reports
    // and the equipment counters follow the back end's answer; a refused or failed purchase takes
    // and reports nothing. `ended` runs once: granted when the item and its data reached the back end.
    void BuyEquipment(const EquipmentData& itemData, int price, int rarity, bool free,
                      std::function<void(bool granted)> ended = {});

    // Buys a product by its category; here the gold and jewel products.
    // `pay` is ADS when a box cell asks for its free box.
    void BuyItem(const ShopData& shopData, ShopData::Payment pay);
    // A gold product: GoldAmount's gold for its jewel or gold price; product 1 is today's free
    // gold (BuyGoldAdsSuccess).
    void BuyGold(const ShopData& shopData);
    void BuyGoldAdsSuccess();
    // Takes a price in jewels (JEWEL) or gold (any other payment); when the purse is short, says
    // so, lifts the block and answers false.
    bool TakePrice(ShopData::Payment payment, int price);
    // A jewel product's grant: its quantity, and on top the quantity again the first time, else
    // its additional jewels.
    void GrantJewelProduct(const ShopData& product);

    // Real-money products. The store's answer alone grants nothing: its receipt goes to the back
    // end, which checks it with the store and accepts each transaction once. `completion` (the
    // product's own) runs only for a verified receipt of this product, then what every real-money
    // product runs (CashCompleted); `notBought` when the store or the check refuses.
    void BuyCash(const ShopData& product, std::function<void()> completion, std::function<void()> notBought = {});
    void CashAnswered(const ShopData& product, const engine::PurchaseStore::Result& bought,
                      std::function<void()> completion, std::function<void()> notBought);
    // The purchase count under PURCHASECASH, the icon conditions, the first charge with the
    // package dot, the checked save.
    void CashCompleted(const ShopData& product);
    // The store's id of a product: its shop uid.
    static std::string StoreProductId(const ShopData& product);
    // The price label of a real-money product: the store's text, "-" until the store has one.
    static std::string CashPriceText(const ShopData& product);
    // What a real-money product counts under PURCHASECASH: its price text's digits, in hundredths
    // of the store's currency ("$4.99" counts 499), the same at every purchase.
    static int PurchaseCashAmount(const ShopData& product);

    // Items the last catalog purchase made, and their data uploads answered so far.
    int buyItemCount = 0;
    int buyItemNum = 0;
    // Equipment was bought or drawn since the shop opened.
    bool buyEquipment = false;
};
