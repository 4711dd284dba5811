#pragma once
#include "backend/EmbeddedBackend.h"
#include "backend/EmbeddedClient.h"
#include "backend/FaultPlan.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "engine/Files.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIReuseGrid.h"
#include "equipment/InventoryUI.h"
#include "equipment/SkillItemData.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "profile/Player.h"
#include "tests/lobby/LobbyFixture.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace inventorytest {

using Step = EquipmentData::UpgradeRarity;

// The sample lobby with owned equipment, whose inventory opens through the lobby's button.
class SampleInventory : public lobbytest::SampleLobby {
protected:
    SampleInventory() {
        LoginManager::equipDic.Clear();
        LoginManager::soltInventory = true;
        LoginManager::inventoryRefresh = true;
        LoginManager::upgradeableCheck = false;
    }
    ~SampleInventory() override {
        LoginManager::equipDic.Clear();
        LoginManager::soltInventory = false;
    }

    static ItemData::Rarity RarityOf(Step step) {
        const int s = static_cast<int>(step);
        if (s <= 3) return static_cast<ItemData::Rarity>(s);
        if (s <= 6) return ItemData::Rarity::HERO;
        return s <= 10 ? ItemData::Rarity::LEGEND : ItemData::Rarity::MYTH;
    }

    // An owned item of a table uid at an upgrade step, with the sub-steps that step stands for.
    std::shared_ptr<EquipmentData> Own(const std::string& instanceId, const std::string& uid, Step step, int level = 1) {
        auto item = std::make_shared<EquipmentData>();
        if (const auto row = store->GetEquipmentData(uid)) item->SetData(*row);
        item->uid = uid;
        item->instanceId = instanceId;
        item->rarity = RarityOf(step);
        item->upgradeRarity = step;
        item->upgrade = static_cast<int>(step) - static_cast<int>(EquipmentData::BaseUpgradeRarity(item->rarity));
        item->level = level;
        item->SetStat();
        LoginManager::equipDic.Set(instanceId, item);
        return item;
    }

    void Unlock() { LoginManager::player->UnlockContent(static_cast<int>(Player::UnlockContents::ITEMUP)); }

    // The lobby, with its inventory opened by the lobby's button.
    InventoryUI* Open() {
        LobbyUI* lobby = Enter();
        if (lobby == nullptr || lobby->inventoryUI == nullptr) return nullptr;
        lobby->InventoryButtonClick();
        app->RunFrames(1);
        return lobby->inventoryUI;
    }

    static std::vector<std::string> Listed(const InventoryUI& inventory, int list) {
        std::vector<std::string> ids;
        if (inventory.itemListReuseGrids[list] == nullptr) return ids;
        for (const auto& record : inventory.itemListReuseGrids[list]->items()) {
            if (const auto* cell = dynamic_cast<const EquipmentCell*>(record.get())) ids.push_back(cell->equip->instanceId);
        }
        return ids;
    }

    // The shown cell of a list that holds an item, pressed as a player would.
    static bool PressCell(const InventoryUI& inventory, int list, const std::string& instanceId) {
        for (engine::UIReuseCell* cell : inventory.itemListReuseGrids[list]->cells()) {
            auto* view = dynamic_cast<ItemObj*>(cell);
            if (view == nullptr || view->GetInstanceID() != instanceId || !view->gameObject()->activeInHierarchy()) continue;
            view->GetComponent<engine::UIButton>()->OnClick();
            return true;
        }
        return false;
    }
};

// The same, signed in on the embedded back end with the server gateway: owned items are the back
// end's, and the screens' uploads reach it.
class ServerInventory : public SampleInventory {
protected:
    ServerInventory() : backend(":memory:"), client(backend) {
        std::ifstream seed(std::string(RUNSLASH_SOURCE_DIR) + "/Resources/Backend/seed.json");
        std::stringstream text;
        text << seed.rdbuf();
        EXPECT_TRUE(backend.LoadSeed(text.str()).Ok());
        gateway = engine::GameObject::Create("ServerScriptManager")->AddComponent<ServerScriptManager>();
        LoginManager::client = &client;
        bool done = false;
        client.LoginWithCustomID({backend.Settings().titleId, "inventory-device", true, {}}, [&](const auto&) { done = true; }, {});
        app->RunFrames(2);
        EXPECT_TRUE(done);
        LoginManager::SetPlayerId(client.PlayerId());
        // The sign-in's profile load, as for an account whose server copy this session fills:
        // the saves reach the back end, so a next sign-in can read the profile from it alone.
        LoginManager::player->level = LoginManager::player->beforeLevel = 1;
        account->inUse.set = true;
        account->server = {};
        account->server.set = true;
        account->SavePlayerData(false, {}, {}, true);
        app->RunFrames(2);
    }
    ~ServerInventory() override { LoginManager::client = nullptr; }

    // An item granted on the back end with its data, and its owned record.
    std::shared_ptr<EquipmentData> Grant(const std::string& uid, Step step, int level = 1) {
        auto item = Own("pending", uid, step, level);
        LoginManager::equipDic.Remove("pending");
        const auto granted = backend.AdminGrantItem(client.PlayerId(), "1", uid,
                                                    {{"itemRarity", std::to_string(static_cast<int>(item->rarity))},
                                                     {"itemLevel", std::to_string(level)},
                                                     {"itemUpgrade", std::to_string(item->upgrade)}});
        EXPECT_TRUE(granted.Ok());
        item->instanceId = granted.Ok() ? granted.Value().itemInstanceId : "";
        LoginManager::equipDic.Set(item->instanceId, item);
        return item;
    }

    // A skill book granted on the back end with its rarity, and its owned record.
    std::shared_ptr<SkillItemData> GrantBook(const char* uid, ItemData::Rarity rarity) {
        auto book = std::make_shared<SkillItemData>();
        book->SetData(*store->GetSkillItemData(uid));
        book->rarity = rarity;
        const auto granted =
            backend.AdminGrantItem(client.PlayerId(), "1", uid, {{"itemRarity", std::to_string(static_cast<int>(rarity))}});
        EXPECT_TRUE(granted.Ok());
        book->instanceId = granted.Ok() ? granted.Value().itemInstanceId : uid;
        LoginManager::skillItemDic.Set(book->instanceId, book);
        return book;
    }

    // The back end's data of an owned item.
    std::map<std::string, std::string> OnServer(const std::string& instanceId) {
        std::map<std::string, std::string> data;
        client.GetUserInventory(
            [&](const backend::InventoryResult& r) {
                for (const auto& item : r.inventory) {
                    if (item.itemInstanceId == instanceId) data = item.customData;
                }
            },
            {});
        app->RunFrames(2);
        return data;
    }

    // The next sign-in: the owned items as the back end has them, then the resumption of the work
    // left pending.
    void SignInAgain() {
        std::vector<backend::ItemInstance> items;
        client.GetUserInventory([&](const backend::InventoryResult& r) { items = r.inventory; }, {});
        app->RunFrames(2);
        LoginManager::instance->LoadPlayerInventory(items);
        LoginManager::instance->CheckChangeEquipment();
        app->RunSeconds(1.0);
    }

    // The next sign-in on a device without the local save, in the sign-in's order: the owned items
    // as the back end has them, then the profile from the back end's copy alone, whose load resumes
    // the work that copy left pending.
    void SignInFromTheBackEnd() {
        if (const auto name = LoginManager::LocalSaveFileName(LoginManager::GetPlayerId())) {
            std::filesystem::remove(engine::Files::DataFolder() / *name);
        }
        backend::UserDataMap data;
        client.GetUserData({}, [&](const backend::UserDataResult& r) { data = r.data; }, {});
        std::vector<backend::ItemInstance> items;
        client.GetUserInventory([&](const backend::InventoryResult& r) { items = r.inventory; }, {});
        app->RunFrames(2);
        std::map<std::string, std::string> userData;
        for (const auto& [key, record] : data) userData[key] = record.value;
        LoginManager::instance->LoadPlayerInventory(items);
        ASSERT_TRUE(account->LoadPlayerData(userData));
        app->RunSeconds(1.0);
    }

    int ScriptCalls(const std::string& name) {
        int calls = 0;
        for (const auto& [called, args] : backend.AdminScriptRecords(client.PlayerId())) calls += called == name;
        return calls;
    }

    void FailNextScript() {
        client.Faults().FailNext(backend::Operation::EXECUTE_CLOUD_SCRIPT, 1,
                                 backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "injected"));
    }

    backend::EmbeddedBackend backend;
    backend::EmbeddedClient client;
    ServerScriptManager* gateway = nullptr;
};

}  // namespace inventorytest
