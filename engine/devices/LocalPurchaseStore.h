#pragma once
#include "engine/devices/CallbackDelivery.h"
#include "engine/devices/PurchaseStore.h"
#include "engine/devices/ReceiptVerifier.h"

#include <map>
#include <mutex>
#include <vector>

namespace engine {

// A store that completes or cancels each purchase as a test says and issues receipts it can
// later verify. Products without a price of their own sell at `defaultPriceText`, so the shop
// works without a catalogue; clearing it makes unknown products unavailable.
class LocalPurchaseStore : public PurchaseStore, public ReceiptVerifier {
public:
    std::optional<std::string> PriceText(std::string_view productId) const override;
    void Purchase(std::string_view productId, std::function<void(const Result& result)> answer) override;
    std::optional<Receipt> VerifyReceipt(std::string_view receipt) const override;

    // The store's own list of products and the price texts it shows for them, as JSON:
    // {"products": [{"productId": "21", "price": "$0.99"}, ...]}. Entries join `prices`; a text
    // that is not such a list changes nothing and answers false.
    bool LoadProducts(std::string_view json);
    // The list kept in the resource tree.
    bool LoadProductsResource(std::string_view assetPath = "Store/products");

    std::map<std::string, std::string, std::less<>> prices;
    std::optional<std::string> defaultPriceText = "$0.99";
    bool completes = true;  // false: the player cancels
    CallbackDelivery delivery;

    std::vector<std::string> purchases;  // product ids asked for, in order

private:
    mutable std::mutex mutex;  // the receipts; the back end may check them from another thread
    std::map<std::string, Receipt, std::less<>> receipts;  // receipt text -> what it proves
    int nextTransaction = 1;
};

}  // namespace engine
