#pragma once
#include "online/ServerScriptManager.h"

#include <functional>
#include <vector>

class ConfirmPurchaseData;

// The zero-price grant of equipment as the patrol screens run it: the three purchase steps, then
// one item data record a piece under the change reason, with no retry record. A failed step is
// logged and ends the grant (its pieces are lost); a failed record is logged and counted as
// answered.
class UnrecordedGrant {
public:
    // `onPiece` runs with each confirmed piece's rarity before it becomes an owned item; `done` runs
    // once every record has been answered (at once when nothing was confirmed).
    static void Start(std::vector<ConfirmPurchaseData> lines, ServerScriptManager::CSType csType,
                      std::function<void(int rarity)> onPiece, std::function<void()> done);
};
