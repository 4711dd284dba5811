// The run's zero-price grant through the server gateway, with the profile's grant record kept up
// to date at every step.
#include "backend/Client.h"
#include "backend/Types.h"
#include "data/EquipmentData.h"
#include "engine/Log.h"
#include "equipment/SkillItemData.h"
#include "online/LoginManager.h"
#include "online/PurchaseChain.h"
#include "online/ServerScriptManager.h"
#include "online/ZeroPriceGrant.h"
#include "profile/Player.h"
#include "shop/ShopData.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace {

// A failed step stops the grant; the saved record holds the last step sent.
void Stopped(const backend::ErrorReport& error) {
    // A failure ends the grant through RecordedGrantEnded just as success does. The record itself
    // is left as it is, so the profile still knows which step was reached.
    engine::Log::Error(error.GenerateErrorReport());
    LoginManager::RecordedGrantEnded();
}

void SaveRecord() {
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData(false, {}, {}, false);
}

// No step goes out before the server holds its record; one that cannot be kept stops the grant.
void KeepRecord(const PurchaseChain::Record&, PurchaseChain::Step, std::function<void()> send) {
    // The record and step arguments go unnamed because BeginGrant has already put the same record
    // object in the player's retryRandomBoxData slot. The send action is handed on instead of
    // being called here, so keeping the record decides whether the step goes out.
    LoginManager::KeepGrantRecord(std::move(send), &LoginManager::RecordedGrantEnded);
}

// Kept as pending work until the back end holds the item's data, so that a failed upload is redone
// at the next sign-in instead of leaving the item without data.
void KeepPending(const std::string& id, int rarity) {
    // The entry is keyed by instance id and holds rarity, level 1 and upgrade 0, the same values
    // the upload sends. An item of rarity 2 is kept as {id, 2, 1, 0}.
    if (LoginManager::player != nullptr) LoginManager::player->upgradeDataDic.Set(id, {id, rarity, 1, 0});
}

void DropPending(const std::string& id) {
    // This runs from upload callbacks, by which time the profile may be gone, so the player is
    // looked up again.
    if (LoginManager::player != nullptr) LoginManager::player->upgradeDataDic.Remove(id);
}

void AddSkillBook(std::shared_ptr<SkillItemData> book) {
    if (book == nullptr) return;
    LoginManager::soltSkillInventory = true;
    // The id is copied out first because the book is moved into skillItemDic at the end, while the
    // callback still needs the key. The upload also reads the book, so it has to come before that
    // move.
    const std::string id = book->GetInstanceId();
    KeepPending(id, static_cast<int>(book->GetRarity()));
    LoginManager::SaveSkillBookCustomData(*book, [id] { DropPending(id); });
    LoginManager::skillItemDic.Set(id, std::move(book));
}

// A lobby grant's items: an instance its lines do not name is not the player's reward and is
// skipped; the new items' data goes up in one upload under the caller's reason, each item
// pending until that upload lands, and the save is the checked one.
void LobbyGrantConfirmed(RetryRandomBoxData& record, const backend::ConfirmPurchaseResult& confirm,
                         ServerScriptManager::CSType reason) {
    std::vector<ServerScriptManager::UpdateItemData> uploads;
    for (const backend::ItemInstance& item : confirm.items) {
        // TakeLine works on the record's own list, not a copy, and answers the rarity for the
        // item, or nothing when no line matches.
        const std::optional<int> taken = ZeroPriceGrant::TakeLine(record.itemsList, item.itemId);
        if (!taken) continue;
        // Skill books send their data one by one inside AddSkillBook, so they skip the equipment
        // counters and never enter the shared upload.
        if (ZeroPriceGrant::IsSkillBookClass(item.itemClass)) {
            AddSkillBook(ZeroPriceGrant::MakeSkillBook(item, *taken));
            continue;
        }
        ZeroPriceGrant::RaiseRarityCounters(*taken);
        LoginManager::AddEquipment(ZeroPriceGrant::MakeEquipment(item, *taken));
        KeepPending(item.itemInstanceId, *taken);
        uploads.push_back({item.itemInstanceId, *taken, 1, 0});
    }
    // A grant of skill books alone leaves the list empty and sends no shared request. The callback
    // holds its own copy of the list because the local one ends with this method. The failure
    // action is empty, which leaves the items pending.
    if (!uploads.empty() && ServerScriptManager::instance != nullptr) {
        ServerScriptManager::instance->UpdateItemsCustomData(
            reason, uploads,
            [uploads] {
                for (const auto& item : uploads) DropPending(item.ItemInstanceId);
            },
            {});
    }
    // The save comes after the loop so that it takes in the new items together with their pending
    // entries.
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData();
    LoginManager::RecordedGrantEnded();
}

}  // namespace

ServerScriptManager::Action ServerScriptManager::GrantLater(std::vector<ConfirmPurchaseData> lines, bool resumeTried,
                                                           std::optional<CSType> lobbyReason) {
    // The action owns its lines and moves them out when run, so it is good for one run; a second
    // would pass an emptied list. The gateway is looked up at that moment, since it may be gone by
    // then.
    return [lines = std::move(lines), resumeTried, lobbyReason]() mutable {
        if (instance == nullptr) return LoginManager::RecordedGrantEnded();
        instance->BeginGrant(std::move(lines), resumeTried, lobbyReason);
    };
}

void ServerScriptManager::StartPurchase(std::vector<ConfirmPurchaseData> itemDataList, Action nextAction,
                                        std::optional<CSType> lobbyReason) {
    (void)nextAction;
    // False marks a first try, which still allows one attempt at finishing an older record before
    // this grant goes on.
    LoginManager::RunRecordedGrant(GrantLater(std::move(itemDataList), false, lobbyReason));
}

void ServerScriptManager::BeginGrant(std::vector<ConfirmPurchaseData> itemDataList, bool resumeTried,
                                     std::optional<CSType> lobbyReason) {
    backend::Client* backendClient = Client();
    if (backendClient == nullptr || LoginManager::player == nullptr) {
        engine::Log::Error("item grant not started: no back end or no profile");
        LoginManager::RecordedGrantEnded();
        return;
    }
    // Both are references into the profile, so assigning to the slot or emptying the held lines
    // changes what the next save writes.
    auto& slot = LoginManager::player->retryRandomBoxData;
    auto& held = LoginManager::player->heldGrantLines;
    // Held lines count as work too: a call with an empty list still starts a grant when earlier
    // lines are waiting.
    if (itemDataList.empty() && held.empty()) return LoginManager::RecordedGrantEnded();
    // What came with these items is already paid, so the grant is never refused: it joins a
    // record with no order yet, else waits until the record's own grant is finished.
    if (LoginManager::RecordPending() && !LoginManager::RecordTakesLines()) {
        // The older record has had its retry and still blocks. The lines move to the profile's
        // held list instead of queueing again, which would loop for as long as that record cannot
        // finish.
        if (resumeTried) {
            engine::Log::Warning("item grant waits: the profile's pending grant could not be finished");
            // Saved with the record, so that an app closed before the record is finished loses nothing.
            for (const ConfirmPurchaseData& line : itemDataList) ZeroPriceGrant::AddLine(held, line);
            if (!itemDataList.empty()) SaveRecord();
            LoginManager::RecordedGrantEnded();
            return;
        }
        // Queued at the front so that it runs ahead of other waiting grants, and with resumeTried
        // set so that this branch is taken once. It has to be queued before the retry, which could
        // end at once and look for the next grant.
        LoginManager::waitingGrants.push_front(GrantLater(std::move(itemDataList), true, lobbyReason));
        LoginManager::RetryPurchase();
        return;
    }
    // The exchange empties the held list while taking its lines, so they are not granted a second
    // time. With one line held and two new ones, all three go through AddLine or the exchange into
    // a single grant.
    std::vector<ConfirmPurchaseData> lines = std::exchange(held, {});
    for (const ConfirmPurchaseData& line : itemDataList) ZeroPriceGrant::AddLine(lines, line);
    std::shared_ptr<RetryRandomBoxData> record = slot;
    if (LoginManager::RecordPending()) {
        // The pending record has no order yet, so the lines are added to its list and its payment
        // and price stay untouched.
        for (const ConfirmPurchaseData& line : lines) ZeroPriceGrant::AddLine(record->itemsList, line);
    } else {
        if (record == nullptr) record = std::make_shared<RetryRandomBoxData>();
        slot = record;
        // An existing record object is reused, but its old list is replaced, not extended.
        record->itemsList = std::move(lines);
        record->payment = static_cast<int>(ShopData::Payment::FREE);
        record->price = 0;
    }
    // Set in both cases, so a record that was joined also carries the account signed in now.
    record->playerId = LoginManager::accountId;
    PurchaseChain::Start(
        backendClient, record, KeepRecord,
        [record, lobbyReason](const backend::StartPurchaseResult& start) {
            // The captured shared pointer keeps the record alive between server answers, even if
            // the profile's slot changes. The gateway is read again because it may be gone when
            // the answer comes.
            if (instance == nullptr) return LoginManager::RecordedGrantEnded();
            instance->PayForPurchase(start, record, lobbyReason);
        },
        Stopped);
}

void ServerScriptManager::PayForPurchase(const backend::StartPurchaseResult& startResult,
                                         std::shared_ptr<RetryRandomBoxData> record, std::optional<CSType> lobbyReason) {
    backend::Client* backendClient = Client();
    if (backendClient == nullptr) return LoginManager::RecordedGrantEnded();
    PurchaseChain::Pay(
        backendClient, record, startResult, KeepRecord,
        [record, lobbyReason](const backend::PayForPurchaseResult& pay) {
            if (instance == nullptr) return LoginManager::RecordedGrantEnded();
            instance->ConfirmPurchase(pay, record, lobbyReason);
        },
        Stopped);
}

void ServerScriptManager::ConfirmPurchase(const backend::PayForPurchaseResult& payResult,
                                          std::shared_ptr<RetryRandomBoxData> record, std::optional<CSType> lobbyReason) {
    backend::Client* backendClient = Client();
    if (backendClient == nullptr) return LoginManager::RecordedGrantEnded();
    PurchaseChain::Confirm(
        backendClient, record, payResult.orderId, KeepRecord,
        [record, lobbyReason](const backend::ConfirmPurchaseResult& confirm) {
            // Both refresh flags are raised before the lobby branch, so either way of finishing
            // the grant sets them.
            LoginManager::reloadInventory = true;
            LoginManager::inventoryRefresh = true;
            if (lobbyReason) return LobbyGrantConfirmed(*record, confirm, *lobbyReason);
            for (const backend::ItemInstance& item : confirm.items) {
                const std::optional<int> taken = ZeroPriceGrant::TakeLine(record->itemsList, item.itemId);
                // Outside the lobby, an item without a line still has its data sent, as COMMON,
                // level 1, upgrade 0, but it raises no counter and is not added to the equipment.
                // A skill book without a line is passed over entirely.
                const int rarity = taken.value_or(static_cast<int>(ItemData::Rarity::COMMON));
                if (ZeroPriceGrant::IsSkillBookClass(item.itemClass)) {
                    if (taken) AddSkillBook(ZeroPriceGrant::MakeSkillBook(item, rarity));
                    continue;
                }
                if (taken) {
                    ZeroPriceGrant::RaiseRarityCounters(rarity);
                    LoginManager::AddEquipment(ZeroPriceGrant::MakeEquipment(item, rarity));
                }
                const nlohmann::ordered_json args{{"itemRarity", rarity},
                                                  {"itemLevel", 1},
                                                  {"itemUpgrade", 0},
                                                  {"ItemInstanceId", item.itemInstanceId}};
                const std::string id = item.itemInstanceId;
                // Marked pending before the request goes out, so its callback has an entry to
                // remove. Without a gateway no request is sent and the entry stays.
                KeepPending(id, rarity);
                if (instance != nullptr) instance->Execute("itemCustomDataUpdate", args, [id] { DropPending(id); }, OnErrorShared);
            }
            if (LoginManager::instance != nullptr && LoginManager::player != nullptr) {
                LoginManager::instance->SavePlayerData_Local(Player::ServerTime());
            }
            LoginManager::RecordedGrantEnded();
        },
        Stopped);
}

void ServerScriptManager::SaveNewItemData(const std::string& instanceId, int rarity, Action successAction,
                                          Action failAction) {
    const nlohmann::ordered_json args{
        {"itemRarity", rarity}, {"itemLevel", 1}, {"itemUpgrade", 0}, {"ItemInstanceId", instanceId}};
    // The pending entry comes before the request, as in the grant. Only the success callback
    // removes it; a failure is logged and leaves it.
    KeepPending(instanceId, rarity);
    Execute(
        "itemCustomDataUpdate", args,
        [instanceId, successAction = std::move(successAction)] {
            // The entry is dropped before the caller's action runs, so that action sees the
            // profile without it. Either action may be empty.
            DropPending(instanceId);
            if (successAction) successAction();
        },
        [failAction = std::move(failAction)](const backend::ErrorReport& error) {
            engine::Log::Error(error.GenerateErrorReport());
            if (failAction) failAction();
        });
}
