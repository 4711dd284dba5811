#pragma once
#include "engine/Math.h"
#include "engine/devices/PurchaseStore.h"
#include "lobby/LobbyPanel.h"
#include "online/ServerScriptManager.h"
#include "shop/ConfirmPurchaseData.h"
#include "shop/ShopData.h"
#include "shop/ShopResultPopup.h"
#include "shop/StagePackageData.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class UIButton;
class UIPanel;
}  // namespace engine

class EquipmentData;
class EquipmentPopup;
class ItemData;
class LobbyPackagePopup;
class ShopBuyCheckPopup;
class ShopProductObj;
class ShopRandomBoxDropPopup;
class ShopRandomBoxItemListPopup;
class ShopRandomBoxProductObj;
class SkillItemData;
class TextPopup;
class Player;
class RandomBoxAnimation;
class RandomBoxData;
class SBoxScheduleData;
class StagePackageProduct;

// The shop panel: its category lists and tabs with their product cells, the random-box cells and
// draws with the box animation and result popup, packages and stage packages, the purchases of its
// products, the single-call grant of one item, and what the screen-ratio pass calls.
class ShopUI : public LobbyPanel {
public:
    // The panel depth of the shop's popups: over its lists, under the box animation.
    static constexpr int kPopupDepth = 30;

    std::vector<ShopRandomBoxProductObj*> randomboxProductObjs;

    // The category lists and the tab roots; takes the template's random-box products, or makes the
    // three when it has none.
    void Awake() override;
    void UIOn() override;
    // Also the back-key action; the screen stays open while the box animation shows.
    void UIOff() override;
    // Any of the three tab dots: a free box, today's daily jewels, today's free gold.
    bool CheckRedDot() override;

    // Collects the shop rows into the seven category lists, in table order.
    void ProductInit();
    std::vector<ShopData> shopGoldItemData, shopRandomBoxItemData, shopEquipmentItemData, shopPackageItemData,
        shopSkillBookItemData, shopDailyItemData, shopJewelItemData;
    bool productReady = false;

    // ---- Tabs: 0 random box, 1 daily, 2 package, 3 jewel, 4 gold ----
    std::vector<engine::UIButton*> tabButtons;
    engine::GameObject *goldListRoot = nullptr, *randomBoxListRoot = nullptr, *equipmentListRoot = nullptr,
                       *packageListRoot = nullptr, *skillBookListRoot = nullptr, *dailyListRoot = nullptr,
                       *jewelListRoot = nullptr;
    engine::UIPanel *goldListPanel = nullptr, *randomBoxListPanel = nullptr, *packageListPanel = nullptr,
                    *dailyListPanel = nullptr, *jewelListPanel = nullptr;
    engine::GameObject *goldListGrid = nullptr, *equipmentListGrid = nullptr, *skillBookListGrid = nullptr,
                       *dailyListGrid = nullptr, *jewelListGrid = nullptr, *normalPackageRoot = nullptr;
    std::vector<ShopProductObj*> goldProductObjList, dailyProductObjList, jewelProductObjList;
    // Package cells by shop uid, in creation order.
    std::vector<std::pair<int, ShopProductObj*>> packageProductObjDic;
    bool setGoldTab = false, setRandomBoxTab = false, setEquipmentTab = false, setPackageTab = false,
         setSkillBookTab = false, setDailyTab = false, setJewelTab = false;
    // Item data the equipment and skill-book cells sell: the item rows of their item ids.
    std::map<std::string, std::shared_ptr<const ItemData>> shopEquipmentData, shopSkillBookData;

    void GoldTabButtonClick();
    void DailyTabButtonClick();
    void JewelTabButtonClick();
    void PackageTabButtonClick();
    void EquipmentTabButtonClick();
    void SkillBookTabButtonClick();
    void RandomBoxTabButtonClick();
    void CreateGoldTab();
    void CreateDailyTab();
    void CreateJewelTab();
    void CreatePackageTab();
    void CreateEquipmentTab();
    void CreateSkillBookTab();
    void CreateRandomBoxTab();
    void RepositionGoldTab();
    void RepositionDailyTab();
    void RepositionJewelTab();
    void RepositionPackageTab();
    void RepositionRandomBoxTab();
    // Lays the shop's grids out again after the panels were resized.
    void RepositionAll();
    void RefreshGoldTabData();
    void RefreshDailyTabData();
    void RefreshJewelTabData();
    void RefreshPackageTabData();
    void RefreshRandomBoxTabData();
    void RefreshAllTabData();
    void RefreshJewelBonus();
    // Places the package cells again, hiding the sold-out ones.
    void RefreshPackageTab();
    // The tab shown last, by its button index; -1 before the first.
    int shownTab = -1;

    // The place of the cell numbered i (from 1) in a grid of 530 by 460 cells over a panel that wide.
    static engine::Vector3 WidthGridPlace(int i, float panelWidth);
    // The place of the cell numbered i (from 1) in the three-column grid of 360 by 360 cells.
    static engine::Vector3 FixedGridPlace(int i);

    // ---- Daily offers and the buy confirmation ----
    struct SelectItem {
        ShopData shopData;
        std::shared_ptr<const ItemData> itemData;
        int rarity = 0;
        int num = 0;
        int price = 0;
    };
    std::optional<SelectItem> selectItem;
    ShopBuyCheckPopup* buyCheckPopup = nullptr;
    // A daily cell's tap: a free offer buys at once (slot 0's second of the day after the jewel
    // ad), any other opens the confirmation.
    void SelectShopItem(const ShopData& shopData, std::shared_ptr<const ItemData> itemData, int rarity, int num, int price);
    void ConfirmBuy();
    void CancelBuy();
    void DailyBuyButtonClick();
    // The daily offer of a slot, from the profile's offer text.
    struct DailyOffer {
        std::shared_ptr<const ItemData> item;
        int rarity = 0;
        int num = 0;
        int discount = 0;
        int bought = 0;
    };
    static DailyOffer DailyOfferOf(int slot);

    // A short message over the screen: the text of a text code, in the lobby's toasts.
    void ShowTextPopup(const std::string& message);
    void DisableAllTextPopup();
    engine::GameObject* textPopupRoot = nullptr;
    std::vector<TextPopup*> textPopupList;
    // The text of the last message, for the driver's lines and the tests.
    std::string lastTextPopup;
    engine::GameObject *boxButtonRedDot = nullptr, *goldButtonRedDot = nullptr, *dailyButtonRedDot = nullptr;
    // The rewarded ads' answers reach the shop that stands.
    void WireAds();
    // The lobby's input block, shown from a purchase's press until its last step has answered.
    void BlockOn();
    void BlockOff();
    // An effect sound by its number.
    static void PlaySound(int number);
    // A shop purchase of count products, to the event and bingo counters.
    static void ReportShopPurchase(int count);

    // The gold a gold product grants: by the chapter stage the player stands on (rounded up to the
    // next third stage that exists), its clear gold, the patrol percent and 48, in units of 100,000
    // rounded up from 1,000; 100, 400 or 1200 gold a unit for products 1, 2 and 3. Never above the
    // 32-bit maximum.
    static int GoldAmount(int shopUid);

    // The single-call grant of one equipment item from catalog "1": in "FR" when free, else in "GD"
    // at price, the gold taken once the back end made it. The item gets the rarity, or LEGEND when
    // rarity is -1 (as its data on the back end); the shared table row is never written. Reports
    // and the equipment counters follow the back end's answer; a refused or failed purchase takes
    // and reports nothing. `ended` runs once: granted when the item and its data reached the back end,
    // just before the save that keeps what the caller then changed.
    void BuyEquipment(const EquipmentData& itemData, int price, int rarity, bool free,
                      std::function<void(bool granted)> ended = {});

    // The single-call grant of one skill book from catalog "1", like BuyEquipment: the gold taken
    // once the back end made it, its data (the rarity, or LEGEND for -1) written by the item
    // script; the book joins the owned items with the next inventory reload.
    void BuySkillBook(const SkillItemData& itemData, int price, int rarity, bool free);

    // Buys a product by its category. `itemData`, `rarity`, `num` and `price` are a daily offer's,
    // or a box's key with the count of boxes and price 0 to open them with keys; `pay` is ADS when
    // a box cell asks for its free box.
    void BuyItem(const ShopData& shopData, std::shared_ptr<const ItemData> itemData, int rarity, int num, int price,
                 ShopData::Payment pay);
    void BuyDaily(const ShopData& shopData, const ItemData* itemData, int rarity, int num, int price);
    void BuyJewelAdsSuccess();
    void ShopAdsFail();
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

    // ---- Random boxes ----
    RandomBoxAnimation* randomBoxEffect = nullptr;
    ShopResultPopup* shopResultPopup = nullptr;
    // Set by a buy button while the draw is prepared and its grant runs: the box waits ready.
    bool randomBoxLock = false;
    bool randomBoxEffectOn = false;
    // 1 or 10 while an opening runs; 0 after a ten-draw's opening ended.
    int randomBoxItemNum = 0;
    // The ten-draw item the box shows, 0 to 9.
    int randomBoxOpenCount = 0;
    std::vector<std::shared_ptr<const ItemData>> randomboxGetItemList;
    // The chance popup and the item list popup of the box cells.
    ShopRandomBoxDropPopup* shopRandomBoxDropPopup1 = nullptr;
    ShopRandomBoxItemListPopup* shopRandomBoxItemListPopup = nullptr;
    // One equipment item as information: the item list's icons open it.
    EquipmentPopup* equipmentPopup = nullptr;
    void ShowEquipemntInfo(const std::shared_ptr<EquipmentData>& data);
    // Makes the box animation when there is none and gives it the box's pictures.
    void RandomBoxOn(const std::string& boxIcon);
    // Draws num boxes (1 or 10) of the product, paid as payment with resultPrice still to take.
    void BuyRandomBox(const ShopData& shopData, int num, ShopData::Payment payment, int resultPrice);
    void BuyBoxAdsSuccess(int boxUid);
    void BoxOpenEffectEnd();
    void BoxSkip();
    // A refusal or failure once the box opened: the lock cleared, the box and an unrevealed
    // result popup closed, the block lifted.
    void BuyBoxFail();
    void AfterDraw();
    // One draw of a box: the catalog by the ceiling counters, a row by weight, its rarity, and the
    // counters reset by what came out. `special` is the schedule when this box is the special box.
    struct Drawn {
        std::shared_ptr<const EquipmentData> item;
        int rarity = 0;
        std::string catalog;
        bool equipment = false;
    };
    static Drawn DrawOne(Player& player, const RandomBoxData& box, const SBoxScheduleData* special);
    // A display item of an equipment row at a rarity, with the upgrade rarity it starts at; the
    // table row is not touched. nullptr when the uid has no row.
    static std::shared_ptr<EquipmentData> DisplayEquipment(const std::string& uid, int rarity);
    // The box is the special box now: the schedule runs for it with its four catalogs.
    static const SBoxScheduleData* SpecialScheduleFor(const ShopData& product);
    // A draw's items reached the back end: the product and the items with their rarities.
    static inline std::function<void(int shopUid, const std::vector<ConfirmPurchaseData>& items)> onRandomBoxDraw;

    // ---- Packages and stage packages ----
    ShopResultPopup::ItemCounts packageGetItemDic;
    // A package cell's tap opens it with the package's items; a grant without equipment closes it.
    LobbyPackagePopup* lobbyPackagePopup = nullptr;
    // The one path of a package purchase: asks for the grant record, takes the price (`charge`,
    // false when the purse is short), then grants the package's items, its boxes' draws and its
    // equipment, counts the purchase and saves. A refused ask says "message_checkNetwork" and
    // takes nothing.
    void BuyPackage(const ShopData& shopData, std::function<bool()> charge = {});
    // The grant itself; `paid` when the store has charged, so the grant can no longer be refused
    // and its equipment joins or waits for the record.
    void GrantPackage(const ShopData& shopData, bool paid);
    // A real-money product whose grant may make equipment: the record is asked for before the
    // store opens; completion runs for a verified purchase.
    void BuyCashGrant(const ShopData& product, std::function<void()> completion);
    std::map<int, StagePackageData> stagePackageDic;
    engine::GameObject* stagePackageRoot = nullptr;
    StagePackageProduct* stagePackageProduct = nullptr;
    void CheckStagePackage();
    void RefreshStagePackage();
    void BuyStagePackage(const ShopData& shopData);
    // Grants a package's item lines into the result and the grant list; the jewels granted. A
    // "gold_patrol" line pays at least `leastPatrolGold` gold an hour.
    int GrantPackageItems(const std::vector<ConfirmPurchaseData>& items, std::vector<ConfirmPurchaseData>& grant,
                          int leastPatrolGold = 0);
    // Runs the recorded grant chain for lines under a reason after asking for the record; ended
    // runs once, confirmed when the items were made.
    void StartPurchase(ServerScriptManager::CSType csType, std::vector<ConfirmPurchaseData> lines,
                       ShopData::Payment payment, int price, std::function<void(bool confirmed)> ended = {});
    // Merges a line into a list: same uid and rarity add their counts.
    static void MergeLine(std::vector<ConfirmPurchaseData>& lines, const ConfirmPurchaseData& line);

    // Items the last catalog purchase made, and their data uploads answered so far.
    int buyItemCount = 0;
    int buyItemNum = 0;
    // Equipment was bought or drawn since the shop opened.
    bool buyEquipment = false;
};
