/*
 * Rebuilds both parsed content lists from their raw strings, replacing earlier contents.
 */
#include "shop/PackageData.h"

void PackageData::SetListDic() {
    itemUidListDic = ConfirmPurchaseData::ParseItemPairs(itemUidListString);
    equipmentUidListDic = ConfirmPurchaseData::ParseEquipmentTriples(equipmentUidListString);
}
