/*
 * Parses a stage package's reward texts into entry lists, replacing earlier ones.
 */
#include "shop/StagePackageData.h"

void StagePackageData::SetListDic() {
    itemUidListDic = ConfirmPurchaseData::ParseItemPairs(itemUidListString);
    equipmentUidListDic = ConfirmPurchaseData::ParseEquipmentTriples(equipmentUidListString);
}
