/*
 * Plain data for one stage package, where SetListDic must run after the list strings are set,
 * because the parsed lists do not follow them.
 */
#pragma once
#include "shop/ConfirmPurchaseData.h"

#include <string>
#include <vector>

// A package offered for a stage.
class StagePackageData {
public:
    std::string uid;
    int shopUid = 0;
    int stageType = 0;
    int stage = 0;
    std::string name;
    std::string icon;
    std::string itemUidListString;
    std::vector<std::string> itemUidList;
    std::string equipmentUidListString;
    std::vector<ConfirmPurchaseData> itemUidListDic;
    std::vector<ConfirmPurchaseData> equipmentUidListDic;

    void SetListDic();
};
