/*
 * Builds and drives a strip that shows one stage package at a time out of a list. Create makes the
 * widgets, Init takes the offers, and the arrows move index and then call RefreshPackageData. That
 * looks up the shop row of the current offer and keeps a copy in shopData, which SetBonus and
 * BuyItem read, so a refresh has to come before them. Both arrows stop at the ends of the list,
 * which keeps index inside it.
 */
#include "shop/StagePackageProduct.h"

#include "client/SoundManager.h"
#include "data/DBManager.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "shop/ShopUI.h"

#include <fmt/format.h>

#include <climits>

StagePackageProduct* StagePackageProduct::Create(engine::GameObject* parent, ShopUI* shop) {
    engine::GameObject* root = engine::GameObject::Create("StagePackageProduct", parent);
    auto* strip = root->AddComponent<StagePackageProduct>();
    strip->shopUI = shop;
    strip->iconSprite = lobbyparts::Widget<engine::UISprite>(root, "Icon", {-500, 0, 0});
    strip->stageLabel = lobbyparts::Widget<engine::UILabel>(root, "StageLabel", {-500, 180, 0});
    strip->priceIconSprite = lobbyparts::Widget<engine::UISprite>(root, "PriceIcon", {440, -150, 0});
    strip->priceLabel = lobbyparts::Widget<engine::UILabel>(root, "PriceLabel", {500, -150, 0});
    // Four labels, 180 apart, at x = -200, -20, 160 and 340. RefreshPackageData fills as many as
    // exist here, so this count sets how many reward lines can show.
    for (int i = 0; i < 4; ++i) {
        strip->rewardItems.push_back(
            lobbyparts::Widget<engine::UILabel>(root, fmt::format("RewardItem{}", i), {-200.0f + 180.0f * static_cast<float>(i), 0, 0}));
    }
    strip->leftButton = lobbyparts::Button(root, "LeftButton", strip, &StagePackageProduct::LeftButtonClick, {-740, 0, 0})->gameObject();
    strip->rightButton = lobbyparts::Button(root, "RightButton", strip, &StagePackageProduct::RightButtonClick, {740, 0, 0})->gameObject();
    strip->buyButton = lobbyparts::Button(root, "BuyButton", strip, &StagePackageProduct::BuyItem, {500, -150, 0})->gameObject();
    strip->discountObj = lobbyparts::Child(root, "Discount", {-650, 180, 0});
    strip->discountLabel = lobbyparts::Widget<engine::UILabel>(strip->discountObj, "DiscountLabel");
    strip->discountTextLabel = lobbyparts::Widget<engine::UILabel>(strip->discountObj, "DiscountTextLabel", {0, -30, 0});
    strip->popularObj = lobbyparts::Child(root, "Popular", {-650, 220, 0});
    return strip;
}

void StagePackageProduct::Init(std::vector<StagePackageData> offers) {
    stagePackageList = std::move(offers);
    index = 0;
    engine::Show(leftButton, false);
    // Shown without a look at the count; for a single offer the refresh below hides it again.
    engine::Show(rightButton, true);
    RefreshPackageData();
}

void StagePackageProduct::RefreshPackageData() {
    // Also guards the indexing below, since index is 0 even for an empty list.
    if (stagePackageList.empty()) return;
    if (stagePackageList.size() == 1) {
        engine::Show(leftButton, false);
        engine::Show(rightButton, false);
    }
    const StagePackageData& offer = stagePackageList[static_cast<std::size_t>(index)];
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetShopData(offer.shopUid) : nullptr;
    if (row == nullptr) return;
    shopData = *row;
    price = row->GetPrice();
    if (iconSprite != nullptr) iconSprite->SetSpriteName(row->icon);
    engine::SetText(stageLabel, MultiString::Text("word_lobby_stage") + std::to_string(offer.stage));
    // Cash products show the store's price text without an icon. Other payments show the plain
    // number with an icon, the gem for JEWEL and gold for the rest.
    engine::SetText(priceLabel, row->payment == ShopData::Payment::CASH ? ShopUI::CashPriceText(*row) : std::to_string(price));
    engine::Show(priceIconSprite, row->payment != ShopData::Payment::CASH);
    if (priceIconSprite != nullptr && row->payment != ShopData::Payment::CASH) {
        priceIconSprite->SetSpriteName(row->payment == ShopData::Payment::JEWEL ? "shop_icon_gem" : "top_status_icon_gold");
    }
    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        // An offer with two lines fills two labels and hides the other two; lines past the last
        // label are not shown. Uid 12 with num 3 reads "12 x3".
        const bool shown = i < offer.itemUidListDic.size();
        engine::Show(rewardItems[i], shown);
        if (shown) {
            const ConfirmPurchaseData& line = offer.itemUidListDic[i];
            rewardItems[i]->SetText(fmt::format("{} x{}", line.uid, line.num));
        }
    }
    // Comes after shopData is replaced, because the badges are worked out from it.
    SetBonus();
}

void StagePackageProduct::SetBonus() {
    engine::Show(popularObj, shopData.hit == 1);
    if (shopData.category == ShopData::Category::PACKAGE) {
        // Only PACKAGE rows use additional as a percentage, and 0 or less hides the badge.
        discount = shopData.additional;
        engine::SetText(discountLabel, fmt::format("{}%", discount));
        engine::SetText(discountTextLabel, MultiString::Text("word_efficiency"));
        engine::Show(discountObj, discount > 0);
    } else {
        engine::Show(discountObj, false);
    }
}

void StagePackageProduct::LeftButtonClick() {
    if (index <= 0) return;
    // Tested before index moves: leaving the last offer brings the right arrow back. With two
    // offers, a click at index 1 shows the right arrow, goes to 0 and hides the left one.
    if (index == static_cast<int>(stagePackageList.size()) - 1) engine::Show(rightButton, true);
    --index;
    if (index == 0) engine::Show(leftButton, false);
    RefreshPackageData();
}

void StagePackageProduct::RightButtonClick() {
    // The mirror of the left arrow; on the last offer the click does nothing.
    if (index + 1 >= static_cast<int>(stagePackageList.size())) return;
    if (index == 0) engine::Show(leftButton, true);
    ++index;
    if (index == static_cast<int>(stagePackageList.size()) - 1) engine::Show(rightButton, false);
    RefreshPackageData();
}

void StagePackageProduct::BuyItem() {
    // Played before the checks, so the click is heard even when no purchase follows.
    if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, 1);
    if (stagePackageList.empty() || shopUI == nullptr) return;
    const StagePackageData& offer = stagePackageList[static_cast<std::size_t>(index)];
    const Player* player = LoginManager::player.get();
    const int* bought = player != nullptr ? player->buyStagePackageDic.Find(offer.stage) : nullptr;
    // Purchases are recorded by stage number, not by package uid; a stage marked 1 ends the click
    // without a message.
    if (bought != nullptr && *bought == 1) return;
    bool makesEquipment = false;
    for (const ConfirmPurchaseData& line : offer.itemUidListDic) {
        const auto row = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(line.uid) : nullptr;
        // Random boxes are treated like equipment here, so either kind in the offer brings on the
        // inventory check below.
        if (row != nullptr && (row->GetItemType() == ItemData::ItemType::EQUIPMENT || row->GetItemType() == ItemData::ItemType::RANDOMBOX)) {
            makesEquipment = true;
        }
    }
    // With a limit of 100, holding 100 already stops the purchase and shows the popup. Offers with
    // neither kind skip the check, and INT_MAX is the fallback handed over for the setting.
    if (makesEquipment && static_cast<int>(LoginManager::equipDic.Count()) >= LobbyUI::SettingInt("inventory_equipment_max", INT_MAX)) {
        shopUI->ShowTextPopup("message_equipment_full");
        return;
    }
    shopUI->BuyItem(shopData, nullptr, 0, 1, -1, ShopData::Payment::NONE);
}
