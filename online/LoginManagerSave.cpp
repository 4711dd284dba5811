// Saving the profile: the local save file, the server save with its change test, the coalescing
// save and the tournament record's own save.
#include "backend/Client.h"
#include "engine/Application.h"
#include "engine/Base64.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Platform.h"
#include "engine/Time.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"
#include "profile/SaveText.h"
#include "shop/SeasonPassData.h"

#include <nlohmann/json.hpp>

#include <tuple>

using engine::DateTime;

namespace {

constexpr std::size_t kMaxAccountIdLength = 64;

std::string ErrorText(const backend::ErrorReport& error) {
    std::string text = "Update Error : " + std::to_string(error.httpCode) + " " + error.errorName;
    for (const auto& [key, details] : error.errorDetails) {
        text += " " + key + ":";
        for (const auto& detail : details) text += " " + detail;
    }
    if (!error.errorMessage.empty()) text += " " + error.errorMessage;
    return text;
}

}  // namespace

void LoginManager::Actions::Add(const Action& onSuccess, const Action& onFail) {
    if (onSuccess) success.push_back(onSuccess);
    if (onFail) fail.push_back(onFail);
}

void LoginManager::Actions::Append(Actions other) {
    for (auto& action : other.success) success.push_back(std::move(action));
    for (auto& action : other.fail) fail.push_back(std::move(action));
}

void LoginManager::RunAll(const std::vector<Action>& actions) {
    for (const auto& action : actions) action();
}

// ---- The local file ----

bool LoginManager::IsSafeAccountId(const std::string& id) {
    if (id.empty() || id.size() > kMaxAccountIdLength) return false;
    for (const char c : id) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

std::optional<std::string> LoginManager::LocalSaveFileName(const std::string& id) {
    if (!IsSafeAccountId(id)) return std::nullopt;
    std::string name = "Data_" + id + ".bin";
    // The data folder's own check: the name must stay inside it.
    if (!engine::Files::PathOf(name)) return std::nullopt;
    return name;
}

std::optional<std::string> LoginManager::RetryFileName(const std::string& id) {
    if (!IsSafeAccountId(id)) return std::nullopt;
    std::string name = "Data/rrd" + id + ".json";
    if (!engine::Files::PathOf(name)) return std::nullopt;
    return name;
}

bool LoginManager::SavePlayerData_Local(DateTime saveTime) { return SaveLocal(saveTime, nullptr); }

bool LoginManager::SaveLocal(DateTime saveTime, const SaveCopies* built) {
    if (player == nullptr) return false;
    if (localSaveHolds > 0) {
        player->lastSaveTime = saveTime;
        heldLocalSave = saveTime;
        return true;
    }
    return WriteLocalSave(saveTime, built);
}

LoginManager::LocalSaveHold::LocalSaveHold(LoginManager* manager_) : manager(manager_) {
    if (manager_ != nullptr) ++manager_->localSaveHolds;
}

LoginManager::LocalSaveHold::~LocalSaveHold() {
    LoginManager* held = manager.Get();
    if (held == nullptr || --held->localSaveHolds > 0 || !held->heldLocalSave) return;
    const DateTime saveTime = *held->heldLocalSave;
    held->heldLocalSave.reset();
    held->SavePlayerData_Local(saveTime);
}

namespace {

// The count the last local write of this process took.
long long lastLocalSaveCount = 0;

}  // namespace

LoginManager::SaveCopies LoginManager::CurrentStrings() {
    SaveCopies strings;
    strings.playerData = player->GetPlayerDataNewString();
    strings.saveData1 = player->GetSaveData1NewString();
    strings.saveData2 = player->GetSaveData2NewString();
    strings.saveData3 = player->GetSaveData3NewString();
    strings.seasonPass = player->GetSeasonPassData().GetSeasonPassString();
    strings.equipmentSaveData = player->GetEquipmentSaveDataNewString();
    strings.retryRandomBoxData = player->GetRetryRandomBoxDataNewString();
    strings.tournamentTier = player->GetTournamentTierNewString();
    return strings;
}

bool LoginManager::WriteLocalSave(DateTime saveTime, const SaveCopies* built) {
    const auto name = LocalSaveFileName(accountId);
    if (!name) {
        engine::Log::Warning("local save skipped: the player id '{}' cannot name a file", accountId);
        return false;
    }
    player->lastSaveTime = saveTime;
    const auto strings = [](const SaveCopies& c) {
        return std::tie(c.playerData, c.saveData1, c.saveData2, c.saveData3, c.seasonPass, c.equipmentSaveData,
                        c.retryRandomBoxData, c.tournamentTier);
    };
    SaveCopies current = built != nullptr ? *built : CurrentStrings();
    current.set = local.set;
    // A write that changes nothing keeps the count it had, so the same profile writes the same file.
    if (lastLocalSaveCount == 0 || strings(local) != strings(current)) lastLocalSaveCount = ++saveCount;
    local = std::move(current);

    static constexpr const char* kMembers[] = {"data2", "data3", "data4", "data5", "data6", "data7", "data8", "data9"};
    const std::string* members[] = {&local.playerData,         &local.saveData1,          &local.saveData2,
                                    &local.saveData3,          &local.seasonPass,         &local.equipmentSaveData,
                                    &local.retryRandomBoxData, &local.tournamentTier};
    SaveText::ObjectText file;
    file.String("data1", SaveText::DateText(player->lastSaveTime));
    for (std::size_t i = 0; i < fileMembers.size(); ++i) {
        auto& [text, member] = fileMembers[i];
        if (member.empty() || text != *members[i]) {
            text = *members[i];
            member.clear();
            if (const std::string* quoted = player->QuotedSaveString(text)) {
                member = *quoted;
            } else {
                SaveText::AppendString(member, text);
            }
        }
        file.Raw(kMembers[i], member);
    }
    file.String("data10", std::to_string(lastLocalSaveCount));
    const std::string json = file.Close();
    const bool phoneForm = engine::Platform::Current() == engine::Platform::Kind::ANDROID;
    // Written to a temporary file and renamed, so a stop at any moment leaves a whole file.
    if (!engine::Files::WriteText(*name, phoneForm ? engine::Base64::Encode(json) : json)) {
        engine::Log::Error("local save failed: {}", *name);
        return false;
    }
    return true;
}

// ---- The full and the server save ----

void LoginManager::StopDelayedRoutine() {
    if (!delayedSaveRoutine.IsNone()) StopCoroutine(delayedSaveRoutine);
    delayedSaveRoutine = {};
}

void LoginManager::SavePlayerData(bool checkSkip, const Action& successAction, const Action& failAction, bool forced) {
    Actions actions;
    actions.Add(successAction, failAction);
    bool coalesced = false;
    if (!delayedSaveRoutine.IsNone()) {
        // The waiting coalesced save goes now, with this one, so none of its requests is lost.
        StopDelayedRoutine();
        actions.Append(std::move(pendingActions));
        pendingActions = {};
        coalesced = true;
        coalescedInFlight = true;
    }
    SaveBoth(Player::ServerTime(), !checkSkip, std::move(actions), forced, coalesced, false);
}

void LoginManager::SaveBoth(DateTime saveTime, bool checked, Actions actions, bool forced, bool coalesced,
                            bool localFirst) {
    // An unchecked save sends at once, before anything else runs: both parts take the same
    // strings, produced once. A checked one builds its key map from the profile as it stands when
    // the read answers.
    std::optional<SaveCopies> built;
    if (!checked && player != nullptr && client != nullptr && !multiLoginStopped) built = CurrentStrings();
    const SaveCopies* strings = built ? &*built : nullptr;
    if (localFirst) SaveLocal(saveTime, strings);
    SendSave(saveTime, checked, std::move(actions), forced, coalesced, strings);
    if (!localFirst) SaveLocal(saveTime, strings);
}

void LoginManager::SavePlayerData_Server(DateTime saveTime, bool checkSkip, const Action& successAction,
                                         const Action& failAction, bool forced) {
    Actions actions;
    actions.Add(successAction, failAction);
    SendSave(saveTime, !checkSkip, std::move(actions), forced, false);
}

void LoginManager::ShowMultiLoginNotice() {
    // One notice only; from here on nothing is written to the server.
    if (multiLoginStopped) return;
    multiLoginStopped = true;
    engine::Log::Error("message_multiLogin: another device signed in to this account");
    if (ServerScriptManager::instance != nullptr) {
        ServerScriptManager::instance->ShowMultiLoginPopup();
    } else if (engine::Application::Current() != nullptr) {
        engine::Application::Current()->Quit();
    }
}

void LoginManager::SendSave(DateTime saveTime, bool checked, Actions actions, bool forced, bool coalesced,
                            const SaveCopies* built) {
    if (multiLoginStopped) {
        // Another device holds the account now: the app is stopping and writes nothing more.
        if (coalesced) FinishCoalesced();
        return;
    }
    if (player == nullptr || client == nullptr) {
        engine::Log::Error("save: no profile or no back end");
        RunAll(actions.fail);
        if (coalesced) FinishCoalesced();
        return;
    }
    if (!checked) {
        SendKeys(saveTime, false, std::move(actions), forced, coalesced, built);
        return;
    }
    auto shared = std::make_shared<Actions>(std::move(actions));
    client->GetUserData(
        {"PlayerData"},
        [this, saveTime, shared, forced, coalesced](const backend::UserDataResult& result) {
            if (player == nullptr) {
                // The profile was replaced by a new sign-in while the read was under way.
                RunAll(shared->fail);
                if (coalesced) FinishCoalesced();
                return;
            }
            const auto it = result.data.find("PlayerData");
            // A server copy without a readable login time cannot show a later device, nor one this
            // device wrote or read at its sign-in: a clock set back restamps the profile below the
            // stamp it sent itself.
            if (it != result.data.end() && !it->second.value.empty() &&
                !(server.set && it->second.value == server.playerData)) {
                try {
                    const auto data = SaveText::ParseObject(it->second.value);
                    if (SaveText::Filled(data, "lastLoginTime") &&
                        SaveText::Date(data.at("lastLoginTime")) > player->lastLoginTime) {
                        ShowMultiLoginNotice();
                        if (coalesced) FinishCoalesced();
                        return;
                    }
                } catch (const std::exception& e) {
                    engine::Log::Warning("server PlayerData unreadable in the device check: {}", e.what());
                }
            }
            SendKeys(saveTime, true, std::move(*shared), forced, coalesced);
        },
        [this, shared, coalesced](const backend::ErrorReport& error) {
            engine::Log::Error("Got error retrieving user data: {}", error.GenerateErrorReport());
            RunAll(shared->fail);
            if (coalesced) FinishCoalesced();
        });
}

void LoginManager::SendKeys(DateTime saveTime, bool checked, Actions actions, bool forced, bool coalesced,
                            const SaveCopies* built) {
    if (multiLoginStopped) {
        if (coalesced) FinishCoalesced();
        return;
    }
    std::optional<SaveCopies> produced;
    if (built == nullptr) built = &produced.emplace(CurrentStrings());
    const SaveCopies& current = *built;

    // Every key whose text differs from what the server holds; the server copies change only
    // once the write has succeeded, so a failed key goes again with the next save. An unchecked
    // save leaves out the profile strings the server does not hold yet and the equipment work
    // lists while the sign-in found none; a checked save sends them.
    std::map<std::string, std::string> keys;
    auto add = [&](const char* key, const std::string& text, const std::string& serverCopy, bool tested) {
        if (forced || (tested && serverCopy != text)) keys[key] = text;
    };
    auto profileString = [&](const std::string& serverCopy) { return server.set && (checked || !serverCopy.empty()); };
    add("SeasonPass", current.seasonPass, server.seasonPass, true);
    add("PlayerData", current.playerData, server.playerData, profileString(server.playerData));
    add("SaveData1", current.saveData1, server.saveData1, profileString(server.saveData1));
    add("SaveData2", current.saveData2, server.saveData2, profileString(server.saveData2));
    add("SaveData3", current.saveData3, server.saveData3, profileString(server.saveData3));
    add("EquipmentSaveData", current.equipmentSaveData, server.equipmentSaveData,
        inUse.set && (checked || !inUse.equipmentSaveData.empty()));
    add("RetryRandomBoxData", current.retryRandomBoxData, server.retryRandomBoxData, inUse.set);

    if (keys.empty()) {
        // Nothing to send counts as a success, answered on the next frame as the back end would.
        auto success = std::make_shared<std::vector<Action>>(std::move(actions.success));
        engine::MainThreadQueue::Main().Post([success] { RunAll(*success); });
        if (coalesced) FinishCoalesced();
        return;
    }
    player->lastSaveTime = saveTime;
    keys["LastSaveTime"] = SaveText::DateText(saveTime);
    // Only the full save counts: with every changed string sent, the server then holds the whole
    // profile of that moment.
    keys["SaveCount"] = std::to_string(++saveCount);
    backend::UpdateUserDataRequest request;
    request.data = keys;
    auto shared = std::make_shared<Actions>(std::move(actions));
    client->UpdateUserData(
        request,
        [this, keys, shared, coalesced](const backend::UserDataResult&) {
            for (const auto& [key, text] : keys) {
                if (key == "SeasonPass") server.seasonPass = text;
                else if (key == "PlayerData") server.playerData = text;
                else if (key == "SaveData1") server.saveData1 = text;
                else if (key == "SaveData2") server.saveData2 = text;
                else if (key == "SaveData3") server.saveData3 = text;
                else if (key == "EquipmentSaveData") server.equipmentSaveData = text;
                else if (key == "RetryRandomBoxData") server.retryRandomBoxData = text;
            }
            RunAll(shared->success);
            lastSaveTime = engine::Time::fixedTime();
            if (coalesced) FinishCoalesced();
        },
        [this, shared, coalesced](const backend::ErrorReport& error) {
            engine::Log::Error("{}", ErrorText(error));
            engine::Log::Error("Update Failed1");
            RunAll(shared->fail);
            if (coalesced) FinishCoalesced();
        });
}

// ---- The coalescing save ----

void LoginManager::DelayedSavePlayerDataCheck(bool checkSkip, const Action& successAction, const Action& failAction) {
    const float elapsed = engine::Time::fixedTime() - lastSaveTime;
    if (!coalescedInFlight && !delayedSaveOn && elapsed >= saveDelay) {
        // Nothing pending and the spacing has passed: the file, then the server save, now.
        delayedSaveOn = true;
        delayedSaveSkipOn = checkSkip;
        coalescedInFlight = true;
        pendingActions = {};
        Actions actions;
        actions.Add(successAction, failAction);
        SaveBoth(Player::ServerTime(), !checkSkip, std::move(actions), false, true, true);
        return;
    }
    SavePlayerData_Local(Player::ServerTime());
    if (coalescedInFlight) {
        QueueFollowUp(checkSkip, successAction, failAction);
        return;
    }
    if (delayedSaveOn) {
        pendingActions.Add(successAction, failAction);
        if (checkSkip && !delayedSaveSkipOn) {
            delayedSaveSkipOn = true;
            StopDelayedRoutine();
            StartDelayedSave(saveDelay - elapsed);
        }
        return;
    }
    delayedSaveOn = true;
    delayedSaveSkipOn = checkSkip;
    pendingActions = {};
    pendingActions.Add(successAction, failAction);
    StartDelayedSave(saveDelay - elapsed);
}

void LoginManager::QueueFollowUp(bool checkSkip, const Action& successAction, const Action& failAction) {
    // One follow-up save after the one in flight carries every request that came meanwhile; it is
    // checked when any of them is.
    if (!followUpPending) followUpSkip = true;
    followUpPending = true;
    followUpSkip = followUpSkip && checkSkip;
    followUpActions.Add(successAction, failAction);
}

void LoginManager::StartDelayedSave(float delay) { delayedSaveRoutine = StartCoroutine(DelayedSavePlayerData(delay)); }

engine::Routine LoginManager::DelayedSavePlayerData(float delay) {
    co_await engine::WaitForSeconds(delay);
    delayedSaveRoutine = {};
    coalescedInFlight = true;
    Actions actions = std::move(pendingActions);
    pendingActions = {};
    SaveBoth(Player::ServerTime(), !delayedSaveSkipOn, std::move(actions), false, true, true);
}

void LoginManager::FinishCoalesced() {
    coalescedInFlight = false;
    delayedSaveOn = false;
    if (!followUpPending) return;
    followUpPending = false;
    delayedSaveOn = true;
    delayedSaveSkipOn = followUpSkip;
    pendingActions = std::move(followUpActions);
    followUpActions = {};
    StartDelayedSave(saveDelay - (engine::Time::fixedTime() - lastSaveTime));
}

// ---- The tournament record ----

void LoginManager::SaveTornamentData_Server(DateTime saveTime, bool saveServer, bool saveLocal, bool delayed,
                                            bool checkSkip, const Action& successAction, const Action& failAction,
                                            bool forced) {
    if (player == nullptr || client == nullptr) {
        engine::Log::Error("tournament save: no profile or no back end");
        if (failAction) failAction();
        return;
    }
    auto send = [this, saveTime, saveServer, saveLocal, delayed, checkSkip, successAction, failAction, forced]() {
        if (multiLoginStopped) return;
        if (player->tournamentSeason > 0) player->tournamentSaveDate = saveTime;
        const std::string current = player->GetTournamentTierNewString();
        std::map<std::string, std::string> keys;
        if (forced || (inUse.set && server.tournamentTier != current)) keys["TournamentTier"] = current;
        if (keys.empty() && !checkSkip) {
            // Nothing to send counts as a success, answered on the next frame.
            if (successAction) engine::MainThreadQueue::Main().Post(successAction);
            return;
        }
        player->lastSaveTime = saveTime;
        keys["LastSaveTime"] = SaveText::DateText(saveTime);
        backend::UpdateUserDataRequest request;
        request.data = keys;
        client->UpdateUserData(
            request,
            [this, keys, successAction](const backend::UserDataResult&) {
                if (const auto it = keys.find("TournamentTier"); it != keys.end()) server.tournamentTier = it->second;
                if (successAction) successAction();
                lastSaveTime = engine::Time::fixedTime();
            },
            [failAction](const backend::ErrorReport& error) {
                engine::Log::Error("{}", ErrorText(error));
                engine::Log::Error("Update Failed1");
                if (failAction) failAction();
            });
        if (saveServer) {
            if (delayed) {
                if (coalescedInFlight) {
                    // The coalesced save in flight read the profile before this change.
                    QueueFollowUp(false, {}, {});
                } else if (!delayedSaveOn) {
                    delayedSaveOn = true;
                    delayedSaveSkipOn = false;
                    pendingActions = {};
                    StartDelayedSave(1.5f);
                }
            } else {
                SavePlayerData(true);
            }
        } else if (saveLocal) {
            SavePlayerData_Local(Player::ServerTime());
        }
    };
    if (checkSkip) {
        send();
        return;
    }
    client->GetUserData(
        {"TournamentTier"},
        [send](const backend::UserDataResult& result) {
            if (player == nullptr) return;
            DateTime serverDate = DateTime::MinValue();
            const auto it = result.data.find("TournamentTier");
            if (it != result.data.end() && !it->second.value.empty()) {
                const std::string first = it->second.value.substr(0, it->second.value.find('/'));
                if (!first.empty()) {
                    try {
                        serverDate = SaveText::ParseDate(first);
                    } catch (const std::exception& e) {
                        engine::Log::Warning("server tournament record unreadable: {}", e.what());
                    }
                }
            }
            // Another device saved a newer record: this one yields.
            if (serverDate > player->tournamentSaveDate) return;
            send();
        },
        [failAction](const backend::ErrorReport& error) {
            engine::Log::Error("Got error retrieving user data: {}", error.GenerateErrorReport());
            if (failAction) failAction();
        });
}
