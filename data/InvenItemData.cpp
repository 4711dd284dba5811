/*
 * Makes a separate item record by filling a default one.
 */
#include "data/InvenItemData.h"

InvenItemData InvenItemData::CopyOf(const InvenItemData& data) {
    InvenItemData item;
    item.SetData(data);
    return item;
}
