/*
 * Prices products, answers purchases with a generated receipt or an error, and later recognises
 * those receipts by their exact text. Purchase asks PriceText whether the product is sold, and
 * files a receipt under the same mutex that VerifyReceipt takes. Prices read from JSON are merged
 * in only after the whole list has passed its checks.
 */
#include "engine/devices/LocalPurchaseStore.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <nlohmann/json.hpp>

namespace engine {

std::optional<std::string> LocalPurchaseStore::PriceText(std::string_view productId) const {
    const auto it = prices.find(productId);
    if (it != prices.end()) return it->second;
    return defaultPriceText;
}

bool LocalPurchaseStore::LoadProducts(std::string_view json) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so is refused below.
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    const auto list = doc.is_object() ? doc.find("products") : doc.end();
    if (list == doc.end() || !list->is_array()) return false;
    // Collected apart first, so a bad entry late in the list leaves the prices untouched; an id
    // listed twice keeps its last price.
    std::map<std::string, std::string, std::less<>> read;
    for (const auto& product : *list) {
        const auto id = product.is_object() ? product.find("productId") : product.end();
        const auto price = product.is_object() ? product.find("price") : product.end();
        if (id == product.end() || price == product.end() || !id->is_string() || !price->is_string()) return false;
        read[id->get<std::string>()] = price->get<std::string>();
    }
    for (auto& [id, price] : read) prices[id] = std::move(price);
    return true;
}

bool LocalPurchaseStore::LoadProductsResource(std::string_view assetPath) {
    const auto text = Resources::LoadText(assetPath);
    if (text && LoadProducts(*text)) return true;
    Log::Error("the store's product list {} did not read", assetPath);
    return false;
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
        // The lock ends with this branch, before delivery, so an answer that calls VerifyReceipt
        // at once does not wait on a mutex its own thread holds.
        const std::lock_guard lock(mutex);
        result.success = true;
        // The running number makes each receipt text distinct, even for repeated purchases of one
        // product.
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
