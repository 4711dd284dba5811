// The shop's one buy entry by category, the daily offers with their confirmation, and the shop's
// rewarded-ad answers.
#include "shop/ShopUI.h"

#include "client/SoundManager.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "engine/ui/ShowParts.h"
#include "events/AchievementData.h"
#include "events/EventAchievementData.h"
#include "lobby/LobbyUI.h"
#include "lobby/PlayerInfoUI.h"
#include "online/AdsManager.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "shop/RandomBoxAnimation.h"
#include "shop/RandomBoxData.h"
#include "shop/SBoxScheduleData.h"
#include "shop/ShopBuyCheckPopup.h"
#include "shop/ShopProductObj.h"
#include "shop/ShopRandomBoxProductObj.h"
#include "shop/ShopResultPopup.h"

#include <climits>

namespace {

using Payment = ShopData::Payment;

// Does nothing when no login manager exists, so callers need no check of their own.
void LocalSave() {
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData_Local(Player::ServerTime());
}

// Unlike LocalSave, this takes the general SavePlayerData route. It is also skipped without a
// login manager.
void CheckedSave() {
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData(false, {}, {}, false);
}

// Short of the price in its currency: says so and answers false.
bool Affords(ShopUI& shop, Payment payment, int price) {
    // A missing player counts as being short, so callers get false and a message rather than a
    // null dereference. Nothing is deducted here: the charge is a separate, later step.
    const Player* player = LoginManager::player.get();
    // Anything that is not JEWEL is measured against gold, so callers have to sort out the other
    // payments before asking. A balance equal to the price is enough.
    const bool jewel = payment == Payment::JEWEL;
    if (player != nullptr && (jewel ? player->GetJewel() : player->GetGold()) >= price) return true;
    shop.ShowTextPopup(jewel ? "message_notEnough_jewel" : "message_notEnough_gold");
    return false;
}

}  // namespace

// Each category branch has to see that the block raised here is lifted, either directly or through
// the method or callback it hands over to. The box branch charges from shopData rather than from
// the price argument, and pay matters only there, to tell an ad opening from the rest.
void ShopUI::BuyItem(const ShopData& shopData, std::shared_ptr<const ItemData> itemData, int rarity, int num, int price,
                     Payment pay) {
    // The player is checked before BlockOn, so this early return leaves no block behind.
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    BlockOn();
    switch (shopData.category) {
        case ShopData::Category::JEWEL:
            if (shopData.payment == Payment::CASH) {
                // The purchase answers later, so the closure holds a handle instead of this and
                // its own copy of the product. BuyCash and CashCompleted then do the unblocking
                // and saving, which is why the branch returns at once.
                BuyCash(shopData, [self = engine::Handle<ShopUI>(this), shopData] {
                    if (ShopUI* shop = self.Get()) shop->GrantJewelProduct(shopData);
                });
                return;
            }
            // TakePrice has already shown the message and lifted the block when it answers false,
            // so a bare return is enough.
            if (shopData.payment == Payment::GOLD && !TakePrice(shopData.payment, shopData.GetPrice())) return;
            GrantJewelProduct(shopData);
            RefreshJewelBonus();
            BlockOff();
            CheckedSave();
            return;
        case ShopData::Category::GOLD:
            return BuyGold(shopData);
        case ShopData::Category::RANDOMBOX: {
            Payment payment = Payment::NONE;
            int total = 0;
            if (pay == Payment::ADS) {
                // The uid picks which of the two counters is asked, and the short circuit keeps
                // the other one untouched. Any other uid cannot be opened through an ad and fails
                // here.
                const bool freeNow = (shopData.uid == 102 && player->UseBuyRandomBox2Ads()) ||
                                     (shopData.uid == 101 && player->UseBuyRandomBox1Ads());
                if (!freeNow) return BuyBoxFail();
                // Without removed ads this call ends at starting the ad: no box is opened and no
                // purchase is reported on this pass. With removed ads the code falls through to
                // BuyRandomBox with a total of 0.
                if (!player->removeAdsOn) {
                    if (AdsManager::instance == nullptr) return BuyBoxFail();
                    return AdsManager::instance->BoxAd(shopData.uid);
                }
                if (lobbyUI != nullptr) lobbyUI->CheckShopRedDot();
                payment = Payment::ADS;
            } else if (price != 0) {
                if (shopData.payment != Payment::GOLD && shopData.payment != Payment::JEWEL) return BuyBoxFail();
                total = num * shopData.GetPrice();
                // The discount is a percentage and applies only to ten boxes bought with jewels.
                // At a unit price of 300 and a setting of 10, the total goes from 3000 to 3000 -
                // 3000 * 10 / 100 = 2700. The integer division drops any fraction of the discount.
                if (shopData.payment == Payment::JEWEL && num == 10) {
                    total -= total * LobbyUI::SettingInt("randomBox_discount_ten", 0) / 100;
                }
                // This only checks the balance. The total travels on to BuyRandomBox together with
                // the payment kind.
                if (!Affords(*this, shopData.payment, total)) return BuyBoxFail();
                payment = shopData.payment;
            } else {
                // The keys go once the boxes are granted.
                if (itemData == nullptr || player->GetItemNum(itemData->uid) < num) return BuyBoxFail();
                payment = Payment::FREE;
            }
            BuyRandomBox(shopData, num, payment, total);
            if (lobbyUI != nullptr) lobbyUI->CheckShopRedDot();
            // Every box counts as a purchase: opening ten adds 10 to the shop condition, not 1.
            ReportShopPurchase(num);
            return;
        }
        case ShopData::Category::PACKAGE:
            if (shopData.payment == Payment::CASH) {
                // The cash package goes through BuyCashGrant, so the store is approached only
                // after AskGrant has answered favourably.
                return BuyCashGrant(shopData, [self = engine::Handle<ShopUI>(this), shopData] {
                    ShopUI* shop = self.Get();
                    if (shop == nullptr) return;
                    // Uids 5001 to 5999, both ends included, are stage packages and have their own
                    // grant. 5000 and 6000 take the ordinary one.
                    const bool stage = shopData.uid >= 5001 && shopData.uid <= 5999;
                    stage ? shop->BuyStagePackage(shopData) : shop->GrantPackage(shopData, true);
                });
            }
            // The callback's answer tells BuyPackage whether the purchase stands. For a gold
            // product, the balance is checked and charged inside the callback, so a false answer
            // leaves the gold untouched and reports nothing.
            return BuyPackage(shopData, [self = engine::Handle<ShopUI>(this), shopData] {
                ShopUI* shop = self.Get();
                if (shop == nullptr) return false;
                if (shopData.payment == Payment::GOLD) {
                    if (!Affords(*shop, Payment::GOLD, shopData.GetPrice())) return false;
                    LoginManager::UseGold(shopData.GetPrice());
                }
                ReportShopPurchase(1);
                return true;
            });
        case ShopData::Category::DAILY:
            return BuyDaily(shopData, itemData.get(), rarity, num, price);
        default:
            BlockOff();
            return;
    }
}

// Puts a permission step in front of BuyCash. The first callback starts the purchase and the
// second tells the player to check the network and lifts the block that BuyItem raised. Both use a
// handle because the shop may be gone by the time the answer arrives.
void ShopUI::BuyCashGrant(const ShopData& product, std::function<void()> completion) {
    const engine::Handle<ShopUI> self(this);
    LoginManager::AskGrant(
        [self, product, completion = std::move(completion)] {
            if (ShopUI* shop = self.Get()) shop->BuyCash(product, completion);
        },
        [self] {
            if (ShopUI* shop = self.Get()) {
                shop->ShowTextPopup("message_checkNetwork");
                shop->BlockOff();
            }
        });
}

// ---- Daily offers ----

void ShopUI::SelectShopItem(const ShopData& shopData, std::shared_ptr<const ItemData> itemData, int rarity, int num,
                            int price) {
    // The selection is stored before any return, since ConfirmBuy and the ad answer read it later
    // instead of receiving arguments. For other categories storing it is all that happens.
    selectItem = SelectItem{shopData, itemData, rarity, num, price};
    if (shopData.category != ShopData::Category::DAILY) return;
    const Player* player = LoginManager::player.get();
    if (shopData.payment == Payment::FREE) {
        // Free offers skip the confirmation popup. Those outside slot 0 are bought at once, while
        // slot 0 goes by its count: 0 is free, 1 needs an ad or removed ads, and from 2 on the
        // click does nothing.
        if (shopData.itemId != "0") return ConfirmBuy();
        const int bought = player != nullptr && !player->shopDailyBuyItem.empty() ? player->shopDailyBuyItem[0] : 0;
        if (bought == 0) return ConfirmBuy();
        if (bought != 1) return;
        // A count of 1 can only have come from an existing player, which is why the pointer is
        // used here without another check.
        if (player->removeAdsOn) return ConfirmBuy();
        // The block stays up while the ad runs. ShopAdsFail lifts it on failure, and
        // BuyJewelAdsSuccess goes on to buy the stored selection.
        BlockOn();
        if (AdsManager::instance != nullptr) {
            AdsManager::instance->JewelAd();
        } else {
            BlockOff();
        }
        return;
    }
    if (buyCheckPopup == nullptr || itemData == nullptr) return;
    switch (itemData->GetItemType()) {
        case ItemData::ItemType::EQUIPMENT: {
            const auto shown = DisplayEquipment(itemData->uid, rarity);
            if (shown == nullptr) return;
            buyCheckPopup->SetEquipmentData(*shown, shopData.payment, price);
            break;
        }
        case ItemData::ItemType::MATERIAL:
        case ItemData::ItemType::MONEY:
        case ItemData::ItemType::CONSUMABLE: {
            const auto row = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(itemData->uid) : nullptr;
            if (row != nullptr) buyCheckPopup->SetItemData(*row, num, shopData.payment, price);
            break;
        }
        default: break;
    }
    buyCheckPopup->UIOn();
}

void ShopUI::ConfirmBuy() {
    if (!selectItem) return;
    // Works on a copy because BuyItem takes the product by reference, and a reset or new selection
    // during the purchase would pull it away. The selection itself is left in place.
    const SelectItem item = *selectItem;
    BuyItem(item.shopData, item.itemData, item.rarity, item.num, item.price, Payment::NONE);
}

void ShopUI::CancelBuy() { selectItem.reset(); }

void ShopUI::DailyBuyButtonClick() {
    // The limit concerns equipment only, and reaching it already refuses: with a limit of 200,
    // holding 200 stops the purchase before any price is considered.
    if (selectItem && selectItem->itemData != nullptr && selectItem->itemData->GetItemType() == ItemData::ItemType::EQUIPMENT &&
        static_cast<int>(LoginManager::equipDic.Count()) >= LobbyUI::SettingInt("inventory_equipment_max", INT_MAX)) {
        ShowTextPopup("message_equipment_full");
        return;
    }
    ConfirmBuy();
}

void ShopUI::BuyJewelAdsSuccess() {
    ConfirmBuy();
    if (lobbyUI != nullptr) lobbyUI->CheckShopRedDot();
}

void ShopUI::ShopAdsFail() {
    // A box waiting on its ad closes with it.
    if (randomBoxEffect != nullptr && randomBoxEffect->IsShowing()) BuyBoxFail();
    BlockOff();
}

// Checks the balance first, grants second and charges last, so a failed equipment grant costs
// nothing. Slot numbers come from the product's itemId and index both the player's counts and the
// shop's cells.
void ShopUI::BuyDaily(const ShopData& shopData, const ItemData* itemData, int rarity, int num, int price) {
    Player* player = LoginManager::player.get();
    if (shopData.payment == Payment::CASH || player == nullptr || itemData == nullptr) return BlockOff();
    if ((shopData.payment == Payment::JEWEL || shopData.payment == Payment::GOLD) && !Affords(*this, shopData.payment, price)) {
        return BlockOff();
    }
    int slot = 0;
    try {
        // std::stoi throws on text that is not a number or does not fit an int. Catching it here
        // ends the purchase before anything is granted or charged.
        slot = std::stoi(shopData.itemId);
    } catch (const std::exception&) {
        return BlockOff();
    }
    const engine::Handle<ShopUI> self(this);
    // The price, the slot's count and the reports follow the grant.
    auto bought = [self, shopData, slot, price] {
        Player* owner = LoginManager::player.get();
        if (owner == nullptr) return;
        if (shopData.payment == Payment::JEWEL) LoginManager::UseJewel(price);
        if (shopData.payment == Payment::GOLD) LoginManager::UseGold(price);
        owner->AddShopDailyBuyItem(slot, 1);
        // A slot beyond the player's list reads as a count of 0 instead of indexing past the end.
        const int count = slot < static_cast<int>(owner->shopDailyBuyItem.size()) ? owner->shopDailyBuyItem[static_cast<std::size_t>(slot)] : 0;
        ShopUI* shop = self.Get();
        if (shop != nullptr && count >= ShopProductObj::DailyAllowance(slot)) {
            if (slot < static_cast<int>(shop->dailyProductObjList.size())) {
                ShopProductObj* cell = shop->dailyProductObjList[static_cast<std::size_t>(slot)];
                cell->dailyBuyNum = count;
                cell->SetRedDot();
            }
            if (shop->lobbyUI != nullptr) shop->lobbyUI->CheckShopRedDot();
        }
        owner->AddAchievement(static_cast<int>(AchievementData::ClearCondition::BUYSHOPDAILYITEM), 1);
        owner->AddMainQuestCount(static_cast<int>(AchievementData::ClearCondition::BUYSHOPDAILYITEM), 1);
        LocalSave();
        // Slot 0 is drawn again after each purchase because its next step depends on the new
        // count, such as going from free to ad-supported.
        if (shop != nullptr && slot == 0 && !shop->dailyProductObjList.empty()) {
            const DailyOffer offer = DailyOfferOf(0);
            shop->dailyProductObjList[0]->InitDaily(shop->dailyProductObjList[0]->shopData, offer.item, offer.rarity,
                                                     offer.num, offer.discount, offer.bought);
        }
    };
    ShopResultPopup::ItemCounts result;
    bool showConfirm = true;
    const std::string& uid = itemData->uid;
    const auto inventoryRow = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(uid) : nullptr;
    switch (itemData->GetItemType()) {
        case ItemData::ItemType::EQUIPMENT: {
            PlaySound(153);
            const auto row = DBManager::instance != nullptr ? DBManager::instance->GetEquipmentData(uid) : nullptr;
            if (row == nullptr) return BlockOff();
            ShopResultPopup::Add(result, DisplayEquipment(uid, rarity), 1);
            // The result popup opens before the equipment grant has answered, so its confirm
            // button stays hidden until the callback shows it.
            showConfirm = false;
            // Only a granted answer charges the player. A refusal closes the result popup instead,
            // with no price taken and no count added.
            BuyEquipment(*row, 0, rarity, true, [self, bought](bool granted) {
                ShopUI* shop = self.Get();
                if (granted) bought();
                if (shop == nullptr || shop->shopResultPopup == nullptr) return;
                if (granted) {
                    engine::Show(shop->shopResultPopup->confirmButtonObj, true);
                } else {
                    shop->shopResultPopup->itemCount = 0;
                    shop->shopResultPopup->UIOff();
                }
            });
            break;
        }
        case ItemData::ItemType::MATERIAL: {
            const EquipmentSlotType stone = ItemData::UpgradeStoneUidToEquipmentType(uid);
            // Upgrade stones are recognised by uid, and the slot type's number tells
            // GetUpgradeStone which kind to add. The quantity, not the purchase, feeds the scroll
            // condition: 5 stones add 5.
            if (stone != EquipmentSlotType::NONE) {
                PlaySound(87);
                player->GetUpgradeStone(static_cast<int>(stone), num);
                player->AddAchievement(static_cast<int>(AchievementData::ClearCondition::GETSCROLL), num);
                player->AddMainQuestCount(static_cast<int>(AchievementData::ClearCondition::GETSCROLL), num);
                if (!LoginManager::upgradeableCheck && lobbyUI != nullptr) lobbyUI->CheckInvenGreenDot(false);
            } else if (uid == "abilityStone") {
                PlaySound(154);
                player->GetAbilityStone(num);
            } else if (uid == "rareKey" || uid == "heroKey" || uid == "sRankKey") {
                PlaySound(151);
            }
            ShopResultPopup::Add(result, inventoryRow, num);
            BlockOff();
            break;
        }
        case ItemData::ItemType::MONEY:
            // Jewels add nothing to the result, so the popup below is skipped and the reward
            // effect is shown instead.
            if (uid == "jewel") {
                LoginManager::AddJewel(num);
                if (lobbyUI != nullptr) lobbyUI->StartJewelRewardEffect();
            } else if (uid == "stamina") {
                player->AddStamina(num);
                ShopResultPopup::Add(result, inventoryRow, num);
            }
            if (lobbyUI != nullptr) lobbyUI->SetPlayerInfo();
            BlockOff();
            break;
        case ItemData::ItemType::CONSUMABLE:
            PlaySound(151);
            player->AddItem(uid, num);
            ShopResultPopup::Add(result, inventoryRow, num);
            BlockOff();
            break;
        default:
            BlockOff();
            break;
    }
    // Equipment is left out because its callback settles the purchase. Running this for it as well
    // would charge and count the offer twice.
    if (itemData->GetItemType() != ItemData::ItemType::EQUIPMENT) bought();
    if (!result.empty() && shopResultPopup != nullptr) {
        shopResultPopup->Init(result);
        engine::Show(shopResultPopup->confirmButtonObj, showConfirm);
        shopResultPopup->UIOn();
        shopResultPopup->ShowEffect();
    }
    // This save comes after bought, so it includes the charge and the new count. Equipment is
    // excluded since its grant is settled by the callback.
    if (itemData->GetItemType() != ItemData::ItemType::EQUIPMENT) CheckedSave();
}
