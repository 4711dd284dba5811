#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The platform's real-money store. A completed purchase comes with a receipt, which the game
// hands to the back end; the back end checks it with the store (ReceiptVerifier).
class PurchaseStore {
public:
    struct Result {
        bool success = false;
        std::string productId;
        std::string receipt;        // empty unless success
        std::string transactionId;  // empty unless success
        std::string error;          // "UserCancelled", "ProductUnavailable", ...; empty on success
    };

    virtual ~PurchaseStore() = default;
    // The price as the store shows it ("$0.99"); nothing while the store does not know the product.
    virtual std::optional<std::string> PriceText(std::string_view productId) const = 0;
    // Answers later, once.
    virtual void Purchase(std::string_view productId, std::function<void(const Result& result)> answer) = 0;
};

}  // namespace engine
