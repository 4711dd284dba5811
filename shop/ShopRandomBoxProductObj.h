#pragma once
#include "engine/Component.h"
#include "shop/ShopData.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class RandomBoxData;
class ShopUI;
class Timer;

// A random-box product of the shop's box tab: its name, ceilings as remaining draws, keys, the
// prices of one and ten boxes, the free box's and the special box's countdowns, and the buy
// buttons, which check the equipment space and the ad, open the box animation and, after the
// check for a newer sign-in elsewhere, hand the purchase to the shop.
class ShopRandomBoxProductObj : public engine::Component {
public:
    ShopUI* shopUI = nullptr;
    ShopData shopData;
    std::shared_ptr<const RandomBoxData> randomBoxData;

    engine::UISprite* iconSprite = nullptr;
    engine::GameObject* pickUpObj = nullptr;
    engine::UILabel* nameLabel = nullptr;
    engine::UILabel* explainLabel = nullptr;
    engine::GameObject* sRankObj = nullptr;
    engine::GameObject* boxUpTimerObj = nullptr;
    Timer* boxUpTimer = nullptr;
    engine::GameObject* freeTimerObj = nullptr;
    Timer* freeTimer = nullptr;
    engine::UILabel* onePriceLabel = nullptr;
    engine::UISprite* onePriceSprite = nullptr;
    engine::UILabel* tenBeforePriceLabel = nullptr;
    engine::UILabel* tenPriceLabel = nullptr;
    engine::UISprite* tenPriceSprite = nullptr;
    engine::GameObject* oneButtonReddot = nullptr;
    engine::UILabel* ceilingLabel = nullptr;
    engine::UILabel* keyLabel = nullptr;
    engine::GameObject* oneButtonObj = nullptr;
    engine::GameObject* tenButtonObj = nullptr;

    // The item that opens this product's boxes, and how many the player holds.
    std::string keyUid;
    int keyNum = 0;
    int ceilingCount1 = 0, ceilingCount2 = 0, ceilingCount3 = 0;
    // The free box can be taken now.
    bool free = false;
    int tenPrice = 0;

    // A cell for the shop row under parent, its parts made and its buttons bound.
    static ShopRandomBoxProductObj* Create(engine::GameObject* parent, ShopUI* shop, int shopUid);

    void Init(const ShopData& data);
    // Reads the ceilings and the key and fills the price labels.
    void SetKey();
    void SetFreeTimer();
    void FreeTimerEnd() { SetFreeTimer(); }
    void SetBoxUpTimer();
    void BoxUpTimerEnd();
    int GetKeyNum() const { return keyNum; }
    // This product is the scheduled special box now.
    bool IsSpecialBox() const;

    void BuyOneButton();
    void BuyTenButton();
    void BuyOneButton_onlyKey();
    // The item list popup: the special box's with the schedule's catalogs.
    void InfoButtonClick();
    // The chance popup: the box's normal catalog; the third also with the special box's pick-ups.
    void DropButtonClick1();
    void DropButtonClick2();
    void DropButtonClick3();
    void BuyOne();
    void BuyTen();
    void BuyOne_onlyKey();
    // A check failed after the animation opened: the block and the back key free, the box closed.
    void BuyBoxFail();

    // The ten-box price the cell shows: the discount taken off each box, truncated.
    static int TenBoxLabelPrice(int price, int discountPercent) { return price * (100 - discountPercent) * 10 / 100; }
    // The remaining-draws lines of a box with that many catalogs.
    static std::vector<std::string> CeilingLines(int catalogs, bool special, int remaining1, int remaining2, int remaining3);

private:
    // The shared start of the three buy buttons; false when a check refused.
    bool StartBuy(void (ShopRandomBoxProductObj::*buy)(), bool adCheck);
    bool EquipmentFull();
};
