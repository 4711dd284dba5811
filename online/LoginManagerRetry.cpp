// Resuming interrupted item grants: the account's local record file, the profile's record, and
// the resumable steps that keep that record ahead of every request.
#include "backend/Client.h"
#include "backend/Types.h"
#include "data/EquipmentData.h"
#include "data/DBManager.h"
#include "engine/Log.h"
#include "equipment/InventoryUI.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "online/PurchaseChain.h"
#include "online/RetryRecordFile.h"
#include "online/ZeroPriceGrant.h"
#include "profile/Player.h"

#include <utility>

namespace {

using CSType = ServerScriptManager::CSType;
using Record = RetryRandomBoxData;
using ItemRecords = std::vector<ServerScriptManager::UpdateItemData>;

void ShowBlock(bool on) {
    if (LobbyUI::instance != nullptr) LobbyUI::instance->blockObj = on;
}

// Does nothing unless both the lobby and the inventory screen exist, so a grant may finish before
// either is built.
void RebuildInventoryLists() {
    if (LobbyUI::instance != nullptr && InventoryUI::instance != nullptr) InventoryUI::instance->DelayedInitList();
}

bool Pending(const std::shared_ptr<Record>& record) { return record != nullptr && record->HasItemsToMake(); }

// Returns null only without a player; an empty slot is filled with a new record first. Because
// record is a reference to the player's slot, the new object is the one a later profile save
// writes, and callers share it rather than a copy.
std::shared_ptr<Record> ProfileRecord() {
    if (LoginManager::player == nullptr) return nullptr;
    auto& record = LoginManager::player->retryRandomBoxData;
    if (record == nullptr) record = std::make_shared<Record>();
    return record;
}

// Clears the slot only while it still holds this very object. An answer that arrives late
// therefore cannot erase the record of a grant that has taken the slot since.
void DropProfileRecord(const std::shared_ptr<Record>& record) {
    if (LoginManager::player != nullptr && LoginManager::player->retryRandomBoxData == record) {
        LoginManager::player->retryRandomBoxData.reset();
    }
}

void DropLocalRecord() {
    // The reset comes before the save, because SaveRetryRandomBox_local writes whatever the player
    // holds at that moment; in the other order the finished record would be written back to the
    // file.
    if (LoginManager::player != nullptr) LoginManager::player->retryRandomBoxData_local.reset();
    LoginManager::SaveRetryRandomBox_local();
}

void LogReport(const backend::ErrorReport& error) { engine::Log::Error(error.GenerateErrorReport()); }

// A step failed: the record stays as saved for the next sign-in.
void Stopped(const backend::ErrorReport& error) {
    LogReport(error);
    ShowBlock(false);
    // Besides reporting the failure, this ends the turn, so grants queued behind the failed one
    // can run. The block is lifted first because the next grant may start inside this call and
    // raise it again.
    LoginManager::PurchaseEnded(false);
}

void SaveProfile() {
    // A checked save (checkSkip is false) with no callbacks: the server copy is read first to
    // detect a later sign-in elsewhere, and nothing here waits for the outcome.
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData(false, {}, {}, false);
}

void UploadItemData(CSType csType, const ItemRecords& list, ServerScriptManager::Action success,
                    ServerScriptManager::Action fail) {
    if (ServerScriptManager::instance == nullptr) {
        engine::Log::Error("item data of a resumed grant not sent: no server gateway");
        // The failure callback runs at once, before this call returns, so the caller's chain still
        // reaches its end without a gateway.
        if (fail) fail();
        return;
    }
    ServerScriptManager::instance->UpdateItemsCustomData(csType, list, std::move(success), std::move(fail));
}


// The profile's record confirmed by its resume.
void ProfileResumeConfirmed(const std::shared_ptr<Record>& record, const backend::ConfirmPurchaseResult& confirm) {
    LoginManager::reloadInventory = true;
    LoginManager::inventoryRefresh = true;
    ItemRecords list;
    // A confirmation that lists instances supplies the items directly. An empty one, such as when
    // the order was already confirmed before the interruption, leads to a repair of the recorded
    // lines whose items lack data.
    if (!confirm.items.empty()) {
        LoginManager::buyItemCount = static_cast<int>(confirm.items.size());
        list = ZeroPriceGrant::TakeInstances(record->itemsList, confirm.items);
        RebuildInventoryLists();
    } else {
        list = ZeroPriceGrant::RepairItemsWithoutData(record->itemsList);
    }
    if (list.empty()) {
        // An empty list means no item data has to be sent, so the record is finished here. In the
        // other branch it is not dropped at this point, because the upload has yet to be answered.
        DropProfileRecord(record);
        LoginManager::UpdateItemListSuccess();
    } else {
        LoginManager::CompleteRepairedItems(list);
        ZeroPriceGrant::TakePrice(record->payment, record->price);
        UploadItemData(CSType::retryRD1, list, &LoginManager::UpdateItemListSuccess, &LoginManager::UpdateItemListFail);
    }
    SaveProfile();
    ShowBlock(false);
    // Comes last because a waiting grant may start inside this call. Lifting the block afterwards
    // would uncover the lobby while that grant is running.
    LoginManager::RecordedGrantEnded();
}

// The local record confirmed by its resume; the profile's record follows once this one is done.
void LocalResumeConfirmed(const std::shared_ptr<Record>& local, const backend::ConfirmPurchaseResult& confirm) {
    LoginManager::reloadInventory = true;
    LoginManager::inventoryRefresh = true;
    ItemRecords list;
    if (!confirm.items.empty()) {
        LoginManager::buyItemCount = static_cast<int>(confirm.items.size());
        list = ZeroPriceGrant::TakeInstances(local->itemsList, confirm.items, RebuildInventoryLists);
    } else {
        list = ZeroPriceGrant::RepairItemsWithoutData(local->itemsList);
    }
    // Lifted before the record is finished, since UpdateItemListSuccess_local goes on to
    // RetryPurchase, which raises the block again for the profile's record.
    ShowBlock(false);
    if (list.empty()) {
        LoginManager::UpdateItemListSuccess_local();
        return;
    }
    ZeroPriceGrant::TakePrice(local->payment, local->price);
    // Success drops the local record and carries on with the profile's record in the same turn.
    // Failure has no such continuation, so its callback ends the turn itself.
    UploadItemData(CSType::retryRD2, list, &LoginManager::UpdateItemListSuccess_local, [] {
        LoginManager::UpdateItemListFail_local();
        // The local record stays for the next sign-in, which repairs the items left without data.
        LoginManager::RecordedGrantEnded();
    });
    SaveProfile();
}

// The local record's lines now live in the profile's record, which is saved: the file must not
// hand them out again at the next sign-in.
void TakeOverLocalRecord(const Record& record) {
    // Only a chain marked retryRD2 came from the local file. For other chains the local record is
    // a separate grant and must stay.
    if (record.csType != static_cast<int>(CSType::retryRD2)) return;
    if (LoginManager::player == nullptr || LoginManager::player->retryRandomBoxData_local == nullptr) return;
    DropLocalRecord();
}

// The recorded chain keeps its record on the server before each step, behind the lobby's block.
void KeepRecord(const std::shared_ptr<Record>& record, PurchaseChain::Step step, std::function<void()> send) {
    ShowBlock(true);
    // A record that only the local file holds stays there alone when its pay step cannot be
    // kept; the order started for it is left unpaid, so the next sign-in cannot make its items twice.
    const bool dropOnFailedSave = step == PurchaseChain::Step::PAY && record->csType == static_cast<int>(CSType::retryRD2);
    // Runs once the profile save has succeeded. The local file is dropped before the request goes
    // out, so from here on the grant exists in one place only, the profile's record.
    auto kept = [record, send = std::move(send)] {
        TakeOverLocalRecord(*record);
        send();
    };
    LoginManager::KeepGrantRecord(std::move(kept), [record, dropOnFailedSave] {
        // The slot is freed before PurchaseEnded, because that call can start the next grant,
        // which would otherwise find this abandoned record pending.
        if (dropOnFailedSave) DropProfileRecord(record);
        ShowBlock(false);
        LoginManager::PurchaseEnded(false);
    });
}

// Last step of a chain run through the profile's record. With no instances in the list, nothing is
// charged or uploaded, the record stays in its slot and the caller is told false.
void ResumableConfirmed(const std::shared_ptr<Record>& record, const backend::ConfirmPurchaseResult& confirm) {
    LoginManager::reloadInventory = true;
    LoginManager::inventoryRefresh = true;
    LoginManager::buyItemCount = static_cast<int>(confirm.items.size());
    const ItemRecords list = ZeroPriceGrant::TakeInstances(record->itemsList, confirm.items);
    RebuildInventoryLists();
    const bool made = !list.empty();
    if (made) {
        ZeroPriceGrant::TakePrice(record->payment, record->price);
        UploadItemData(static_cast<CSType>(record->csType), list, &LoginManager::UpdateItemListSuccess,
                       &LoginManager::UpdateItemListFail);
        // Dropped before the save, so that the profile text written to the server no longer
        // carries the finished grant.
        DropProfileRecord(record);
        SaveProfile();
    }
    ShowBlock(false);
    LoginManager::PurchaseEnded(made);
}

// Each answer of the recorded chain leads to the next step, which writes the record again.
PurchaseChain::Next<backend::StartPurchaseResult> StartAnswered(const std::shared_ptr<Record>& record) {
    // The record is captured by shared pointer, so it outlives the request even if the player or
    // its slot is replaced before the answer comes.
    return [record](const backend::StartPurchaseResult& start) {
        LoginManager::PayForPurchase(static_cast<CSType>(record->csType), start, record->itemsList, record->payment,
                                     record->price);
    };
}

PurchaseChain::Next<backend::PayForPurchaseResult> PayAnswered(const std::shared_ptr<Record>& record) {
    return [record](const backend::PayForPurchaseResult& pay) {
        LoginManager::ConfirmPurchase(static_cast<CSType>(record->csType), pay, record->itemsList, record->payment,
                                      record->price);
    };
}

PurchaseChain::Next<backend::ConfirmPurchaseResult> ConfirmAnswered(const std::shared_ptr<Record>& record) {
    return [record](const backend::ConfirmPurchaseResult& confirm) { ResumableConfirmed(record, confirm); };
}

}  // namespace

// ---- Running one recorded grant at a time ----

void LoginManager::RunRecordedGrant(std::function<void()> grant) {
    if (!grant) return;
    // Queued even when nothing is running, so there is a single path: the front entry is taken out
    // and run. While a grant holds the turn, the new one just waits for RecordedGrantEnded.
    waitingGrants.push_back(std::move(grant));
    if (recordedGrantRunning) return;
    auto next = std::move(waitingGrants.front());
    waitingGrants.pop_front();
    // Set before the call, because a grant can finish inside next(). Setting it afterwards would
    // leave the flag on with nothing running, and later grants would wait forever.
    recordedGrantRunning = true;
    next();
}

// Passes the turn on. Each grant must reach this once, directly or through PurchaseEnded: without
// it the queue stalls, and a second call would start another grant beside the one still running.
void LoginManager::RecordedGrantEnded() {
    recordedGrantRunning = false;
    if (waitingGrants.empty()) return;
    auto next = std::move(waitingGrants.front());
    waitingGrants.pop_front();
    recordedGrantRunning = true;
    next();
}

bool LoginManager::RecordPending() { return player != nullptr && Pending(player->retryRandomBoxData); }

// True while the pending record can still accept more lines: its order has not been started, it
// has no order id and its price is 0. Once an order exists, its contents are fixed by the request
// already sent.
bool LoginManager::RecordTakesLines() {
    if (!RecordPending()) return false;
    const Record& record = *player->retryRandomBoxData;
    return !record.startPurchaseCheck && record.orderId.empty() && record.price == 0;
}

// For work that is complete when granted returns: the turn ends right after the callback.
void LoginManager::AskGrant(std::function<void()> granted, std::function<void()> refused) {
    AskRecord(std::move(granted), std::move(refused), false);
}

// For work that starts a purchase chain: after granted has run the turn stays open, and the chain
// must close it through PurchaseEnded.
void LoginManager::AskPurchase(std::function<void()> granted, std::function<void()> refused) {
    AskRecord(std::move(granted), std::move(refused), true);
}

// Waits for a turn, finishes a record still pending, then answers with exactly one of the two
// callbacks. It is refused when the record is still pending after that one attempt.
void LoginManager::AskRecord(std::function<void()> granted, std::function<void()> refused, bool grantEndsTurn) {
    RunRecordedGrant([granted = std::move(granted), refused = std::move(refused), grantEndsTurn]() mutable {
        auto answer = [granted = std::move(granted), refused = std::move(refused), grantEndsTurn] {
            const bool pending = RecordPending();
            const auto& act = pending ? refused : granted;
            if (act) act();
            // The turn is left open only when granted really ran and promised to end it. A
            // refusal, a plain grant or a missing callback has nobody else to end it.
            if (pending || !grantEndsTurn || !granted) RecordedGrantEnded();
        };
        if (!RecordPending()) return answer();
        // The answer goes to the front so that it follows the resume directly. With B already
        // waiting, the queue becomes answer, B; when RetryPurchase ends its turn the answer runs
        // next and tests the record again before B can touch it.
        waitingGrants.push_front(std::move(answer));
        RetryPurchase();
    });
}

// ---- Sign-in check and the two resumes ----

bool LoginManager::CheckRetryRandomBox() {
    // ResumeRecords uses player without testing it, so this check has to come first.
    if (player == nullptr) return false;
    const bool unreadable = ResumeRecords();
    // Lines a saved grant held back go once the records are resumed, not only with the next grant.
    if (!player->heldGrantLines.empty() && ServerScriptManager::instance != nullptr) {
        ServerScriptManager::instance->StartPurchase({}, {});
    }
    return unreadable;
}

// Every path queues one resume, and the result is true only for an unreadable file. A usable local
// record goes first and leads on to the profile's record; otherwise the profile's record is
// resumed directly.
bool LoginManager::ResumeRecords() {
    const RetryRecordFile::Content file = RetryRecordFile::Read(accountId);
    switch (file.state) {
        case RetryRecordFile::State::UNREADABLE:
            // The file is left for a look; the profile's own record must not wait on it.
            RunRecordedGrant(&RetryPurchase);
            return true;
        case RetryRecordFile::State::MISSING:
            RunRecordedGrant(&RetryPurchase);
            return false;
        case RetryRecordFile::State::NOTHING:
            player->retryRandomBoxData_local.reset();
            RunRecordedGrant(&RetryPurchase);
            return false;
        case RetryRecordFile::State::RECORD:
            // A record written for a different account is not resumed. It leaves the switch and is
            // cleared below, the same as content that is not a record.
            if (file.record->playerId == accountId) {
                player->retryRandomBoxData_local = file.record;
                RunRecordedGrant(&RetryPurchase_local);
                return false;
            }
            break;
        case RetryRecordFile::State::NOT_RECORD: break;
    }
    player->retryRandomBoxData_local.reset();
    SaveRetryRandomBox_local();
    RunRecordedGrant(&RetryPurchase);
    return false;
}

// Continues the profile's record from the step it had reached. It must be called by the holder of
// the turn, and each path ends that turn, either here or in the answer to a request.
void LoginManager::RetryPurchase() {
    const std::shared_ptr<Record> record = player != nullptr ? player->retryRandomBoxData : nullptr;
    if (record == nullptr || record->itemsList.empty() || client == nullptr) {
        RecordedGrantEnded();
        return;
    }
    ShowBlock(true);
    // The furthest step is tested first. A record with both flags set has gone past payment, so it
    // goes to confirmation; testing startPurchaseCheck first would send the payment again.
    if (record->payForPurchaseCheck) {
        PurchaseChain::SendConfirm(
            client, record, [record](const backend::ConfirmPurchaseResult& confirm) { ProfileResumeConfirmed(record, confirm); },
            Stopped);
    } else if (record->startPurchaseCheck) {
        PurchaseChain::SendPay(
            client, record,
            [record](const backend::PayForPurchaseResult& pay) {
                ConfirmPurchase(CSType::retryRD1, pay, record->itemsList, record->payment, record->price);
            },
            [record](const backend::ErrorReport& error) {
                // The order may have been paid before the interruption: confirm it anyway.
                LogReport(error);
                // There is no pay answer to take the order id from, so the one stored in the
                // record is used.
                ConfirmPurchase(CSType::retryRD1, record->orderId, record->itemsList, record->payment, record->price);
            });
    } else {
        PurchaseChain::SendStart(
            client, record,
            [record](const backend::StartPurchaseResult& start) {
                PayForPurchase(CSType::retryRD1, start, record->itemsList, record->payment, record->price);
            },
            Stopped);
    }
}

// Resumes the local file's record and then, in the same turn, the profile's. Without a local
// record or a client it passes straight on to RetryPurchase.
void LoginManager::RetryPurchase_local() {
    const std::shared_ptr<Record> local = player != nullptr ? player->retryRandomBoxData_local : nullptr;
    if (local == nullptr || client == nullptr) {
        RetryPurchase();
        return;
    }
    // Confirmation is the last step and works on the local record alone, so it does not need the
    // profile's slot and can run even while another grant is pending there.
    if (local->payForPurchaseCheck) {
        ShowBlock(true);
        PurchaseChain::SendConfirm(
            client, local, [local](const backend::ConfirmPurchaseResult& confirm) { LocalResumeConfirmed(local, confirm); },
            [](const backend::ErrorReport& error) {
                // Kept with its file: the next sign-in confirms it again.
                LogReport(error);
                ShowBlock(false);
                RetryPurchase();
            });
        return;
    }
    // Its next steps keep their record in the profile, which holds one grant: a grant still
    // pending there is finished first, and while it cannot be, this one waits in its file.
    if (Pending(player->retryRandomBoxData)) {
        // Put at the front so it runs as soon as the profile's resume ends its turn. It tries only
        // once: if the profile's grant is still pending it gives up the turn, otherwise
        // RetryPurchase_local finds the slot free and goes on to pay or start.
        waitingGrants.push_front([] {
            if (player == nullptr || Pending(player->retryRandomBoxData)) {
                engine::Log::Warning("the local grant record waits for the next sign-in: the profile's grant is pending");
                RecordedGrantEnded();
                return;
            }
            RetryPurchase_local();
        });
        RetryPurchase();
        return;
    }
    // A failed start or pay request gives up the local record together with its file, then goes on
    // with the profile's record, which also takes care of ending the turn.
    auto dropAndResumeProfile = [](const backend::ErrorReport& error) {
        LogReport(error);
        ShowBlock(false);
        DropLocalRecord();
        RetryPurchase();
    };
    if (local->startPurchaseCheck) {
        ShowBlock(true);
        PurchaseChain::SendPay(
            client, local,
            [local](const backend::PayForPurchaseResult& pay) {
                // Copies the local lines into the profile's record under retryRD2. That mark makes
                // KeepRecord drop the local file once the profile has been saved.
                ConfirmPurchase(CSType::retryRD2, pay, local->itemsList, local->payment, local->price);
            },
            dropAndResumeProfile);
    } else {
        PurchaseChain::SendStart(
            client, local,
            [local](const backend::StartPurchaseResult& start) {
                PayForPurchase(CSType::retryRD2, start, local->itemsList, local->payment, local->price);
            },
            dropAndResumeProfile);
    }
}

// Passes a null record when there is no player or no local record, which is how DropLocalRecord
// clears the file's content.
bool LoginManager::SaveRetryRandomBox_local() {
    const Record* local = player != nullptr ? player->retryRandomBoxData_local.get() : nullptr;
    return RetryRecordFile::Write(accountId, local);
}

// Does not end the turn itself; RetryPurchase does, whether or not the profile has a record to
// resume.
void LoginManager::UpdateItemListSuccess_local() {
    DropLocalRecord();
    RetryPurchase();
}

// ---- Resumable steps ----

void LoginManager::KeepGrantRecord(std::function<void()> send, std::function<void()> notKept) {
    if (instance == nullptr) {
        engine::Log::Error("grant step not sent: no login manager to save its record");
        if (notKept) notKept();
        return;
    }
    // The first argument skips the read of the server copy, so the save goes out at once. The send
    // callback runs when the server has accepted the write, or on the next frame if no text had
    // changed.
    instance->SavePlayerData(true, std::move(send), [notKept = std::move(notKept)] {
        engine::Log::Error("grant record not saved; the grant waits for the next sign-in");
        if (notKept) notKept();
    });
}

void LoginManager::PurchaseEnded(bool confirmed) {
    // The callback is taken out before it is called, so it runs once and a purchase started later
    // can store its own without being overwritten. A resumed grant usually has none, and then only
    // the turn ends.
    const auto ended = std::exchange(onPurchaseEnded, nullptr);
    if (ended) ended(confirmed);
    RecordedGrantEnded();
}

// Begins a chain and must run inside a turn, as the granted callback of AskPurchase does. Answers
// lead from here through PayForPurchase and ConfirmPurchase to ResumableConfirmed. The callback is
// stored first so that the early exits report through it too.
void LoginManager::StartPurchase(CSType csType, std::vector<ConfirmPurchaseData> itemDataList, int payment, int price,
                                 std::function<void(bool confirmed)> ended) {
    onPurchaseEnded = std::move(ended);
    if (player == nullptr) return PurchaseEnded(false);
    // The slot holds one grant: a record still pending is finished (or refused) by AskGrant
    // before a new chain may start, never overwritten.
    if (RecordPending()) {
        engine::Log::Error("purchase not started: the profile's pending grant holds the record");
        return PurchaseEnded(false);
    }
    const auto record = ProfileRecord();
    record->playerId = accountId;
    record->itemsList = std::move(itemDataList);
    record->payment = payment;
    record->price = price;
    record->csType = static_cast<int>(csType);
    PurchaseChain::Start(client, record, KeepRecord, StartAnswered(record), Stopped);
}

// Sends the start request for the record as it stands, without handing over KeepRecord, so the
// record must already be saved when this is called.
void LoginManager::ActStartPurchase() {
    const auto record = ProfileRecord();
    if (record == nullptr) return PurchaseEnded(false);
    TakeOverLocalRecord(*record);
    PurchaseChain::SendStart(client, record, StartAnswered(record), Stopped);
}

// Rewrites the record for the pay step. The list is taken by value because callers pass the
// record's own itemsList; moving from a reference to it would assign the list to itself. For a
// local resume this is where the lines enter the profile's record.
void LoginManager::PayForPurchase(CSType csType, const backend::StartPurchaseResult& startResult,
                                  std::vector<ConfirmPurchaseData> itemDataList, int payment, int price) {
    const auto record = ProfileRecord();
    if (record == nullptr) return PurchaseEnded(false);
    record->csType = static_cast<int>(csType);
    record->itemsList = std::move(itemDataList);
    record->payment = payment;
    record->price = price;
    PurchaseChain::Pay(client, record, startResult, KeepRecord, PayAnswered(record), Stopped);
}

void LoginManager::ActPayForPurchase() {
    const auto record = ProfileRecord();
    if (record == nullptr) return PurchaseEnded(false);
    TakeOverLocalRecord(*record);
    PurchaseChain::SendPay(client, record, PayAnswered(record), Stopped);
}

void LoginManager::ConfirmPurchase(CSType csType, const backend::PayForPurchaseResult& payResult,
                                   std::vector<ConfirmPurchaseData> itemDataList, int payment, int price) {
    ConfirmPurchase(csType, payResult.orderId, std::move(itemDataList), payment, price);
}

// Takes a bare order id, so a resume whose pay request failed can still confirm. As in
// PayForPurchase, the by-value list allows the record's own lines to be passed in.
void LoginManager::ConfirmPurchase(CSType csType, const std::string& orderId,
                                   std::vector<ConfirmPurchaseData> itemDataList, int payment, int price) {
    const auto record = ProfileRecord();
    if (record == nullptr) return PurchaseEnded(false);
    record->itemsList = std::move(itemDataList);
    record->payment = payment;
    record->price = price;
    record->csType = static_cast<int>(csType);
    PurchaseChain::Confirm(client, record, orderId, KeepRecord, ConfirmAnswered(record), Stopped);
}

void LoginManager::ActConfirmPurchase() {
    const auto record = ProfileRecord();
    if (record == nullptr) return PurchaseEnded(false);
    TakeOverLocalRecord(*record);
    PurchaseChain::SendConfirm(client, record, ConfirmAnswered(record), Stopped);
}

// Items repaired from a confirmation without instances have their data now: they join the
// owned items.
void LoginManager::CompleteRepairedItems(const std::vector<ServerScriptManager::UpdateItemData>& list) {
    for (const auto& entry : list) {
        // An instance already owned is skipped, so passing the same list twice adds nothing and
        // keeps the existing item.
        if (equipDic.ContainsKey(entry.ItemInstanceId)) continue;
        const auto* lessData = lessDataEquipDic.Find(entry.ItemInstanceId);
        if (lessData == nullptr) continue;
        const auto row = DBManager::instance ? DBManager::instance->GetEquipmentData((*lessData)->uid) : nullptr;
        if (row == nullptr) {
            engine::Log::Error("repaired item {} has no equipment row", (*lessData)->uid);
            // The item stays in lessDataEquipDic, so it is not lost and the rest of the list is
            // still handled.
            continue;
        }
        auto item = std::make_shared<EquipmentData>();
        item->SetData(*row);
        item->SetInstanceId(entry.ItemInstanceId);
        item->SetRarity(static_cast<ItemData::Rarity>(entry.itemRarity));
        item->SetUpgrade(entry.itemUpgrade);
        item->SetUpgradeRarityByData();
        item->SetStat();
        item->SetLevel(entry.itemLevel);
        item->SetEquipmentType((*lessData)->equipmentType);
        equipDic.Set(entry.ItemInstanceId, std::move(item));
        // Removed only after the full item is stored, and after the last read through lessData,
        // which refers to this entry.
        lessDataEquipDic.Remove(entry.ItemInstanceId);
    }
}
