#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The back end's side of a real-money purchase: whether the store issued a receipt, and for
// which product and transaction. Called from whichever thread the back end works on. Refusing a
// transaction that was already granted is the back end's part.
class ReceiptVerifier {
public:
    struct Receipt {
        std::string productId;
        std::string transactionId;
    };

    virtual ~ReceiptVerifier() = default;
    virtual std::optional<Receipt> VerifyReceipt(std::string_view receipt) const = 0;
};

}  // namespace engine
