#pragma once
#include "data/DBManager.h"
#include "shop/PackageData.h"
#include "shop/ShopData.h"
#include "shop/ShopUI.h"

#include <memory>
#include <string>

// What the lobby's package popups read of their products: the shop row, its price text and the
// package row whose item lines it grants.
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

}  // namespace packageproducts
