#pragma once
#include "data/DBManager.h"
#include "lobby/LobbyUI.h"
#include "shop/PackageData.h"
#include "shop/ShopData.h"
#include "shop/ShopUI.h"

#include <functional>
#include <memory>
#include <string>

// What the lobby's package popups read of their products (the shop row, its price text, the
// package row whose item lines it grants) and how they buy them.
namespace packageproducts {

inline std::shared_ptr<const ShopData> Row(int shopUid) {
    return DBManager::instance != nullptr ? DBManager::instance->GetShopData(shopUid) : nullptr;
}

inline std::string PriceText(int shopUid) {
    const auto row = Row(shopUid);
    return row != nullptr ? ShopUI::CashPriceText(*row) : "-";
}

inline std::shared_ptr<const PackageData> Package(const std::string& uid) {
    return DBManager::instance != nullptr ? DBManager::instance->GetPackageData(uid) : nullptr;
}

// The count of a package's item line, 0 when the package or the line is missing.
inline int LineCount(const std::string& package, std::size_t line) {
    const auto row = Package(package);
    return row != nullptr && line < row->GetItemUidList().size() ? row->GetItemUidList()[line].num : 0;
}

// Buys a real-money product through the shop's store purchase; `bought` runs once it is verified.
// A product whose grant makes equipment asks for the grant record before the store opens.
inline void Buy(LobbyUI* lobby, int shopUid, std::function<void()> bought, bool makesEquipment = false) {
    const auto row = Row(shopUid);
    if (row == nullptr || lobby == nullptr || lobby->shopUI == nullptr) return;
    if (makesEquipment) return lobby->shopUI->BuyCashGrant(*row, std::move(bought));
    lobby->shopUI->BuyCash(*row, std::move(bought));
}

}  // namespace packageproducts
