#pragma once
#include "data/ItemData.h"

// A stackable item or currency: a row of the item table. Owned stacks are counted by uid.
class InvenItemData : public ItemData {
public:
    InvenItemData() = default;

    // A new record from a row: the row part only (no instance id, no relic flag).
    static InvenItemData CopyOf(const InvenItemData& data);
    // Copies the row part and leaves the instance id and the relic flag as they are.
    void SetData(const InvenItemData& data) { CopyRowPart(data); }
};
