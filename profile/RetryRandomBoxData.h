#pragma once
#include "shop/ConfirmPurchaseData.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace backend {
struct StartPurchaseRequest;
struct StartPurchaseResult;
}

// An item grant under way: what is still to be made, the back end's order and the last step that
// went through, so that a grant cut short is resumed at the next sign-in.
struct RetryRandomBoxData {
    std::string playerId;
    std::vector<ConfirmPurchaseData> itemsList;
    std::string orderId;
    std::string ProviderName;
    int payment = 0;
    int price = 0;
    bool startPurchaseCheck = false;
    bool payForPurchaseCheck = false;
    bool confirmPurchaseCheck = false;

    // Held for the steps of one grant only; never saved.
    std::shared_ptr<const backend::StartPurchaseRequest> itemPurchaseRequests;
    int csType = 0;
    std::shared_ptr<const backend::StartPurchaseResult> startResult;

    // Some line still has items to make. A record whose lines were all counted down (or repaired
    // to zero) holds nothing that another grant could lose.
    bool HasItemsToMake() const {
        return std::any_of(itemsList.begin(), itemsList.end(), [](const ConfirmPurchaseData& l) { return l.num > 0; });
    }
};
