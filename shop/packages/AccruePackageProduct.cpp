/*
 * Builds and fills one product cell of the accrued package screen. Create attaches the component
 * and records its owner, Bind finds or makes the child widgets once, and Init copies a shop row
 * into data and draws the cell from it. SetRemain, MakesEquipment and CheckRemoveAds read that
 * copy together with the live player record, so they describe the product only after Init. A buy
 * tap passes the equipment room check in BuyButtonClick, then ForcedBuy hands the row to the
 * owning screen; the cell itself changes no purchase count.
 */
#include "shop/packages/AccruePackageProduct.h"

#include "data/DBManager.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "shop/PackageData.h"
#include "shop/ShopUI.h"
#include "shop/packages/AccruePackageProductItem.h"
#include "shop/packages/AccruePackageUI.h"
#include "shop/passes/PassParts.h"

#include <fmt/format.h>

#include <climits>

namespace {

// Null without a database as well as for a row with no package, so callers test the result only
// once.
std::shared_ptr<PackageData> PackageOf(const ShopData& row) {
    return DBManager::instance != nullptr ? DBManager::instance->GetPackageData(row.itemId) : nullptr;
}

// With no player loaded the badge is the same as for a player who still sees ads.
const char* AdBadge() {
    const Player* player = LoginManager::player.get();
    return player != nullptr && player->removeAdsOn ? "pack_ad" : "pack_ad_02";
}

}  // namespace

// Bind does not read accruePackageUI, so it does not matter if it runs through Awake before the
// owner is set here.
AccruePackageProduct* AccruePackageProduct::Create(engine::GameObject* parent, AccruePackageUI* owner) {
    engine::GameObject* object = engine::GameObject::Create("AccruePackageProduct", parent);
    object->transform().SetLocalScale(engine::Vector3::One());
    auto* cell = object->AddComponent<AccruePackageProduct>();
    cell->accruePackageUI = owner;
    return cell;
}

void AccruePackageProduct::Bind() {
    // Awake and Init both come here. Without the guard a second pass would push the same slots
    // into itemObjs again.
    if (bound) return;
    bound = true;
    engine::GameObject* root = gameObject();
    using lobbyparts::Child;
    using lobbyparts::Widget;
    nameLabel = Widget<engine::UILabel>(root, "Name", {0, 150, 0});
    badgeObj = Child(root, "Badge", {-150, 150, 0});
    badgePercentLabel = Widget<engine::UILabel>(badgeObj, "Percent");
    badgeTextLabel = Widget<engine::UILabel>(badgeObj, "Text", {0, -30, 0});
    for (int i = 0; i < kSlots; ++i) {
        engine::GameObject* slot = Child(root, fmt::format("Item{}", i));
        auto* item = engine::TakeOrAdd<AccruePackageProductItem>(slot);
        // The slot forwards its taps and holds through this pointer; while it is null the slot
        // ignores both.
        item->accruePackageProduct = this;
        itemObjs.push_back(item);
    }
    buyButton = passparts::Tappable(root, "BuyButton", this, &AccruePackageProduct::BuyButtonClick, {0, -140, 0});
    priceLabel = Widget<engine::UILabel>(buyButton, "Price");
    adBadgeSprite = Widget<engine::UISprite>(buyButton, "AdBadge", {-70, 0, 0});
    soldOutObj = Child(root, "SoldOut");
    nameInfoObj = Child(root, "NameInfo");
    nameInfoLabel = Widget<engine::UILabel>(nameInfoObj, "Label");
    nameInfoBG = Widget<engine::UISprite>(nameInfoObj, "BG");
    nameInfoObj->SetActive(false);
    redDotObj = Child(root, "RedDot", {170, 160, 0});
}

void AccruePackageProduct::Init(const ShopData& row) {
    Bind();
    // The copy must come before SetRemain, which reads uid, name, price and quantity from data.
    data = row;
    SetRemain();
    engine::Show(badgeObj, data.additional > 0);
    engine::SetText(badgePercentLabel, std::to_string(data.additional) + "%");
    engine::SetText(badgeTextLabel, MultiString::Text("word_efficiency"));
    // Price -1 marks a real-money product and -2 a rewarded-ad one. The screen's Init lets no
    // other price through, so there is no third case.
    if (data.GetPrice() == -1) {
        engine::Show(adBadgeSprite, false);
        engine::SetText(priceLabel, ShopUI::CashPriceText(data));
    } else if (data.GetPrice() == -2) {
        engine::Show(adBadgeSprite, true);
        adBadgeSprite->SetSpriteName(AdBadge());
        engine::SetText(priceLabel, "AD");
    }
    const auto package = PackageOf(data);
    const std::vector<ConfirmPurchaseData> none;
    // The shared pointer stays in a local while the slots are filled, so the package outlives the
    // loop. Without a package the empty list gives n = 0 and every slot is hidden.
    const std::vector<ConfirmPurchaseData>& lines = package != nullptr ? package->GetItemUidList() : none;
    const int n = static_cast<int>(lines.size());
    // Runs over all slots, not just the first n, so a cell filled again with a shorter package
    // hides its leftovers. With three lines, slot 0 goes to (0, 74), slots 1 and 2 to (-55, -35)
    // and (55, -35), and slot 3 is switched off.
    for (int i = 0; i < static_cast<int>(itemObjs.size()); ++i) {
        AccruePackageProductItem* slot = itemObjs[static_cast<std::size_t>(i)];
        engine::Vector3 at;
        if (SlotPlace(n, i, at)) slot->transform().SetLocalPosition(at);
        slot->gameObject()->SetActive(i < n);
        // Must stay ahead of the read below, since lines has no entry at i.
        if (i >= n) continue;
        const ConfirmPurchaseData& line = lines[static_cast<std::size_t>(i)];
        if (const auto item = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(line.uid) : nullptr) {
            slot->SetInvenItemData(item, line.num);
        }
    }
}

bool AccruePackageProduct::SlotPlace(int n, int i, engine::Vector3& at) {
    static const engine::Vector3 kOne[] = {{0, 16, 0}};
    static const engine::Vector3 kTwo[] = {{-55, 16, 0}, {55, 16, 0}};
    static const engine::Vector3 kThree[] = {{0, 74, 0}, {-55, -35, 0}, {55, -35, 0}};
    static const engine::Vector3 kFour[] = {{-55, 74, 0}, {55, 74, 0}, {-55, -35, 0}, {55, -35, 0}};
    static const engine::Vector3* kLayouts[] = {nullptr, kOne, kTwo, kThree, kFour};
    // Keeps the null entry for n = 0 and anything past kFour from being read, and leaves at
    // untouched on false. The caller must pass i of 0 or more. For n = 2, i = 1 the result is (55,
    // 16, 0).
    if (n < 1 || n > 4 || i >= n) return false;
    at = kLayouts[n][i];
    return true;
}

bool AccruePackageProduct::SetRemain() {
    const Player* player = LoginManager::player.get();
    // Counts are keyed by the uid as text; a product with no entry counts as not bought.
    const int* count = player != nullptr ? player->shopPackageBuyDic.Find(std::to_string(data.uid)) : nullptr;
    const int bought = count != nullptr ? *count : 0;
    const int quantity = data.GetQuantity();
    // With a quantity of 3 and one bought, the label ends in "(2 / 3)", the sold-out mark stays
    // off and the method returns false.
    engine::SetText(nameLabel, fmt::format("{} ({} / {})", MultiString::Text(data.name), quantity - bought, quantity));
    engine::Show(soldOutObj, bought == quantity);
    engine::Show(redDotObj, data.GetPrice() == -2 && quantity - bought > 0);
    return bought == 0;
}

bool AccruePackageProduct::MakesEquipment() const {
    const auto package = PackageOf(data);
    if (package == nullptr || DBManager::instance == nullptr) return false;
    for (const ConfirmPurchaseData& line : package->GetItemUidList()) {
        const auto row = DBManager::instance->GetInvenItemData(line.uid);
        // An item the database does not know counts as NONE and does not make the package an
        // equipment one.
        const auto type = row != nullptr ? row->GetItemType() : ItemData::ItemType::NONE;
        if (type == ItemData::ItemType::EQUIPMENT || type == ItemData::ItemType::RANDOMBOX) return true;
    }
    return false;
}

void AccruePackageProduct::BuyButtonClick() {
    // Reached from the buy button and from a tap on an item slot. A full inventory stops only
    // products that can add equipment; owning exactly the maximum already counts as full.
    if (MakesEquipment() &&
        static_cast<int>(LoginManager::equipDic.Count()) >= LobbyUI::SettingInt("inventory_equipment_max", INT_MAX)) {
        if (LobbyUI::instance != nullptr) {
            LobbyUI::instance->ShowTextPopup(MultiString::Text("message_equipment_full"), {0, 0, 0}, {0, 100, 0});
        }
        return;
    }
    ForcedBuy();
}

// Skips the equipment room check, but the screen's BuyPackage still refuses a product with no
// count left.
void AccruePackageProduct::ForcedBuy() {
    if (accruePackageUI != nullptr) accruePackageUI->BuyPackage(data);
}

void AccruePackageProduct::ShowItemInfo(const std::string& itemName, engine::Vector3 targetPosition) {
    passparts::ShowBubble(nameInfoObj, nameInfoLabel, nameInfoBG, itemName, targetPosition);
}

void AccruePackageProduct::CheckRemoveAds() {
    if (data.GetPrice() == -2 && adBadgeSprite != nullptr) adBadgeSprite->SetSpriteName(AdBadge());
}

// Lasts until the next SetRemain, which works the dot out again from the price and the count left.
void AccruePackageProduct::SetRedDot(bool on) { engine::Show(redDotObj, on); }
