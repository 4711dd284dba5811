#include "engine/devices/LocalPurchaseStore.h"

#include <nlohmann/json.hpp>

namespace engine {

std::optional<std::string> LocalPurchaseStore::PriceText(std::string_view productId) const {
    const auto it = prices.find(productId);
    if (it != prices.end()) return it->second;
    return defaultPriceText;
}

void LocalPurchaseStore::Purchase(std::string_view productId, std::function<void(const Result& result)> answer) {
    purchases.emplace_back(productId);
    Result result;
    result.productId = std::string(productId);
    if (!PriceText(productId)) {
        result.error = "ProductUnavailable";
    } else if (!completes) {
        result.error = "UserCancelled";
    } else {
        const std::lock_guard lock(mutex);
        result.success = true;
        result.transactionId = "local-" + std::to_string(nextTransaction++);
        result.receipt = nlohmann::json{{"Store", "LocalStore"},
                                        {"ProductId", result.productId},
                                        {"TransactionId", result.transactionId}}
                             .dump();
        receipts.emplace(result.receipt, Receipt{result.productId, result.transactionId});
    }
    delivery.Deliver([answer = std::move(answer), result = std::move(result)] {
        if (answer) answer(result);
    });
}

std::optional<ReceiptVerifier::Receipt> LocalPurchaseStore::VerifyReceipt(std::string_view receipt) const {
    const std::lock_guard lock(mutex);
    const auto it = receipts.find(receipt);
    if (it == receipts.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
