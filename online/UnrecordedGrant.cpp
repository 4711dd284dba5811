/*
 * Takes a list of item lines through start, pay and confirm, each step launched from the success
 * callback of the one before, and then sends one cloud script call per confirmed item. A shared
 * Progress carries the lines, the caller's callbacks and the count of answers through these steps
 * and stays alive as long as a callback holds it. When one of the three steps fails, the error
 * goes to the log and neither onPiece nor done runs.
 */
#include "online/UnrecordedGrant.h"

#include "backend/Client.h"
#include "data/EquipmentData.h"
#include "engine/Log.h"
#include "online/LoginManager.h"
#include "online/PurchaseChain.h"
#include "online/ZeroPriceGrant.h"
#include "profile/RetryRandomBoxData.h"
#include "shop/ConfirmPurchaseData.h"

#include <memory>
#include <nlohmann/json.hpp>

namespace {

void Failed(const backend::ErrorReport& error) { engine::Log::Error(error.GenerateErrorReport()); }

struct Progress {
    std::vector<ConfirmPurchaseData> lines;
    int csType = 0;
    std::function<void(int)> onPiece;
    std::function<void()> done;
    int count = 0;
    int answered = 0;

    void Answered() {
        // The equality test lets done run once, at the last answer: with three items it runs at
        // the third, whether the calls succeeded or failed.
        if (++answered == count && done) done();
    }
};

void Confirmed(const std::shared_ptr<Progress>& progress, const backend::ConfirmPurchaseResult& confirm) {
    backend::Client* client = LoginManager::client;
    LoginManager::reloadInventory = true;
    LoginManager::inventoryRefresh = true;
    // Set before the first script call, since an answer compares itself against this number.
    progress->count = static_cast<int>(confirm.items.size());
    // With no items no script answer would ever come, so done has to run here.
    if (confirm.items.empty() && progress->done) progress->done();
    for (const backend::ItemInstance& instance : confirm.items) {
        // The rarity comes from the requested lines, and each match uses up one piece of its line.
        // An item with no line left counts as COMMON.
        const int rarity = ZeroPriceGrant::TakeLine(progress->lines, instance.itemId)
                               .value_or(static_cast<int>(ItemData::Rarity::COMMON));
        if (progress->onPiece) progress->onPiece(rarity);
        // An item without an equipment row is not added to the inventory, but its script call
        // still goes out and is counted.
        if (auto item = ZeroPriceGrant::MakeEquipment(instance, rarity)) LoginManager::AddEquipment(item);
        backend::ExecuteScriptRequest request;
        request.functionName = "itemCustomDataUpdate_type";
        // The ordered JSON type keeps the keys in the order written here. Level 1 and upgrade 0
        // match what MakeEquipment gives the new item.
        request.functionParameter = nlohmann::ordered_json{{"csType", progress->csType},
                                                           {"itemRarity", rarity},
                                                           {"itemLevel", 1},
                                                           {"itemUpgrade", 0},
                                                           {"ItemInstanceId", instance.itemInstanceId}}
                                        .dump();
        request.generatePlayStreamEvent = true;
        client->ExecuteCloudScript(
            request, [progress](const backend::ExecuteScriptResult&) { progress->Answered(); },
            [progress](const backend::ErrorReport& error) {
                Failed(error);
                // A failure counts as an answer too; otherwise a single lost record would keep
                // done from running.
                progress->Answered();
            });
    }
}

}  // namespace

void UnrecordedGrant::Start(std::vector<ConfirmPurchaseData> lines, ServerScriptManager::CSType csType,
                            std::function<void(int rarity)> onPiece, std::function<void()> done) {
    backend::Client* client = LoginManager::client;
    // Returns without running done, so callers must not rely on it when there is no client or
    // nothing to grant.
    if (client == nullptr || lines.empty()) return;
    auto progress = std::make_shared<Progress>();
    progress->lines = std::move(lines);
    progress->csType = static_cast<int>(csType);
    progress->onPiece = std::move(onPiece);
    progress->done = std::move(done);
    // The record lives in memory only: a grant cut short is not picked up again.
    auto record = std::make_shared<RetryRandomBoxData>();
    // The record is given the lines too, while progress keeps its own list for the matching after
    // the confirm.
    record->itemsList = progress->lines;
    // The callbacks hold progress and record by shared pointer, as Start has long returned when
    // they run. The later steps read LoginManager's client afresh instead of keeping the one
    // tested above.
    PurchaseChain::Start(
        client, record, PurchaseChain::SendAtOnce,
        [progress, record](const backend::StartPurchaseResult& start) {
            PurchaseChain::Pay(
                LoginManager::client, record, start, PurchaseChain::SendAtOnce,
                [progress, record](const backend::PayForPurchaseResult& pay) {
                    PurchaseChain::Confirm(
                        LoginManager::client, record, pay.orderId, PurchaseChain::SendAtOnce,
                        [progress](const backend::ConfirmPurchaseResult& confirm) { Confirmed(progress, confirm); },
                        Failed);
                },
                Failed);
        },
        Failed);
}
