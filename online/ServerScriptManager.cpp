/*
 * Sends item changes and purchase records to the back end as calls of named server scripts. The
 * calls gather their values as JSON and go through Execute, which finds the client and routes the
 * answer to a success or failure callback. Two jobs need more than one request: the season pass
 * record is repeated after each failure with growing waits, and the fuse-all upload cuts the
 * player's work lists into batches in a coroutine. That upload also changes the local items to
 * match the lists.
 */
#include "online/ServerScriptManager.h"

#include "backend/Client.h"
#include "data/EquipmentData.h"
#include "engine/Log.h"
#include "engine/SingleInstance.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <nlohmann/json.hpp>

#include <memory>

using nlohmann::json;

// Null until Awake has claimed it, so users must test it first.
ServerScriptManager* ServerScriptManager::instance = nullptr;

namespace {

int Int(ItemData::Rarity rarity) { return static_cast<int>(rarity); }

}  // namespace

void ServerScriptManager::Awake() {
    // When the claim fails, this object leaves its state alone.
    if (!engine::ClaimInstance(instance, this)) return;
    delayedFuseAllOn = false;
}

void ServerScriptManager::OnDestroy() { engine::ReleaseInstance(instance, this); }

// A client set on this object goes before the shared one of LoginManager. The result can still be
// null, which Execute handles.
backend::Client* ServerScriptManager::Client() const { return client != nullptr ? client : LoginManager::client; }

int ServerScriptManager::Jewel() { return LoginManager::player ? LoginManager::player->GetJewel() : 0; }

// The list is returned as text and put into the arguments as a string, so the script receives JSON
// inside JSON and has to parse it a second time. An empty list gives [].
std::string ServerScriptManager::ListText(const std::vector<UpdateItemData>& list) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& d : list) {
        array.push_back({{"ItemInstanceId", d.ItemInstanceId},
                                               {"itemRarity", d.itemRarity},
                                               {"itemLevel", d.itemLevel},
                                               {"itemUpgrade", d.itemUpgrade}});
    }
    return array.dump();
}

std::string ServerScriptManager::ListText(const std::vector<ReforgeAllData>& list) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& d : list) array.push_back({{"mainRarity", d.mainRarity}, {"mainItemInstanceId", d.mainItemInstanceId}});
    return array.dump();
}

std::string ServerScriptManager::ListText(const std::vector<ReomveAllData>& list) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& d : list) array.push_back({{"removeItemInstanceId", d.removeItemInstanceId}});
    return array.dump();
}

// The callers build ordered_json, but the parameter is plain json, which sorts its members by
// name. The order written in the calls therefore does not reach the request, and a script must
// read its arguments by name.
void ServerScriptManager::Execute(const std::string& functionName, const json& args, std::function<void()> onSuccess,
                                  std::function<void(const backend::ErrorReport&)> onError) {
    backend::Client* backendClient = Client();
    if (backendClient == nullptr) {
        engine::Log::Error("{}: no back end", functionName);
        // Runs before Execute returns, so a caller must have its own state ready for a failure
        // before it calls.
        if (onError) onError(backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "no back end"));
        return;
    }
    backend::ExecuteScriptRequest request;
    request.functionName = functionName;
    request.functionParameter = args.dump();
    request.generatePlayStreamEvent = true;
    backendClient->ExecuteCloudScript(
        request,
        [onSuccess = std::move(onSuccess)](const backend::ExecuteScriptResult&) {
            if (onSuccess) onSuccess();
        },
        std::move(onError));
}

// Logs the short message only, while OnErrorShared logs the full report.
void ServerScriptManager::OnServerError(const backend::ErrorReport& error) { engine::Log::Error(error.errorMessage); }

void ServerScriptManager::OnErrorShared(const backend::ErrorReport& error) {
    engine::Log::Error(error.GenerateErrorReport());
}

namespace {

// Failure order of most item calls: the caller's path first, then the report.
auto FailThenLog(std::function<void()> failAction) {
    // The report is logged even when the caller gave no failAction.
    return [failAction = std::move(failAction)](const backend::ErrorReport& error) {
        if (failAction) failAction();
        ServerScriptManager::OnErrorShared(error);
    };
}

// The flag is raised before successAction runs, so that action already finds it set.
auto SortThen(std::function<void()> successAction) {
    return [successAction = std::move(successAction)] {
        LoginManager::soltInventory = true;
        if (successAction) successAction();
    };
}

}  // namespace

// Differs from the other item calls in two ways: an error is logged before failAction runs, and a
// success does not raise soltInventory.
void ServerScriptManager::SaveEquipmentCustomData(CSType csType, const EquipmentData& item, Action successAction,
                                                  Action failAction) {
    const nlohmann::ordered_json args{{"jewel", Jewel()},
                                      {"csType", static_cast<int>(csType)},
                                      {"itemRarity", Int(item.GetRarity())},
                                      {"itemLevel", item.GetLevel()},
                                      {"itemUpgrade", item.GetUpgrade()},
                                      {"ItemInstanceId", item.GetInstanceId()}};
    Execute("itemCustomDataUpdate_type", args, std::move(successAction),
            [failAction = std::move(failAction)](const backend::ErrorReport& error) {
                OnServerError(error);
                if (failAction) failAction();
            });
}

// Sends the whole list in a single request, so it succeeds or fails through one callback.
void ServerScriptManager::UpdateItemsCustomData(CSType csType, const std::vector<UpdateItemData>& list,
                                                Action successAction, Action failAction) {
    const nlohmann::ordered_json args{
        {"jewel", Jewel()}, {"csType", static_cast<int>(csType)}, {"listData", ListText(list)}};
    Execute("itemListCustomDataUpdate_type", args, SortThen(std::move(successAction)),
            FailThenLog(std::move(failAction)));
}

void ServerScriptManager::ReforgeEquipment(const EquipmentData& mainItem, const EquipmentData& subItem1,
                                           const EquipmentData* subItem2, Action successAction, Action failAction) {
    (void)successAction;  // the fuse screen has applied the fuse already; a success asks nothing more
    // A fuse with one sub item sends an empty text for the second, so the member is present in
    // each request.
    const nlohmann::ordered_json args{{"mainRarity", Int(mainItem.GetRarity())},
                                      {"mainUpgrade", mainItem.GetUpgrade()},
                                      {"mainItemInstanceId", mainItem.GetInstanceId()},
                                      {"sub1ItemInstanceId", subItem1.GetInstanceId()},
                                      {"sub2ItemInstanceId", subItem2 != nullptr ? subItem2->GetInstanceId() : ""}};
    Execute("reforgeItem", args, {}, FailThenLog(std::move(failAction)));
}

void ServerScriptManager::ReforgeAllEquipment(const std::vector<const EquipmentData*>& fusedItems,
                                              const std::vector<const EquipmentData*>& consumedItems,
                                              Action successAction, Action failAction) {
    std::vector<ReforgeAllData> up;
    // The pointers are used without a null check. The rarity is read as it stands now, so an item
    // has to be raised before this call. Only ids and rarities are sent, and the items need not
    // outlive the call.
    for (const EquipmentData* item : fusedItems) up.push_back({Int(item->GetRarity()), item->GetInstanceId()});
    std::vector<ReomveAllData> remove;
    for (const EquipmentData* item : consumedItems) remove.push_back({item->GetInstanceId()});
    const nlohmann::ordered_json args{{"upData", ListText(up)}, {"removeData", ListText(remove)}};
    Execute("reforgeAllItem", args, SortThen(std::move(successAction)), FailThenLog(std::move(failAction)));
}

void ServerScriptManager::TransferEquipment(const EquipmentData& mainItem, const EquipmentData& targetItem,
                                            int mainUpgrade, int targetLevel, int targetUpgrade, Action successAction,
                                            Action failAction) {
    // The upgrade and level values come from the arguments and not from the items, which may hold
    // other values at this moment.
    const nlohmann::ordered_json args{{"mainItemInstanceId", mainItem.GetInstanceId()},
                                      {"targetItemInstanceId", targetItem.GetInstanceId()},
                                      {"mainUpgrade", mainUpgrade},
                                      {"targetLevel", targetLevel},
                                      {"targetUpgrade", targetUpgrade}};
    Execute("transferItem", args, SortThen(std::move(successAction)), FailThenLog(std::move(failAction)));
}

void ServerScriptManager::RemoveItems(const std::vector<const ItemData*>& skillBooks, Action successAction,
                                      Action failAction) {
    // The server gets instance ids and nothing else, so any kind of item can be passed, whatever
    // the parameter is called.
    std::vector<ReomveAllData> remove;
    for (const ItemData* book : skillBooks) remove.push_back({book->GetInstanceId()});
    const nlohmann::ordered_json args{{"removeData", ListText(remove)}};
    Execute("removeItems", args, SortThen(std::move(successAction)), FailThenLog(std::move(failAction)));
}

// A record for the log of the server side only: the caller gets no answer, and a failure is logged
// and not repeated.
void ServerScriptManager::RecordBuyJewel(int key, int beforeJewel, int afterJewel) {
    const nlohmann::ordered_json args{{"key", key}, {"beforeJewel", beforeJewel}, {"afterJewel", afterJewel}};
    Execute("recordBuyJewel", args, [] { engine::Log::Info("recordBuyJewel done"); }, OnErrorShared);
}

void ServerScriptManager::RecordGetTournamentReward(const std::string& rewardString) {
    Execute("recordGetTournamentReward", nlohmann::ordered_json{{"rewardString", rewardString}},
            [] { engine::Log::Info("recordGetTournamentReward done"); }, OnErrorShared);
}

void ServerScriptManager::RecordSeasonPassBuyResetUser(int buyPass) {
    if (instance == nullptr) {
        engine::Log::Warning("recordSeasonPassBuyResetUser: no gateway");
        return;
    }
    // A new record begins again with the first wait of one second. The backoff belongs to the
    // gateway and not to one record, so overlapping records share and lengthen the same waits.
    instance->seasonPassBackoff.Reset();
    instance->SendSeasonPassRecord(buyPass);
}

void ServerScriptManager::SendSeasonPassRecord(int buyPass) {
    // The answer may come after this object is gone, so the callback goes through the handle and
    // gives up when it is null.
    const engine::Handle<ServerScriptManager> self(this);
    Execute("recordSeasonPassBuyResetUser", nlohmann::ordered_json{{"buyPass", buyPass}}, {},
            [self, buyPass](const backend::ErrorReport& error) {
                engine::Log::Error("recordSeasonPassBuyResetUser: {}", error.errorMessage);
                ServerScriptManager* gateway = self.Get();
                if (gateway == nullptr) return;
                // Failures in a row wait 1, 2, 4, 8 and 16 seconds, then 30 each time, because
                // doubling 16 would pass the cap.
                const float wait = gateway->seasonPassBackoff.NextWait();
                gateway->StartCoroutine(gateway->RetrySeasonPassRecord(buyPass, wait));
            });
}

engine::Routine ServerScriptManager::RetrySeasonPassRecord(int buyPass, float wait) {
    // Real time is used so that a paused or slowed game does not hold the retry back.
    co_await engine::WaitForSecondsRealtime(wait);
    // A further failure schedules the next try from there; the number of tries has no limit.
    SendSeasonPassRecord(buyPass);
}

void ServerScriptManager::DelayedReforgeAllEquipment(int update) {
    (void)update;
    // One run at a time. A call during a run is ignored, and the flag falls again when the run
    // ends.
    if (delayedFuseAllOn) return;
    delayedFuseAllOn = true;
    StartCoroutine(AutoReforgeAll());
}

// Picks the next batch, at most kFuseAllBatch entries, and applies it to the local items on the
// way. Raised items go first and removals take the places left. The player's lists are not
// shortened here, so the two handled collections, which live as long as the run, remember what
// earlier cycles dealt with. Without them the same entries would come up again and the run would
// not reach the empty cycle that ends it.
ServerScriptManager::FuseAllCycle ServerScriptManager::NextFuseAllCycle(
    Player& player, std::map<std::string, int>& handledFused, std::set<std::string>& handledRemoved,
    const std::function<bool(const std::string&)>& removeFromScreen) {
    FuseAllCycle cycle;
    int count = 0;
    for (const auto& [id, entry] : player.fuseDataDic) {
        // Leaves before the entry is marked as handled, so it is still open for the next cycle.
        if (count >= kFuseAllBatch) break;
        std::shared_ptr<EquipmentData>* found = LoginManager::equipDic.Find(id);
        // An item the player does not hold takes no place in the batch and is not marked, so a
        // later cycle looks for it again.
        if (found == nullptr) continue;
        const auto sent = handledFused.find(id);
        // Compares rarities and not just ids: an entry handled at 3 is passed over, but if it has
        // risen to 4 since then, it is taken up again.
        if (sent != handledFused.end() && sent->second >= entry.rarity) continue;
        EquipmentData& item = **found;
        const bool behind = Int(item.GetRarity()) < entry.rarity;
        // Sent when the local item lags behind its entry, or when it is listed in nowFuseDataDic
        // although its rarity is already up to date.
        if (behind || player.nowFuseDataDic.ContainsKey(id)) {
            // An item raised further since its entry keeps its rarity and sub-steps.
            if (behind) {
                item.SetRarity(static_cast<ItemData::Rarity>(entry.rarity));
                item.SetUpgradeRarityByRarity();
                item.SetStat();
            }
            cycle.up.push_back({entry.rarity, id});
            ++count;
        }
        // Also marks entries that had nothing to send, so later cycles pass over them.
        handledFused[id] = entry.rarity;
    }
    for (const auto& [id, entry] : player.removeDataDic) {
        (void)entry;
        // The count goes on from the raised items: when they fill the batch, no removal goes out
        // in this cycle.
        if (count >= kFuseAllBatch) break;
        // Taken before the id is marked below. The screen is asked ahead of this flag, so it can
        // drop an item again in a later cycle, while the id is sent only once.
        const bool handled = handledRemoved.count(id) != 0;
        if (LoginManager::equipDic.ContainsKey(id) && !handled) {
            LoginManager::equipDic.Remove(id);
            cycle.remove.push_back({id});
            ++count;
        } else if (removeFromScreen && removeFromScreen(id) && !handled) {
            cycle.remove.push_back({id});
            ++count;
        }
        // An id found neither in equipDic nor on the screen is marked too and will not be sent in
        // this run.
        handledRemoved.insert(id);
    }
    return cycle;
}

// Sends batches until NextFuseAllCycle has no more, then waits for the open answers and reports
// once.
engine::Routine ServerScriptManager::AutoReforgeAll() {
    const engine::Handle<ServerScriptManager> self(this);
    // The screen hears once, after the last answer, whether every batch went up.
    const auto ended = [self](bool uploaded) {
        ServerScriptManager* gateway = self.Get();
        if (gateway == nullptr) return;
        // Cleared before the screen is told, so the screen can start a new run from its callback.
        gateway->delayedFuseAllOn = false;
        if (gateway->fuseAllScreen.onUploadEnded) gateway->fuseAllScreen.onUploadEnded(uploaded);
    };
    // Kept as a plain pointer across the waits below, so the player object must stay in place
    // until the last cycle is done.
    Player* player = LoginManager::player.get();
    if (player == nullptr || (player->fuseDataDic.Count() == 0 && player->removeDataDic.Count() == 0)) {
        // Empty lists, or no player, count as a successful upload, and the screen still gets its
        // answer.
        ended(true);
        co_return;
    }
    struct Answers {
        int waiting = 0;
        bool uploaded = true;
    };
    // Shared with the callbacks, because an answer may arrive after this coroutine has been
    // dropped.
    const auto answers = std::make_shared<Answers>();
    std::map<std::string, int> handledFused;
    std::set<std::string> handledRemoved;
    for (;;) {
        // The lists are read afresh in each cycle, so entries added during the run are still
        // picked up as long as cycles follow.
        const FuseAllCycle cycle =
            NextFuseAllCycle(*player, handledFused, handledRemoved, fuseAllScreen.removeFuseAllRemoveDic);
        if (!cycle.Empty()) {
            const nlohmann::ordered_json args{{"upData", ListText(cycle.up)}, {"removeData", ListText(cycle.remove)}};
            // Counted before Execute, which reports a missing back end before it returns; the
            // count thus never falls below zero.
            ++answers->waiting;
            Execute(
                "reforgeAllItem", args,
                [answers] {
                    LoginManager::soltInventory = true;
                    --answers->waiting;
                },
                [answers](const backend::ErrorReport& error) {
                    // The work lists keep the entries for the next sign-in.
                    OnErrorShared(error);
                    // One failed batch makes the whole run report false, but the batches after it
                    // are still sent.
                    answers->uploaded = false;
                    --answers->waiting;
                });
        }
        // Batches start 0.1 seconds apart without waiting for earlier answers, so several can be
        // under way together.
        co_await engine::WaitForSeconds(0.1f);
        if (cycle.Empty()) break;
    }
    while (answers->waiting > 0) co_await engine::WaitForSeconds(0.1f);
    // No request is open here, so no late answer can change the result any more.
    ended(answers->uploaded);
}
