#include "online/LoginManager.h"

#include "backend/Client.h"
#include "data/EquipmentData.h"
#include "engine/Log.h"
#include "online/PurchaseChain.h"
#include "online/ZeroPriceGrant.h"
#include "profile/RetryRandomBoxData.h"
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

// Each request is a sign-in step; the record is the grant's own, never saved: a sign-in cut
// short finds the swords missing again and grants them anew.
void CountStep(const PurchaseChain::Record&, PurchaseChain::Step, std::function<void()> send) {
    LoginManager::SignInStepStarted();
    send();
}

void StartingItemsConfirmed(const PurchaseChain::Record& record, const backend::ConfirmPurchaseResult& confirm) {
    LoginManager::buyItemCount = static_cast<int>(confirm.items.size());
    LoginManager::buyItemNum = 0;
    if (confirm.items.empty()) GrantEnded();
    for (const backend::ItemInstance& instance : confirm.items) {
        const std::optional<int> taken = ZeroPriceGrant::TakeLine(record->itemsList, instance.itemId);
        const int rarity = taken.value_or(static_cast<int>(ItemData::Rarity::COMMON));
        if (taken) {
            if (auto item = ZeroPriceGrant::MakeEquipment(instance, rarity)) {
                LoginManager::equipDic.Set(instance.itemInstanceId, item);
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
        LoginManager::client->ExecuteCloudScript(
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
}

}  // namespace

void LoginManager::StartPurchase(std::vector<ConfirmPurchaseData> itemDataList) {
    if (client == nullptr) return;
    auto record = std::make_shared<RetryRandomBoxData>();
    record->playerId = accountId;
    record->itemsList = std::move(itemDataList);
    PurchaseChain::Start(client, record, CountStep, [record](const backend::StartPurchaseResult& start) {
        PurchaseChain::Pay(client, record, start, CountStep, [record](const backend::PayForPurchaseResult& pay) {
            PurchaseChain::Confirm(client, record, pay.orderId, CountStep,
                                   [record](const backend::ConfirmPurchaseResult& confirm) {
                                       StartingItemsConfirmed(record, confirm);
                                   }, Failed);
        }, Failed);
    }, Failed);
}
