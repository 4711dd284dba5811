// Loading the profile at sign-in: the local save file, the server copy, the merge and the
// applying of one source.
#include "backend/Client.h"
#include "backend/Types.h"
#include "data/Cell.h"
#include "engine/Base64.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/SettingsStore.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"
#include "profile/SaveText.h"
#include "shop/SeasonPassData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <optional>

using engine::DateTime;

namespace {

struct TournamentChoice {
    DateTime date;
    int season = 0;
    std::string scores;
};

std::optional<long long> SaveCountOf(const std::string& text) {
    long long count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || count < 0) return std::nullopt;
    return count;
}

int SeasonField(const std::vector<std::string>& fields) {
    if (fields.size() < 2 || fields[1].empty()) return 0;
    return Cell::ParseInt(fields[1]);
}

}  // namespace

std::optional<LoginManager::SaveData> LoginManager::ReadLocalSaveFile() const {
    const auto name = LocalSaveFileName(accountId);
    if (!name || !engine::Files::Exists(*name)) return std::nullopt;
    const auto raw = engine::Files::ReadText(*name);
    if (!raw) return std::nullopt;
    std::string json = *raw;
    if (engine::Platform::Current() == engine::Platform::Kind::ANDROID) {
        const auto decoded = engine::Base64::Decode(*raw);
        if (!decoded) {
            engine::Log::Error("local save file {} is not Base64 text", *name);
            return std::nullopt;
        }
        json = *decoded;
    }
    try {
        const auto file = SaveText::ParseObject(json);
        const char* required[] = {"data1", "data2", "data3", "data4", "data5", "data6", "data7"};
        for (const char* key : required) {
            if (!file.contains(key)) throw std::invalid_argument(std::string("no member ") + key);
        }
        auto text = [&](const char* key) {
            return file.contains(key) && !file.at(key).is_null() ? SaveText::Text(file.at(key)) : std::string();
        };
        SaveData data{text("data1"), text("data2"), text("data3"), text("data4"), text("data5"),
                      text("data6"), text("data7"), std::string(), std::string(), std::string()};
        // Files of older versions end after the equipment work lists or the grant record.
        if (file.size() > 7) data.data8 = text("data8");
        if (file.size() > 8) data.data9 = text("data9");
        if (file.contains("data10")) data.data10 = text("data10");
        SaveText::ParseDate(data.data1);
        return data;
    } catch (const std::exception& e) {
        engine::Log::Error("local save file {} is unreadable: {}", *name, e.what());
        return std::nullopt;
    }
}

void LoginManager::SetLocalString(const SaveData& file) {
    local.playerData = file.data2;
    local.saveData1 = file.data3;
    local.saveData2 = file.data4;
    local.saveData3 = file.data5;
    local.seasonPass = file.data6;
    local.equipmentSaveData = file.data7;
    local.retryRandomBoxData = file.data8;
    local.tournamentTier = file.data9;
}

void LoginManager::SetServerString(const std::map<std::string, std::string>& userData) {
    auto value = [&](const char* key) {
        const auto it = userData.find(key);
        return it == userData.end() ? std::string() : it->second;
    };
    server.seasonPass = value("SeasonPass");
    server.playerData = value("PlayerData");
    server.saveData1 = value("SaveData1");
    server.saveData2 = value("SaveData2");
    server.saveData3 = value("SaveData3");
    server.tournamentTier = value("TournamentTier");
    server.equipmentSaveData = value("EquipmentSaveData");
    server.retryRandomBoxData = value("RetryRandomBoxData");
    server.set = true;
}

void LoginManager::SetServerData() { ApplySource(server, true); }

void LoginManager::SetLocalData() { ApplySource(local, false); }

void LoginManager::ApplySource(const SaveCopies& source, bool fromServer) {
    Player& p = *player;
    auto seasonPass = [&] {
        p.GetSeasonPassData().Init(source.seasonPass);
        inUse.seasonPass = source.seasonPass.empty() ? p.GetSeasonPassData().GetSeasonPassString() : source.seasonPass;
    };
    auto playerData = [&] {
        if (!source.playerData.empty()) {
            inUse.playerData = p.playerDataString = source.playerData;
            p.SetPlayerData();
            p.SetLevelStat();
        } else {
            p.InitPlayerData();
            p.SetLevelStat();
            inUse.playerData = p.GetPlayerDataNewString();
        }
    };
    auto saveData = [&](const std::string& text, std::string& inUseCopy, std::string& profileCopy,
                        void (Player::*read)(), void (Player::*init)(), std::string (Player::*write)()) {
        if (!text.empty()) {
            inUseCopy = profileCopy = text;
            (p.*read)();
        } else {
            (p.*init)();
            inUseCopy = (p.*write)();
        }
    };
    auto rest = [&] {
        saveData(source.saveData1, inUse.saveData1, p.saveData1JsonString, &Player::SetSaveData1, &Player::InitSaveData1,
                 &Player::GetSaveData1NewString);
        saveData(source.saveData2, inUse.saveData2, p.saveData2JsonString, &Player::SetSaveData2, &Player::InitSaveData2,
                 &Player::GetSaveData2NewString);
        saveData(source.saveData3, inUse.saveData3, p.saveData3JsonString, &Player::SetSaveData3, &Player::InitSaveData3,
                 &Player::GetSaveData3NewString);
    };
    auto tail = [&] {
        inUse.equipmentSaveData = source.equipmentSaveData;
        if (!source.equipmentSaveData.empty()) {
            p.equipmentSaveDataJsonString = source.equipmentSaveData;
            p.SetEquipmentSaveData();
        }
        inUse.retryRandomBoxData = source.retryRandomBoxData;
        if (!source.retryRandomBoxData.empty()) {
            p.retryRandomBoxDataJsonString = source.retryRandomBoxData;
            p.SetRetryRandomBoxData();
        }
    };
    if (fromServer) {
        seasonPass();
        playerData();
        rest();
    } else {
        playerData();
        rest();
        seasonPass();
    }
    tail();
    inUse.set = true;
}

bool LoginManager::LoadPlayerData(const std::map<std::string, std::string>& userData, bool reload) {
    const std::string id = player == nullptr ? std::string() : player->id;
    const std::string linked = player == nullptr ? std::string() : player->linkedAccountId;
    const auto displayName = player == nullptr ? std::optional<std::string>() : player->displayName;
    auto freshProfile = [&] {
        player = std::make_shared<Player>();
        player->id = id;
        player->linkedAccountId = linked;
        player->displayName = displayName;
    };
    if (player == nullptr) freshProfile();

    const auto file = ReadLocalSaveFile();
    const bool saved = !userData.empty() || file.has_value();
    bool loaded = false;
    if (saved) {
        loaded = MergeSavedProfile(userData, file, reload, freshProfile);
        if (!loaded && !userData.empty()) {
            // Neither copy reads: stop here rather than save first-run values over the account.
            engine::Log::Error("sign-in stopped: no copy of the profile reads");
            freshProfile();
            return false;
        }
    }
    if (!loaded) {
        engine::SettingsStore::Main().SetInt("lastPlayStage" + accountId, 0);
        // A local file that did not read may have left the profile half filled.
        if (saved) freshProfile();
        CreateNewProfile();
    } else if (userData.empty()) {
        // Every server write of the account's first session failed: its progress is in the local
        // file alone. Taken as a returning account's, it fills the server copy at once.
        engine::Log::Warning("the server holds no profile: the local file's is taken and sent");
        if (!inUse.equipmentSaveData.empty()) {
            CheckFuseEquipment();
            CheckUpgradeEquipment();
        }
        SavePlayerData(false, {}, {}, true);
    } else if (!inUse.equipmentSaveData.empty()) {
        CheckChangeEquipment();
    }
    engine::SettingsStore::Main().SetInt("lastLogin", player->linkedAccountId.empty() ? 1 : 2);
    return true;
}

void LoginManager::CreateNewProfile() {
    Player& p = *player;
    p.InitPlayerData();
    p.GetSeasonPassData().Init("");
    p.InitSaveData1();
    p.InitSaveData2();
    p.InitSaveData3();
    p.InitChapterRewardData();
    p.InitShopDailyItem();
    p.InitShopDailyBuyItem();
    p.InitTournamentTierData();
    inUse.seasonPass = p.GetSeasonPassData().GetSeasonPassString();
    inUse.playerData = p.GetPlayerDataNewString();
    inUse.saveData1 = p.GetSaveData1NewString();
    inUse.saveData2 = p.GetSaveData2NewString();
    inUse.saveData3 = p.GetSaveData3NewString();
    inUse.equipmentSaveData = p.GetEquipmentSaveDataNewString();
    // Marked in use from the start, so the change test sends them for the whole session.
    inUse.tournamentTier = p.GetTournamentTierNewString();
    inUse.retryRandomBoxData = p.GetRetryRandomBoxDataNewString();
    inUse.set = true;
    // The server holds nothing yet: every string differs from it until a write succeeds.
    server = {};
    server.set = true;
    SavePlayerData(false, {}, {}, true);
}

bool LoginManager::MergeSavedProfile(const std::map<std::string, std::string>& userData,
                                     const std::optional<SaveData>& file, bool reload,
                                     const std::function<void()>& freshProfile) {
    const DateTime localTime = file ? SaveText::ParseDate(file->data1) : DateTime::MinValue();
    SetServerString(userData);
    if (file) SetLocalString(*file);
    else local = {};
    DateTime serverTime = DateTime::MinValue();
    if (const auto it = userData.find("LastSaveTime"); it != userData.end()) {
        try {
            serverTime = SaveText::ParseDate(it->second);
        } catch (const std::exception& e) {
            engine::Log::Warning("LastSaveTime unreadable: {}", e.what());
        }
    }
    // The tournament record follows its own rule: the higher season, then the later date.
    TournamentChoice localRecord{DateTime::MinValue(), 0, {}};
    TournamentChoice serverRecord{DateTime::MinValue(), 0, {}};
    try {
        if (file && !file->data9.empty()) {
            const auto fields = Cell::Split(file->data9);
            localRecord.date = fields[0].empty() ? DateTime::MinValue() : SaveText::ParseDate(fields[0]);
            localRecord.season = SeasonField(fields);
        }
    } catch (const std::exception& e) {
        engine::Log::Warning("local tournament record unreadable: {}", e.what());
        localRecord = {DateTime::MinValue(), -1, {}};
    }
    const bool serverHasTier = userData.count("TournamentTier") != 0;
    try {
        if (serverHasTier) {
            const auto fields = Cell::Split(server.tournamentTier);
            serverRecord.season = SeasonField(fields);
            if (!fields[0].empty()) {
                serverRecord.date = SaveText::ParseDate(fields[0]);
            } else {
                serverRecord.date = serverRecord.season < 1 ? DateTime::MinValue() : Player::ServerTime();
            }
            serverRecord.scores = fields.size() >= 8 ? fields[7] : std::string();
        }
    } catch (const std::exception& e) {
        engine::Log::Warning("server tournament record unreadable: {}", e.what());
        serverRecord = {DateTime::MinValue(), -1, {}};
    }
    auto applyTournament = [&] {
        Player& p = *player;
        // A reload without a local file goes by the server's record alone.
        const bool serverOnly = reload && !file && serverHasTier;
        if (!serverOnly && localRecord.date == DateTime::MinValue() && serverRecord.date == DateTime::MinValue() &&
            serverRecord.scores.empty()) {
            p.InitTournamentTierData();
            inUse.tournamentTier = p.GetTournamentTierNewString();
            return;
        }
        // Equal seasons: the later record at sign-in, the server's at a reload.
        const bool localWins =
            !serverOnly && (localRecord.season > serverRecord.season ||
                            (!reload && localRecord.season == serverRecord.season && localRecord.date > serverRecord.date));
        // A record that does not read gives way to the other one, then to a new record.
        for (const std::string* record : {localWins ? &local.tournamentTier : &server.tournamentTier,
                                          localWins ? &server.tournamentTier : &local.tournamentTier}) {
            try {
                p.tournamentTierJsonString = *record;
                p.SetTournamentTierInfo();
                inUse.tournamentTier = *record;
                return;
            } catch (const std::exception& e) {
                engine::Log::Error("tournament record unreadable: {}", e.what());
            }
        }
        p.InitTournamentTierData();
        inUse.tournamentTier = p.GetTournamentTierNewString();
    };

    auto tryLoad = [&](bool fromServer) {
        try {
            freshProfile();
            player->lastSaveTime = fromServer ? serverTime : localTime;
            applyTournament();
            if (fromServer) {
                SetServerData();
            } else {
                SetLocalData();
            }
            return true;
        } catch (const std::exception& e) {
            engine::Log::Error("the {} copy of the profile does not read: {}", fromServer ? "server" : "local",
                               e.what());
            return false;
        }
    };
    // The save counts order the copies when both have one; a copy of an older version goes by its
    // stamp, to the second.
    const std::optional<long long> localCount = file ? SaveCountOf(file->data10) : std::nullopt;
    const auto serverText = userData.find("SaveCount");
    const std::optional<long long> serverCount =
        serverText != userData.end() ? SaveCountOf(serverText->second) : std::nullopt;
    saveCount = std::max({saveCount, localCount.value_or(0), serverCount.value_or(0)});
    // Without a server copy only the local file can be taken.
    if (userData.empty()) return tryLoad(false);
    const bool bothCounted = localCount.has_value() && serverCount.has_value();
    const bool preferLocal =
        file.has_value() &&
        (bothCounted ? serverCount.value_or(0) < localCount.value_or(0) : serverTime < localTime);
    bool loaded = tryLoad(!preferLocal);
    if (!loaded && (preferLocal || file.has_value())) loaded = tryLoad(preferLocal);
    return loaded;
}

// ---- Reload forms after a change of account, and the restart ----

namespace {

// A reload step that fails ends the sign-in with its failure rather than leaving it waiting.
void ReloadFailed(const backend::ErrorReport& error, const char* what) {
    engine::Log::Error(std::string(what) + error.GenerateErrorReport());
    LoginManager::SignInStepDone();
    LoginManager::ShowSignInFailure();
}

}  // namespace

void LoginManager::LoadPlayerInventory() {
    if (client == nullptr || instance == nullptr) return;
    SignInStepStarted();
    client->GetUserInventory(
        [](const backend::InventoryResult& inventory) {
            if (instance == nullptr) return;
            if (loginResultPayload == nullptr) loginResultPayload = std::make_shared<backend::PlayerInfoPayload>();
            loginResultPayload->userInventory = inventory.inventory;
            loginResultPayload->userVirtualCurrency = inventory.virtualCurrency;
            const std::vector<std::string> missing = instance->LoadPlayerInventory(inventory.inventory, true);
            if (missing.empty()) {
                LoadPlayerData();
                return;
            }
            // The swords' grant goes on with the user data the sign-in holds.
            GrantStartingSwords(missing, [] { LoadProfileAfterInventory(true); });
        },
        [](const backend::ErrorReport& error) { ReloadFailed(error, ""); });
}

void LoginManager::LoadPlayerData() {
    if (client == nullptr || instance == nullptr) return;
    SignInStepStarted();
    client->GetUserData(
        {},
        [](const backend::UserDataResult& data) {
            if (loginResultPayload == nullptr) loginResultPayload = std::make_shared<backend::PlayerInfoPayload>();
            loginResultPayload->userData = data.data;
            LoadProfileAfterInventory(true);
        },
        [](const backend::ErrorReport& error) { ReloadFailed(error, "Got error retrieving user data: "); });
}

void LoginManager::Restart() {
    restart = false;
    const std::string linked = player != nullptr ? player->linkedAccountId : std::string();
    SetNewPlayer();
    player->linkedAccountId = linked;
    if (client == nullptr) return;
    // The sign-in result held in memory is as old as the sign-in: a new account's shows no saved
    // data, and loading it again would make a first profile over the account's progress. The
    // account's items and data are read afresh before the sign-in runs again.
    SignInStepStarted();
    client->GetUserInventory(
        [](const backend::InventoryResult& inventory) {
            SignInStepStarted();
            client->GetUserData(
                {},
                [inventory](const backend::UserDataResult& data) {
                    if (loginResultPayload == nullptr) loginResultPayload = std::make_shared<backend::PlayerInfoPayload>();
                    loginResultPayload->userInventory = inventory.inventory;
                    loginResultPayload->userVirtualCurrency = inventory.virtualCurrency;
                    loginResultPayload->userData = data.data;
                    LoadServerTimeAfterSignIn(FinishLoadServerTime);
                },
                [](const backend::ErrorReport& error) { ReloadFailed(error, "Got error retrieving user data: "); });
        },
        [](const backend::ErrorReport& error) { ReloadFailed(error, ""); });
}
