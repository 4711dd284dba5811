/*
 * Builds a shop cell and fills it through one of three entry points: a plain product, a daily
 * offer or a package. Each entry point stores its arguments in the cell's fields and then runs its
 * own refresh, which reads those fields, the database and the logged-in player's records and
 * switches the prebuilt parts on or off. Bonus marks and sold-out state come late in a refresh,
 * because they overwrite what the general layout has set. A tap reads the same fields again and
 * routes the product to the shop or to a popup, so shopUI must be set for it to have an effect.
 */
#include "shop/ShopProductObj.h"

#include "client/AtlasManager.h"
#include "client/FontManager.h"
#include "client/SoundManager.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "equipment/SkillItemData.h"
#include "lobby/GetItemListObj.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "online/Timer.h"
#include "profile/Player.h"
#include "shop/PackageData.h"
#include "shop/ShopUI.h"
#include "shop/packages/LobbyPackagePopup.h"
#include "shop/packages/MonthlyAmountPackageUI.h"

#include <fmt/format.h>

namespace {

using Payment = ShopData::Payment;
using Category = ShopData::Category;

// Takes the getter as a member pointer, so that the null check on the manager stands in one place.
// Without a manager the fallback name is used. The result is a copy the caller owns.
std::string Atlas(const std::string& (AtlasManager::*which)() const, const char* fallback) {
    return AtlasManager::instance != nullptr ? (AtlasManager::instance->*which)() : fallback;
}

// Without a font manager the index itself, as text, serves as the font name: 2 gives "2".
std::string Font(int index) {
    return FontManager::instance != nullptr ? FontManager::instance->GetFont(index) : std::to_string(index);
}

void Sprite(engine::UISprite* sprite, const std::string& atlas, const std::string& name) {
    if (sprite == nullptr) return;
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName(name);
}

void Place(engine::Component* part, engine::Vector3 at) {
    if (part != nullptr) part->transform().SetLocalPosition(at);
}

// The dictionary is keyed by the uid as text. No player and no record both count as zero
// purchases, so a package never bought is treated like one whose count is 0.
int PackageBought(int uid) {
    const Player* player = LoginManager::player.get();
    const int* count = player != nullptr ? player->shopPackageBuyDic.Find(std::to_string(uid)) : nullptr;
    return count != nullptr ? *count : 0;
}

}  // namespace

// The root carries the collider and the button, so the whole cell is the tap area. Marks that
// depend on a state start hidden and wait for a refresh to show them. Additional and FirstBonus
// share one position, as do Price and ResetTimer, so the code that shows one of a pair has to hide
// the other.
ShopProductObj* ShopProductObj::Create(engine::GameObject* parent, const std::string& name) {
    // A package tab makes its cells at once: parts are made straight away, and a mark's own text
    // sits on the mark.
    auto make = [](const char* part, engine::GameObject* under, engine::Vector3 at, bool shown = true) {
        engine::GameObject* object = engine::GameObject::Create(part, under, shown);
        object->transform().SetLocalPosition(at);
        return object;
    };
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    auto* cell = root->AddComponent<ShopProductObj>();
    cell->iconSprite = make("Icon", root, {0, 60, 0})->AddComponent<engine::UISprite>();
    cell->nameLabel = make("NameLabel", root, {0, 170, 0})->AddComponent<engine::UILabel>();
    cell->itemBgSprite = make("ItemBg", root, {0, 60, 0})->AddComponent<engine::UISprite>();
    // The part icon is a sprite on this same object, so hiding equipmentInfoObj hides the icon
    // with it.
    cell->equipmentInfoObj = make("EquipmentInfo", root, {-80, 140, 0});
    cell->partIconSprite = cell->equipmentInfoObj->AddComponent<engine::UISprite>();
    cell->priceObj = make("Price", root, {0, -158.5f, 0});
    cell->priceIconSprite = make("PriceIcon", cell->priceObj, {-60, 0, 0})->AddComponent<engine::UISprite>();
    cell->priceLabel = make("PriceLabel", cell->priceObj, {0, 0, 0})->AddComponent<engine::UILabel>();
    cell->itemNumObj = make("ItemNum", root, {80, -40, 0});
    cell->itemNumLabel = cell->itemNumObj->AddComponent<engine::UILabel>();
    cell->soldOutObj = make("SoldOut", root, {0, 0, 0}, false);
    cell->additionalObj = make("Additional", root, {150, 150, 0}, false);
    cell->additionalLabel = cell->additionalObj->AddComponent<engine::UILabel>();
    cell->firstBonusObj = make("FirstBonus", root, {150, 150, 0}, false);
    cell->firstBonusLabel = cell->firstBonusObj->AddComponent<engine::UILabel>();
    cell->discountObj = make("Discount", root, {-150, 150, 0}, false);
    cell->discountLabel = cell->discountObj->AddComponent<engine::UILabel>();
    // A child of the discount mark: showing or hiding discountObj covers both of its texts.
    cell->discountTextLabel = make("DiscountTextLabel", cell->discountObj, {0, -30, 0})->AddComponent<engine::UILabel>();
    cell->popularObj = make("Popular", root, {-150, 190, 0}, false);
    cell->redDotObj = make("RedDot", root, {200, 200, 0}, false);
    cell->resetTimerObj = make("ResetTimer", root, {0, -158.5f, 0}, false);
    cell->resetTimerObj->AddComponent<engine::UILabel>();
    cell->resetTimer = cell->resetTimerObj->AddComponent<Timer>();
    root->AddComponent<engine::UIBoxCollider>()->size = {500, 430, 0};
    root->AddComponent<engine::UIButton>()->onClick.Add(engine::Action::Of(cell, &ShopProductObj::BuyItem));
    return cell;
}

// The fields are stored before the refresh because RefreshData takes no arguments and reads them
// from the cell. It also resets rarity to 0 and num to 1, which BuyItem later passes on.
void ShopProductObj::Init(const ShopData& data, std::shared_ptr<const ItemData> item, int price_) {
    shopData = data;
    itemData = std::move(item);
    price = price_;
    RefreshData();
}

// Takes no price: RefreshDailyData works out price and discountPrice from the slot, rarity, item,
// count and discount. dailyBuyNum decides between the free, the ad and the sold-out look.
void ShopProductObj::InitDaily(const ShopData& data, std::shared_ptr<const ItemData> item, int rarity_, int num_,
                               int discount_, int dailyBuyNum_) {
    shopData = data;
    itemData = std::move(item);
    rarity = rarity_;
    num = num_;
    discount = discount_;
    dailyBuyNum = dailyBuyNum_;
    RefreshDailyData();
}

void ShopProductObj::Init(const ShopData& data, int price_) {
    shopData = data;
    // Clears the item of an earlier Init, so a reused cell does not keep it. BuyItem finds a
    // package by its itemId and not through itemData.
    itemData = nullptr;
    price = price_;
    RefreshPackageData();
}

// A daily product holds its slot number as text in itemId, so "3" gives 3. Text that does not
// start with a number, or a number too large for int, makes stoi throw and gives -1. That value
// matches no slot in DailyPriceOf and gets an allowance of one purchase.
int ShopProductObj::Slot() const {
    try {
        return std::stoi(shopData.itemId);
    } catch (const std::exception&) {
        return -1;
    }
}

void ShopProductObj::PriceText(const std::string& text, int font, float y) {
    if (priceLabel == nullptr) return;
    priceLabel->SetText(text);
    priceLabel->SetFont(Font(font));
    Place(priceLabel, {0, y, 0});
}

// Only hides the icon and moves the price back to its place; the text stays as it is. Callers may
// therefore set the price text before or after this call.
void ShopProductObj::CashLayout() {
    engine::Show(priceIconSprite, false);
    if (priceObj != nullptr) priceObj->transform().SetLocalPosition({0, -158.5f, 0});
    Place(priceLabel, {0, 0, 0});
}

// The icon depends on the player's removeAdsOn flag; with no player the cell shows the same icon
// as for a player without the flag.
void ShopProductObj::AdIcon() {
    const Player* player = LoginManager::player.get();
    engine::Show(priceIconSprite, true);
    Sprite(priceIconSprite, Atlas(&AtlasManager::GetUIAtlas, "UI"),
           player != nullptr && player->removeAdsOn ? "pack_ad" : "pack_ad_02");
}

void ShopProductObj::RefreshData() {
    const Player* player = LoginManager::player.get();
    rarity = 0;
    num = 1;
    engine::Show(equipmentInfoObj, false);
    engine::Show(itemBgSprite, false);
    const bool equipment = DBManager::instance != nullptr && DBManager::instance->GetEquipmentData(shopData.itemId) != nullptr;
    // The conditional yields a temporary string, and binding it to a const reference keeps it
    // alive to the end of the method. Equipment is tested first, so a product whose itemId is an
    // equipment row uses the icon atlas even in the package category.
    const std::string& atlas = equipment ? Atlas(&AtlasManager::GetIconAtlas, "Icon")
                               : shopData.category == Category::PACKAGE ? Atlas(&AtlasManager::GetShopAtlas, "Shop")
                                                                        : Atlas(&AtlasManager::GetUIAtlasNew, "UI");
    Sprite(iconSprite, atlas, shopData.icon);
    engine::SetText(nameLabel, MultiString::Text(shopData.name));
    Place(priceLabel, {0, 0, 0});
    // The product with uid 1 can be had for an ad while shopDailyGoldOn is set. This test comes
    // before the one for a free payment, so it decides the look whatever the product's own payment
    // is.
    if (shopData.uid == 1 && player != nullptr && player->shopDailyGoldOn) {
        AdIcon();
        engine::Show(priceObj, true);
        PriceText(MultiString::Text("word_ad"), 0, -5);
        engine::Show(redDotObj, true);
    } else if (shopData.payment == Payment::FREE) {
        engine::Show(redDotObj, true);
        PriceText(MultiString::Text("word_free"), 2, -5);
        engine::Show(itemNumObj, false);
        SetBonus();
        // Leaves before the payment icons below, which a free product has no use for. The count
        // and the bonus marks are therefore handled inside this branch.
        return;
    } else {
        engine::Show(redDotObj, false);
        PriceText(shopData.payment == Payment::CASH ? fmt::format("${}", price) : std::to_string(price), 1, 0);
    }
    // Guards the ad icon set above: without it, a uid 1 product paid in gold or jewels would get
    // its currency icon back over the ad icon.
    const bool freeGold = shopData.uid == 1 && player != nullptr && player->shopDailyGoldOn;
    if (shopData.payment == Payment::JEWEL && !freeGold) {
        engine::Show(priceIconSprite, true);
        Sprite(priceIconSprite, Atlas(&AtlasManager::GetUIAtlas, "UI"), "ui_item_jewel");
    } else if (shopData.payment == Payment::GOLD && !freeGold) {
        engine::Show(priceIconSprite, true);
        Sprite(priceIconSprite, Atlas(&AtlasManager::GetUIAtlas, "UI"), "ui_item_gold");
    } else if (shopData.payment == Payment::CASH) {
        CashLayout();
        // Replaces the plain "$" text with the one from ShopUI for packages and jewels. Cash
        // products of other categories keep the "$" form.
        if (shopData.category == Category::PACKAGE || shopData.category == Category::JEWEL) {
            engine::SetText(priceLabel, ShopUI::CashPriceText(shopData));
        }
    }
    engine::Show(itemNumObj, false);
    // Runs after the name was set, because the gold case of SetBonus replaces the name with the
    // amount of gold.
    SetBonus();
}

// Chooses the marks by category. Daily, equipment and skill-book products fall to the default and
// keep their marks as they are; a daily cell sets its discount in RefreshDailyData.
void ShopProductObj::SetBonus() {
    const Player* player = LoginManager::player.get();
    switch (shopData.category) {
        case Category::JEWEL: {
            engine::Show(popularObj, shopData.hit == 1);
            engine::Show(discountObj, false);
            // A missing record and a record of false both mean that the first-purchase bonus is
            // still open. The cell then shows the full quantity as the bonus, and only after that
            // purchase the regular additional amount, if it is at least 1. The two marks sit on
            // the same spot, so each branch hides the other one.
            const bool* bought = player != nullptr ? player->shopJewelFirstBuyDic.Find(std::to_string(shopData.uid)) : nullptr;
            if (bought != nullptr && *bought) {
                engine::Show(firstBonusObj, false);
                engine::Show(additionalObj, shopData.additional >= 1);
                engine::SetText(additionalLabel, std::to_string(shopData.additional));
            } else {
                engine::Show(firstBonusObj, true);
                engine::SetText(firstBonusLabel, std::to_string(shopData.GetQuantity()));
                engine::Show(additionalObj, false);
            }
            return;
        }
        case Category::PACKAGE:
            engine::Show(popularObj, shopData.hit == 1);
            // For a package, additional holds a percentage: 30 shows "30%" with the efficiency
            // text, and 0 hides the mark. It is a label only and does not change the price.
            discount = shopData.additional;
            engine::SetText(discountLabel, fmt::format("{}%", discount));
            engine::SetText(discountTextLabel, MultiString::Text("word_efficiency"));
            engine::Show(discountObj, discount > 0);
            return;
        case Category::GOLD: {
            const int amount = ShopUI::GoldAmount(shopData.uid);
            // The mark is fixed by uid: 25 for uid 3, 10 for uid 2, none for the rest. It only
            // labels the cell; the price given to Init stays as it is.
            discount = shopData.uid == 3 ? 25 : shopData.uid == 2 ? 10 : 0;
            engine::Show(discountObj, discount > 0);
            engine::SetText(discountTextLabel, "OFF");
            engine::SetText(discountLabel, fmt::format("{}%", discount));
            engine::SetText(nameLabel, MultiString::Format(MultiString::Text("word_gold_num"), {std::to_string(amount)}));
            return;
        }
        default:
            return;
    }
}

// Slots 1 and 2 cost 2000 per unit, slots 3 and 4 cost by rarity, and slot 5 has a fixed price per
// item. Three units in slot 1 at 10 percent off give a price of 6000 and a discountPrice of 5400.
// Slot 0 leaves both at 0.
ShopProductObj::DailyPrice ShopProductObj::DailyPriceOf(int slot, int rarity, const std::string& itemUid, int num,
                                                        int discount) {
    DailyPrice result;
    if (slot == 1 || slot == 2) result.price = num * 2000;
    if (slot == 3 || slot == 4) {
        switch (static_cast<ItemData::Rarity>(rarity)) {
            case ItemData::Rarity::RARE: result.price = 400; break;
            case ItemData::Rarity::UNCOMMON: result.price = 120; break;
            case ItemData::Rarity::COMMON: result.price = 30; break;
            default: break;
        }
    }
    // Slot 5 fills only discountPrice: the discount argument is not applied and price stays 0. An
    // item uid not listed here leaves both at 0.
    if (slot == 5) {
        if (itemUid == "stamina") result.discountPrice = 20;
        if (itemUid == "rareKey") result.discountPrice = 30;
        if (itemUid == "heroKey") result.discountPrice = 120;
        if (itemUid == "abilityStone") result.discountPrice = 320;
    } else if (slot != 0) {
        // Integer division rounds the reduction down, in the shop's favour: a common item at 30
        // with 15 percent off loses 450 / 100 = 4 and costs 26.
        result.discountPrice = result.price - result.price * discount / 100;
    }
    return result;
}

void ShopProductObj::RefreshDailyData() {
    const int slot = Slot();
    Sprite(iconSprite, Atlas(&AtlasManager::GetIconAtlas, "Icon"), itemData != nullptr ? itemData->iconName : "");
    engine::SetText(nameLabel, itemData != nullptr ? MultiString::Text(itemData->name) : "");
    // Cleared first because the free branch computes no price. BuyItem passes discountPrice on, so
    // a free offer goes out with 0 and not with the value of an earlier offer.
    discountPrice = price = 0;
    Place(priceLabel, {0, 0, 0});
    if (shopData.payment == Payment::FREE) {
        engine::Show(redDotObj, true);
        engine::Show(equipmentInfoObj, false);
        Sprite(itemBgSprite, Atlas(&AtlasManager::GetUIAtlas, "UI"), "equipment_frame_brown");
        engine::Show(itemBgSprite, false);
        PriceText(MultiString::Text("word_free"), 0, -5);
        engine::Show(itemNumObj, true);
        engine::SetText(itemNumLabel, std::to_string(num));
    } else {
        engine::Show(redDotObj, false);
        const bool equipmentSlot = slot == 3 || slot == 4;
        engine::Show(equipmentInfoObj, equipmentSlot);
        engine::Show(itemBgSprite, equipmentSlot);
        engine::Show(itemNumObj, !equipmentSlot);
        engine::SetText(itemNumLabel, std::to_string(num));
        if (equipmentSlot) {
            // The part icon needs the equipment type, so an item that is missing or of another
            // class leaves the sprite unchanged.
            if (const auto* equipment = dynamic_cast<const EquipmentData*>(itemData.get())) {
                Sprite(partIconSprite, Atlas(&AtlasManager::GetUIAtlas, "UI"), GetItemListObj::SlotSprite(static_cast<int>(equipment->equipmentType)));
            }
            const auto r = static_cast<ItemData::Rarity>(rarity);
            const char* frame = r == ItemData::Rarity::RARE       ? "equipment_frame_blue"
                                : r == ItemData::Rarity::UNCOMMON ? "equipment_frame_green"
                                : r == ItemData::Rarity::COMMON   ? "equipment_frame_brown"
                                                                  : nullptr;
            // A rarity outside these three gives no frame name, and the sprite keeps the frame it
            // had.
            if (frame != nullptr) Sprite(itemBgSprite, Atlas(&AtlasManager::GetUIAtlas, "UI"), frame);
        }
        const DailyPrice daily = DailyPriceOf(slot, rarity, itemData != nullptr ? itemData->uid : "", num, discount);
        price = daily.price;
        discountPrice = daily.discountPrice;
        PriceText(shopData.payment == Payment::CASH ? fmt::format("${}", discountPrice) : std::to_string(discountPrice), 1, 0);
    }
    engine::Show(redDotObj, false);
    Place(priceLabel, {0, 0, 0});
    RefreshInfo();
    // Repeated after RefreshInfo for the free offer's final look. With no purchase today it reads
    // free and has no icon; after one purchase it reads as an ad offer, and RefreshInfo has
    // already set the ad icon.
    if (shopData.payment == Payment::FREE) {
        if (dailyBuyNum == 1) {
            PriceText(MultiString::Text("word_ad"), 0, -5);
        } else {
            engine::Show(priceIconSprite, false);
        }
        engine::Show(priceObj, true);
        engine::Show(redDotObj, true);
    }
    engine::Show(discountObj, discount >= 1);
    if (discount >= 1) {
        engine::SetText(discountTextLabel, "OFF");
        engine::SetText(discountLabel, fmt::format("{}%", discount));
    }
    // Has to be last: the free block above has just turned the dot and the price on, and a
    // sold-out offer must hide both.
    SetRedDot();
}

// Sets the icon for the payment and leaves the price text alone, apart from its position for cash.
// A free offer gets the ad icon only for the second claim, when dailyBuyNum is 1.
void ShopProductObj::RefreshInfo() {
    switch (shopData.payment) {
        case Payment::GOLD:
            engine::Show(priceIconSprite, true);
            Sprite(priceIconSprite, Atlas(&AtlasManager::GetUIAtlas, "UI"), "ui_item_gold");
            return;
        case Payment::JEWEL:
            engine::Show(priceIconSprite, true);
            Sprite(priceIconSprite, Atlas(&AtlasManager::GetUIAtlas, "UI"), "ui_item_jewel");
            return;
        case Payment::CASH: return CashLayout();
        case Payment::FREE:
            if (dailyBuyNum == 1) {
                AdIcon();
                engine::Show(priceObj, true);
            }
            return;
        default: return;
    }
}

// With two claims in slot 0, counts of 0 and 1 are still open and 2 is sold out. In the other
// slots a count of 1 already is.
bool ShopProductObj::DailySoldOut() const { return dailyBuyNum >= DailyAllowance(Slot()); }

// Acts only on a sold-out offer; one with purchases left keeps the parts RefreshDailyData has
// shown.
void ShopProductObj::SetRedDot() {
    if (!DailySoldOut()) return;
    engine::Show(redDotObj, false);
    engine::Show(priceObj, false);
    engine::Show(soldOutObj, true);
}

void ShopProductObj::RefreshPackageData() {
    engine::Show(equipmentInfoObj, false);
    engine::Show(itemBgSprite, false);
    const bool equipment = DBManager::instance != nullptr && DBManager::instance->GetEquipmentData(shopData.itemId) != nullptr;
    Sprite(iconSprite, equipment ? Atlas(&AtlasManager::GetUIAtlas, "UI") : Atlas(&AtlasManager::GetShopAtlas, "Shop"),
           shopData.icon);
    engine::SetText(nameLabel, MultiString::Text(shopData.name));
    // A limit of -1 means the package has no purchase limit, so it gets neither a remaining count
    // nor a sold-out state.
    if (shopData.limit != -1) {
        SetPackageNameLabel();
        SetSoldOut(PackageBought(shopData.uid) >= shopData.GetQuantity());
    }
    engine::SetText(priceLabel, shopData.payment == Payment::CASH ? ShopUI::CashPriceText(shopData) : std::to_string(price));
    engine::SetText(itemNumLabel, "");
    if (shopData.payment == Payment::JEWEL) {
        engine::Show(priceIconSprite, true);
        Sprite(priceIconSprite, Atlas(&AtlasManager::GetShopAtlas, "Shop"), "shop_icon_gem");
    } else if (shopData.payment == Payment::CASH) {
        CashLayout();
    } else if (shopData.payment == Payment::GOLD) {
        engine::Show(priceIconSprite, true);
        Sprite(priceIconSprite, Atlas(&AtlasManager::GetUIAtlas, "UI"), "top_status_icon_gold");
    }
    SetBonus();
}

// Shows what is left, not what was bought: with a quantity of 3 and one purchase the name ends in
// "(2 / 3)".
void ShopProductObj::SetPackageNameLabel() {
    if (shopData.limit == -1) return;
    const int bought = PackageBought(shopData.uid);
    engine::SetText(nameLabel, fmt::format("{} ({} / {})", MultiString::Text(shopData.name),
                                           shopData.GetQuantity() - bought, shopData.GetQuantity()));
}

// A sold-out package does not use the sold-out mark: its price gives way to the reset countdown in
// the same place. Other categories swap the price for the mark and can be switched back with
// false.
void ShopProductObj::SetSoldOut(bool soldOut) {
    if (shopData.category == Category::PACKAGE) {
        if (!soldOut) return;
        engine::Show(priceObj, false);
        SetResetTimer();
        return;
    }
    engine::Show(priceObj, !soldOut);
    engine::Show(soldOutObj, soldOut);
}

// The game day starts at 05:00, so before that hour the reset of the same calendar day is still
// ahead. At 04:00 a daily limit resets today at 05:00, and from 05:00 on it resets tomorrow.
engine::DateTime ShopProductObj::NextReset(int limit, engine::DateTime now) {
    const engine::DateTime today = now.Date().AddHours(5);
    const bool beforeFive = now.Hour() < 5;
    switch (limit) {
        case 1: return beforeFive ? today : today.AddDays(1);
        case 7: {
            const int weekday = static_cast<int>(now.WeekDay());  // Sunday 0, Monday 1
            if (weekday == 1 && beforeFive) return today;
            // Days to the next Monday: Sunday (0) gives 8 % 7 = 1, Tuesday (2) gives 6, Saturday
            // (6) gives 2. Monday gives 0, which is turned into 7, because this week's reset has
            // passed by then.
            return today.AddDays((8 - weekday) % 7 == 0 ? 7 : (8 - weekday) % 7);
        }
        case 30: {
            if (now.Day() == 1 && beforeFive) return today;
            // Starts from the first of the month and not from today, so adding a month cannot meet
            // a day the next month lacks, such as the 31st.
            return engine::DateTime::Of(now.Year(), now.Month(), 1, 5).AddMonths(1);
        }
        default: return engine::DateTime::MinValue();
    }
}

// Checks the purchase count itself, so it can be called without SetSoldOut and hides the countdown
// once purchases are open again.
void ShopProductObj::SetResetTimer() {
    if (shopData.category != Category::PACKAGE) return;
    if (PackageBought(shopData.uid) < shopData.GetQuantity()) {
        engine::Show(resetTimerObj, false);
        return;
    }
    engine::Show(resetTimerObj, true);
    if (resetTimer == nullptr) return;
    // Counts from the server's time, so the device clock does not shift the reset. The end time is
    // set before the timer is switched on.
    resetTimer->SetEndTime(NextReset(shopData.limit, Player::ServerTime()));
    resetTimer->TimerSwitch(true);
}

// Updates only the dot, the price and its icon, without a full refresh. The free branch returns
// before RefreshInfo, which would put the product's own currency icon back.
void ShopProductObj::SetDailyGoldFree() {
    const Player* player = LoginManager::player.get();
    Place(priceLabel, {0, 0, 0});
    if (shopData.payment == Payment::FREE || (shopData.uid == 1 && player != nullptr && player->shopDailyGoldOn)) {
        engine::Show(redDotObj, true);
        PriceText(MultiString::Text("word_free"), 0, -5);
        return;
    }
    engine::Show(redDotObj, false);
    engine::SetText(priceLabel, shopData.payment == Payment::CASH ? fmt::format("${}", price) : std::to_string(price));
    RefreshInfo();
}

// The order of the tests matters: skill books and equipment have their own calls, the monthly
// package is picked out by itemId before the general package case, and what is left, such as gold
// and jewels, goes to ShopUI::BuyItem. A skill book or equipment cell whose item is missing or of
// another class does nothing.
void ShopProductObj::BuyItem() {
    if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, 1);
    if (shopUI == nullptr) return;
    const auto* equipment = dynamic_cast<const EquipmentData*>(itemData.get());
    switch (shopData.category) {
        case Category::SKILLBOOK:
            if (const auto* book = dynamic_cast<const SkillItemData*>(itemData.get())) shopUI->BuySkillBook(*book, price, -1, false);
            return;
        case Category::EQUIPMENT:
            if (equipment != nullptr) shopUI->BuyEquipment(*equipment, price, -1, false);
            return;
        default: break;
    }
    if (shopData.itemId == "monthlyAmountPackage") {
        if (shopUI->lobbyUI != nullptr && shopUI->lobbyUI->monthlyPackagePopup != nullptr) {
            shopUI->lobbyUI->monthlyPackagePopup->UIOn();
        }
        return;
    }
    if (shopData.category == Category::DAILY) {
        // Tested again at the tap, since a sold-out cell keeps its button. An open offer is handed
        // over with its discounted price.
        if (DailySoldOut()) return shopUI->ShowTextPopup("message_growthPackage_alreadyGain");
        return shopUI->SelectShopItem(shopData, itemData, rarity, num, discountPrice);
    }
    if (shopData.category == Category::PACKAGE) {
        const Player* player = LoginManager::player.get();
        // A bought-out package ignores the tap without a message. The limit applies only when the
        // player has a record for this uid; without one the popup opens.
        if (player != nullptr && player->shopPackageBuyDic.Find(std::to_string(shopData.uid)) != nullptr &&
            PackageBought(shopData.uid) >= shopData.GetQuantity()) {
            return;
        }
        const auto package = DBManager::instance != nullptr ? DBManager::instance->GetPackageData(shopData.itemId) : nullptr;
        if (package == nullptr || shopUI->lobbyPackagePopup == nullptr) return;
        // The popup is filled before it is shown, so it does not appear with the contents of
        // another package.
        shopUI->lobbyPackagePopup->Init(shopData, *package);
        return shopUI->lobbyPackagePopup->UIOn();
    }
    shopUI->BuyItem(shopData, itemData, rarity, num, -1, Payment::NONE);
}
