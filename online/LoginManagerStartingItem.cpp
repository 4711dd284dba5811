#include "online/LoginManager.h"

#include "backend/Client.h"
#include "data/EquipmentData.h"
#include "engine/Log.h"
#include "online/ZeroPriceGrant.h"
#include "shop/ConfirmPurchaseData.h"

#include <nlohmann/json.hpp>

namespace {

// A step that failed stops the grant; the sign-in cannot go on without the items, so it offers
// the retry path instead of waiting.
void Failed(const backend::ErrorReport& error) {
    LoginManager::OnServerError(error);
    LoginManager::SignInStepDone();
    LoginManager::ShowSignInFailure();
}

// A copy runs, so that the follow-up may replace or clear the hook while it runs.
void GrantEnded() {
    const auto done = LoginManager::onStartingItemsGranted;
    if (done) done();
}

void ItemDataAnswered() {
    if (++LoginManager::buyItemNum == LoginManager::buyItemCount) GrantEnded();
}

}  // namespace

void LoginManager::StartPurchase(std::vector<ConfirmPurchaseData> itemDataList) {
    if (client == nullptr) return;
    auto lines = std::make_shared<std::vector<ConfirmPurchaseData>>(std::move(itemDataList));
    SignInStepStarted();
    client->StartPurchase(
        ZeroPriceGrant::StartRequest(*lines),
        [lines](const backend::StartPurchaseResult& start) {
            SignInStepStarted();
            client->PayForPurchase(
                {start.orderId, ZeroPriceGrant::kCurrency, ZeroPriceGrant::PickProvider(start)},
                [lines](const backend::PayForPurchaseResult& pay) {
                    SignInStepStarted();
                    client->ConfirmPurchase(
                        pay.orderId,
                        [lines](const backend::ConfirmPurchaseResult& confirm) {
                            buyItemCount = static_cast<int>(confirm.items.size());
                            buyItemNum = 0;
                            if (confirm.items.empty()) GrantEnded();
                            for (const backend::ItemInstance& instance : confirm.items) {
                                const std::optional<int> taken = ZeroPriceGrant::TakeLine(*lines, instance.itemId);
                                const int rarity = taken.value_or(static_cast<int>(ItemData::Rarity::COMMON));
                                if (taken) {
                                    if (auto item = ZeroPriceGrant::MakeEquipment(instance, rarity)) {
                                        equipDic.Set(instance.itemInstanceId, item);
                                    }
                                }
                                backend::ExecuteScriptRequest request;
                                request.functionName = "itemCustomDataUpdate";
                                request.functionParameter = nlohmann::ordered_json{{"itemRarity", rarity},
                                                                                   {"itemLevel", 1},
                                                                                   {"itemUpgrade", 0},
                                                                                   {"ItemInstanceId", instance.itemInstanceId}}
                                                                .dump();
                                request.generatePlayStreamEvent = true;
                                client->ExecuteCloudScript(
                                    request,
                                    [](const backend::ExecuteScriptResult&) {
                                        engine::Log::Info("starting item data saved");
                                        ItemDataAnswered();
                                    },
                                    [](const backend::ErrorReport& error) {
                                        engine::Log::Error(error.GenerateErrorReport());
                                        ItemDataAnswered();
                                    });
                            }
                        },
                        Failed);
                },
                Failed);
        },
        Failed);
}
