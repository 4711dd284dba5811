// Equipment work that an app stop cut off between the local change and the back end: the next
// sign-in finds it in the saved work lists, redoes what the inventory does not show yet and saves
// the shortened lists.
#include "tests/online/GrantFixture.h"

#include "backend/FaultPlan.h"
#include "engine/Resources.h"
#include "equipment/SkillItemData.h"
#include "profile/Player.h"

namespace {

class EquipmentResume : public onlinetest::GrantTest {
protected:
    std::string Grant(const char* itemId, int rarity, int level = 1, int upgrade = 0) {
        auto granted = backend.AdminGrantItem(LoginManager::accountId, "1", itemId,
                                              {{"itemRarity", std::to_string(rarity)},
                                               {"itemLevel", std::to_string(level)},
                                               {"itemUpgrade", std::to_string(upgrade)}});
        EXPECT_TRUE(granted.Ok());
        return granted.Ok() ? granted.Value().itemInstanceId : std::string();
    }

    // Each owned item's per-item data on the back end, by instance id.
    std::map<std::string, std::map<std::string, std::string>> DataOnServer() {
        std::map<std::string, std::map<std::string, std::string>> data;
        for (const auto& item : Inventory()) data[item.itemInstanceId] = item.customData;
        return data;
    }

    int UpgradeCalls() {
        int calls = 0;
        for (const auto& [name, args] : backend.AdminScriptRecords(LoginManager::accountId)) {
            calls += name == "itemListCustomDataUpdate_type";
        }
        return calls;
    }

    // The lists reach the local file and the server copy; the app stops before any script ran.
    void SaveAndStop() {
        manager->SavePlayerData();
        app.RunSeconds(1.0);
    }
};

TEST_F(EquipmentResume, WorkCutOffByAStopIsRedoneAtTheNextSignIn) {
    const std::string raised = Grant("sword1", 1);
    const std::string alreadyRaised = Grant("sword2", 3);
    const std::string consumed = Grant("sword3", 1);
    const std::string upgraded = Grant("armor1", 1, 2, 0);
    manager->LoadPlayerInventory(Inventory());
    Player& p = *LoginManager::player;
    // A fuse-all raised two items to rarity 3 and consumed one; an entry names an item consumed
    // later, a removal an item already gone; an upgrade and an upgrade of an item not owned.
    for (const auto& id : {raised, alreadyRaised, std::string("consumedLater")}) p.fuseDataDic.Set(id, {id, 3});
    for (const auto& id : {consumed, std::string("alreadyGone")}) p.removeDataDic.Set(id, {id, 0});
    p.upgradeDataDic.Set(upgraded, {upgraded, 2, 7, 1});
    p.upgradeDataDic.Set("notOwned", {"notOwned", 2, 4, 0});
    SaveAndStop();

    SignInAgain();
    app.RunSeconds(2.0);
    const auto data = DataOnServer();
    ASSERT_EQ(data.count(raised), 1u);
    EXPECT_EQ(data.at(raised).at("itemRarity"), "3") << "the fuse is applied on the back end";
    EXPECT_EQ(data.count(consumed), 0u) << "the consumed item is deleted";
    ASSERT_EQ(data.count(upgraded), 1u);
    EXPECT_EQ(data.at(upgraded).at("itemRarity"), "2");
    EXPECT_EQ(data.at(upgraded).at("itemLevel"), "7");
    EXPECT_EQ(data.at(upgraded).at("itemUpgrade"), "1");
    const EquipmentData& owned = *LoginManager::equipDic.At(upgraded);
    EXPECT_EQ(owned.level, 7);
    EXPECT_EQ(owned.upgrade, 1);

    Player& q = *LoginManager::player;
    EXPECT_FALSE(q.fuseDataDic.ContainsKey(alreadyRaised)) << "work the inventory shows done is dropped";
    EXPECT_TRUE(q.fuseDataDic.ContainsKey("consumedLater")) << "an entry whose item is gone stays";
    EXPECT_FALSE(q.removeDataDic.ContainsKey("alreadyGone"));
    EXPECT_FALSE(q.upgradeDataDic.ContainsKey(upgraded)) << "an upgrade is resent once";
    EXPECT_TRUE(q.upgradeDataDic.ContainsKey("notOwned"));
    // The resumption ends in a checked save: the server copy holds the lists as they are now.
    EXPECT_EQ(ServerData().at("EquipmentSaveData"), q.GetEquipmentSaveDataNewString());

    // The next sign-in resends no upgrade.
    const int sent = UpgradeCalls();
    EXPECT_EQ(sent, 1);
    SignInAgain();
    EXPECT_EQ(UpgradeCalls(), sent);
}

TEST_F(EquipmentResume, AGrantWhoseItemDataUploadFailedIsRepairedAtTheNextSignIn) {
    store->skillItemDic = std::make_shared<RowDic<std::string, SkillItemData>>();
    auto bookRow = std::make_shared<SkillItemData>();
    bookRow->uid = "skillmain1";
    store->skillItemDic->Set(bookRow->uid, bookRow);
    struct Case {
        const char* name;
        const char* uid;
        bool book;
    };
    const Case cases[] = {{"equipment", "sword2", false}, {"skill books", "skillmain1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewAccount();
        client.Faults().FailNext(backend::Operation::EXECUTE_CLOUD_SCRIPT, 2, Down());
        gateway->StartPurchase({onlinetest::Line(c.uid, 2, 3)}, {});
        app.RunSeconds(3.0);
        std::vector<std::string> made;
        for (const auto& item : Inventory()) {
            if (item.itemId == c.uid && item.customData.count("itemRarity") == 0) made.push_back(item.itemInstanceId);
        }
        ASSERT_EQ(made.size(), 2u) << "both items exist without their data";
        for (const auto& id : made) {
            const auto* pending = LoginManager::player->upgradeDataDic.Find(id);
            ASSERT_NE(pending, nullptr) << "a failed upload stays pending";
            EXPECT_EQ(pending->rarity, 3);
            EXPECT_EQ(pending->level, 1);
        }
        SaveAndStop();

        SignInAgain();
        app.RunSeconds(2.0);
        const auto data = DataOnServer();
        for (const auto& id : made) {
            EXPECT_EQ(data.at(id).at("itemRarity"), "3");
            EXPECT_FALSE(LoginManager::player->upgradeDataDic.ContainsKey(id));
            if (c.book) {
                ASSERT_TRUE(LoginManager::skillItemDic.ContainsKey(id));
                EXPECT_EQ(LoginManager::skillItemDic.At(id)->GetRarity(), ItemData::Rarity::RARE);
                continue;
            }
            EXPECT_EQ(data.at(id).at("itemLevel"), "1");
            ASSERT_TRUE(LoginManager::equipDic.ContainsKey(id)) << "the item is owned with its data";
            EXPECT_EQ(LoginManager::equipDic.At(id)->GetRarity(), ItemData::Rarity::RARE);
            EXPECT_FALSE(LoginManager::lessDataEquipDic.ContainsKey(id));
        }
    }
}

TEST_F(EquipmentResume, ASuccessfulItemDataUploadLeavesNothingPending) {
    NewAccount();
    gateway->StartPurchase({onlinetest::Line("sword2", 1, 3)}, {});
    app.RunSeconds(3.0);
    EXPECT_TRUE(LoginManager::player->upgradeDataDic.Empty());
}

TEST_F(EquipmentResume, WithoutOwnedEquipmentTheListsAreLeftAsTheyAre) {
    Player& p = *LoginManager::player;
    p.fuseDataDic.Set("f", {"f", 3});
    p.removeDataDic.Set("r", {"r", 0});
    p.upgradeDataDic.Set("u", {"u", 2, 4, 0});
    SaveAndStop();
    SignInAgain();
    Player& q = *LoginManager::player;
    EXPECT_TRUE(q.fuseDataDic.ContainsKey("f"));
    EXPECT_TRUE(q.removeDataDic.ContainsKey("r")) << "the removals are not examined either";
    EXPECT_TRUE(q.upgradeDataDic.ContainsKey("u"));
}

// Pending work applied at a sign-in leaves each item as a fresh load of the values it sent would:
// the same sub-step and stats.
TEST_F(EquipmentResume, ResumedWorkDerivesTheStepAndStatsAsAFreshLoadDoes) {
    // The stats of each step, from the sample tables.
    const auto root = engine::Resources::Root();
    engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
    store->SetEquipmentRarityDic();
    engine::Resources::SetRoot(root);
    for (const char* uid : {"sword1", "sword2", "sword3"}) {
        store->GetEquipmentData(uid)->equipmentType = EquipmentData::EquipmentType::WEAPON;
    }
    struct Case {
        const char* name;
        const char* uid;
        int rarity, level, upgrade;  // on the back end before the stop
        int pendingRarity, pendingLevel, pendingUpgrade;
        bool fuseAll;  // a fuse-all entry, else a pending upgrade record
    };
    const Case cases[] = {
        {"a refused down-grade", "sword1", 5, 5, 2, 5, 5, 0, false},
        {"a fuse carried by the upload", "sword2", 1, 4, 0, 2, 4, 0, false},
        {"a fuse-all resent", "sword3", 1, 1, 0, 2, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewAccount();
        const std::string id = Grant(c.uid, c.rarity, c.level, c.upgrade);
        manager->LoadPlayerInventory(Inventory());
        const EquipmentData before = *LoginManager::equipDic.At(id);
        Player& p = *LoginManager::player;
        if (c.fuseAll) {
            p.fuseDataDic.Set(id, {id, c.pendingRarity});
        } else {
            p.upgradeDataDic.Set(id, {id, c.pendingRarity, c.pendingLevel, c.pendingUpgrade});
        }
        SaveAndStop();

        SignInAgain();
        app.RunSeconds(2.0);
        const EquipmentData resumed = *LoginManager::equipDic.At(id);
        EXPECT_EQ(static_cast<int>(resumed.GetRarity()), c.pendingRarity);
        SignInAgain();
        const EquipmentData& fresh = *LoginManager::equipDic.At(id);
        ASSERT_EQ(static_cast<int>(fresh.GetRarity()), c.pendingRarity) << "the back end holds the work";
        EXPECT_NE(fresh.GetAtk(), before.GetAtk()) << "the work changes the stats";
        EXPECT_EQ(static_cast<int>(resumed.GetUpgradeRarity()), static_cast<int>(fresh.GetUpgradeRarity()));
        EXPECT_EQ(resumed.GetAtk(), fresh.GetAtk());
        EXPECT_EQ(resumed.GetHP(), fresh.GetHP());
    }
}

}  // namespace
