/*
 * Keeps package contents as raw text and as parsed lines. SetListDic must run after both strings
 * are filled; until then the getters return empty lists, and a later string change needs another
 * call.
 */
#pragma once
#include "shop/ConfirmPurchaseData.h"

#include <string>
#include <vector>

// One package's contents: item lines and equipment lines.
class PackageData {
public:
    std::string uid;
    std::string name;
    std::string icon;
    std::string itemUidListString;
    std::vector<std::string> itemUidList;
    std::string equipmentUidListString;
    std::vector<ConfirmPurchaseData> itemUidListDic;
    std::vector<ConfirmPurchaseData> equipmentUidListDic;

    void SetListDic();
    const std::vector<ConfirmPurchaseData>& GetItemUidList() const { return itemUidListDic; }
    const std::vector<ConfirmPurchaseData>& GetEquipmentUidList() const { return equipmentUidListDic; }
};
