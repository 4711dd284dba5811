#pragma once
// A signed-in account on the embedded back end with a saved profile, the login manager and the
// server gateway, in a data folder of its own.
#include "backend/EmbeddedBackend.h"
#include "backend/EmbeddedClient.h"
#include "backend/Operation.h"
#include "backend/Types.h"
#include "engine/Base64.h"
#include "engine/Files.h"
#include "engine/Platform.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "shop/ShopData.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/profile/UserData.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

namespace onlinetest {

inline ConfirmPurchaseData Line(const char* uid, int num, int rarity) {
    ConfirmPurchaseData line;
    line.uid = uid;
    line.num = num;
    line.rarity = rarity;
    return line;
}

// What an account owns of one item id: how many, and their rarities as the back end keeps them.
struct Owned {
    int count = 0;
    std::multiset<std::string> rarities;
    bool operator==(const Owned&) const = default;
};

inline void PrintTo(const Owned& owned, std::ostream* os) {
    *os << owned.count << " of rarities";
    for (const auto& r : owned.rarities) *os << ' ' << r;
}

// A signed-in account with a saved profile, the login manager and the server gateway; the test
// stops the app where it likes and signs in again.
class GrantTest : public profiletest::ProfileTest {
protected:
    GrantTest() : backend(":memory:"), client(backend) {
        std::string pattern = (std::filesystem::temp_directory_path() / "runslash-grant-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        engine::Files::SetDataFolder(folder);
        engine::Platform::Set(engine::Platform::Kind::DESKTOP);
        std::ifstream seed(std::string(RUNSLASH_SOURCE_DIR) + "/Resources/Backend/seed.json");
        std::stringstream text;
        text << seed.rdbuf();
        EXPECT_TRUE(backend.LoadSeed(text.str()).Ok());
        store->equipmentDic = std::make_shared<RowDic<std::string, EquipmentData>>();
        for (const char* uid : {"sword1", "sword2", "sword3", "armor1"}) {
            auto row = std::make_shared<EquipmentData>();
            row->uid = uid;
            store->equipmentDic->Set(uid, row);
        }
        manager = engine::GameObject::Create("LoginManager")->AddComponent<LoginManager>();
        gateway = engine::GameObject::Create("ServerScriptManager")->AddComponent<ServerScriptManager>();
        LoginManager::client = &client;
        NewAccount();
    }

    // Each case of a table plays on an account of its own, new and with a saved first profile.
    void NewAccount() {
        bool done = false;
        const std::string device = "device-" + std::to_string(++accounts);
        client.LoginWithCustomID({backend.Settings().titleId, device, true, {}}, [&](const auto&) { done = true; }, {});
        app.RunFrames(2);
        ASSERT_TRUE(done);
        LoginManager::accountId = client.PlayerId();
        LoginManager::player.reset();
        LoginManager::equipDic.Clear();
        LoginManager::lessDataEquipDic.Clear();
        ASSERT_TRUE(manager->LoadPlayerData({}));
        app.RunSeconds(1.0);
    }
    ~GrantTest() override {
        LoginManager::recordedGrantRunning = false;
        LoginManager::waitingGrants.clear();
        LoginManager::client = nullptr;
        LoginManager::accountId.clear();
        engine::Platform::Reset();
        engine::Files::SetDataFolder({});
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::vector<backend::ItemInstance> Inventory() {
        std::vector<backend::ItemInstance> items;
        client.GetUserInventory([&](const backend::InventoryResult& r) { items = r.inventory; }, {});
        app.RunFrames(2);
        return items;
    }

    std::map<std::string, Owned> OwnedOnServer() {
        std::map<std::string, Owned> owned;
        for (const auto& item : Inventory()) {
            // Mail is not owned equipment: a new account's welcome letter stays out.
            if (item.catalogVersion == "Post") continue;
            Owned& o = owned[item.itemId];
            ++o.count;
            const auto rarity = item.customData.find("itemRarity");
            o.rarities.insert(rarity == item.customData.end() ? "none" : rarity->second);
        }
        return owned;
    }

    std::map<std::string, std::string> ServerData() { return profiletest::ReadUserData(client, app); }

    // The app stops (whatever ran in memory is gone) and the next start signs in again: the
    // inventory, the profile merge, then the grant check.
    bool CheckResult = false;
    void SignInAgain() {
        LoginManager::recordedGrantRunning = false;
        LoginManager::waitingGrants.clear();
        LoginManager::player.reset();
        LoginManager::skillItemDic.Clear();
        manager->LoadPlayerInventory(Inventory());
        ASSERT_TRUE(manager->LoadPlayerData(ServerData()));
        CheckResult = LoginManager::CheckRetryRandomBox();
        app.RunSeconds(3.0);
    }

    std::string RecordFileText() const {
        std::ifstream in(folder / "Data" / ("rrd" + LoginManager::accountId + ".json"), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return engine::Base64::Decode(text.str()).value_or("<not base64>");
    }

    void KeepPendingInProfile(std::vector<ConfirmPurchaseData> lines) {
        auto record = std::make_shared<RetryRandomBoxData>();
        record->playerId = LoginManager::accountId;
        record->itemsList = std::move(lines);
        record->payment = static_cast<int>(ShopData::Payment::FREE);
        LoginManager::player->retryRandomBoxData = record;
        manager->SavePlayerData();
        app.RunSeconds(1.0);
    }

    static backend::ErrorReport Down() {
        return backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "down");
    }

    std::filesystem::path folder;
    backend::EmbeddedBackend backend;
    backend::EmbeddedClient client;
    LoginManager* manager = nullptr;
    ServerScriptManager* gateway = nullptr;
    int accounts = 0;
};

}  // namespace onlinetest
