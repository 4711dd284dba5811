/*
 * Checks which scripts the gateway calls and with what arguments, how a fuse-all is split into
 * batches, and which callbacks run after success, refusal or an outage. The fixture signs a device
 * in to an embedded back end; a test registers recorders with Record, calls the gateway and runs
 * the app, and each call that reaches a recorder is appended to calls. The player, with its fuse
 * and remove dictionaries, and the item table equipDic are statics of LoginManager, so the gateway
 * and the test work on the same objects. Expectations therefore cover both what was sent and what
 * changed locally.
 */
#include "online/ServerScriptManager.h"

#include "backend/EmbeddedBackend.h"
#include "backend/EmbeddedClient.h"
#include "backend/ScriptContext.h"
#include "data/EquipmentData.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "tests/profile/ProfileFixture.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

namespace {

using nlohmann::json;
using CSType = ServerScriptManager::CSType;

// The gateway over an embedded back end whose scripts are replaced by recorders, so a test sees
// every argument object exactly as it was sent.
class ServerScriptManagerTest : public profiletest::ProfileTest {
protected:
    ServerScriptManagerTest() : backend(":memory:"), client(backend) {
        gateway = engine::GameObject::Create("ServerScriptManager")->AddComponent<ServerScriptManager>();
        gateway->SetClient(&client);
        LoginManager::player = NewProfile();
        // This balance comes back as "jewel" in the custom-data calls.
        LoginManager::player->SetJewel(120);
        backend::LoginRequest request{backend.Settings().titleId, "device-1", true, {}};
        // The login is answered while the app runs, so the constructor waits for it, at most one
        // simulated second, before a test calls a script.
        bool done = false;
        client.LoginWithAndroidDeviceID(request, [&](const auto&) { done = true; }, {});
        app.RunUntil([&] { return done; }, 1.0);
    }
    // A successful fuse-all upload sets this static flag, which would otherwise carry over into
    // the next test.
    ~ServerScriptManagerTest() override { LoginManager::soltInventory = false; }

    // Registering a name again replaces its recorder, which lets a test turn a refusing script
    // into an accepting one. The call is stored before it is refused, so refused attempts are
    // counted too.
    void Record(const std::string& name, bool refuse = false) {
        backend.RegisterScript(name, [this, name, refuse](backend::ScriptContext&, const json& args) {
            calls.push_back({name, args});
            if (refuse) backend::ScriptContext::Refuse(backend::ErrorCode::InvalidParams, "refused");
            return json();
        });
    }

    // An owned item of the given rarity in the login manager's table.
    std::shared_ptr<EquipmentData> Own(const std::string& id, ItemData::Rarity rarity) {
        auto item = std::make_shared<EquipmentData>();
        item->SetInstanceId(id);
        item->SetRarity(rarity);
        // The table and the caller share one object, so a rarity changed by the gateway shows
        // through the returned pointer.
        LoginManager::equipDic.Set(id, item);
        return item;
    }

    struct Call {
        std::string name;
        json args;
    };
    // Must stay declared before client, which is built from it and has to be destroyed first.
    backend::EmbeddedBackend backend;
    backend::EmbeddedClient client;
    ServerScriptManager* gateway = nullptr;
    std::vector<Call> calls;
};

TEST_F(ServerScriptManagerTest, AFuseAllGoesUpInBatchesOfTwentyFive) {
    Record("reforgeAllItem");
    Player& player = *LoginManager::player;
    // Each item is still COMMON while its entry says RARE, so all 30 count as work to do. With the
    // 10 removals below that makes 40 entries: a batch of 25, then one of 15.
    for (int i = 0; i < 30; ++i) {
        const std::string id = fmt::format("fused{}", i);
        Own(id, ItemData::Rarity::COMMON);
        player.fuseDataDic.Set(id, {id, static_cast<int>(ItemData::Rarity::RARE)});
    }
    for (int i = 0; i < 10; ++i) {
        const std::string id = fmt::format("consumed{}", i);
        Own(id, ItemData::Rarity::COMMON);
        player.removeDataDic.Set(id, {id, 0});
    }
    int uploads = 0;
    // Adds 1 for a success and 0 for a failure, so the final 1 means exactly one successful end.
    gateway->fuseAllScreen.onUploadEnded = [&](bool ok) { uploads += ok; };
    gateway->DelayedReforgeAllEquipment(0);
    gateway->DelayedReforgeAllEquipment(0);  // while one runs: nothing
    app.RunSeconds(0.15);
    EXPECT_TRUE(gateway->delayedFuseAllOn);
    app.RunSeconds(1.0);
    EXPECT_FALSE(gateway->delayedFuseAllOn);
    ASSERT_EQ(calls.size(), 2u);
    // Both lists travel as JSON text inside the arguments, so they are parsed before their entries
    // are counted.
    const auto count = [](const json& args, const char* key) { return json::parse(args.at(key).get<std::string>()).size(); };
    // Fuses go first and removals fill what is left: 25 and 0 in the first batch, 5 and 10 in the
    // second.
    EXPECT_EQ(count(calls[0].args, "upData"), 25u);
    EXPECT_EQ(count(calls[0].args, "removeData"), 0u);
    EXPECT_EQ(count(calls[1].args, "upData"), 5u);
    EXPECT_EQ(count(calls[1].args, "removeData"), 10u);
    EXPECT_EQ(json::parse(calls[0].args.at("upData").get<std::string>())[0],
              (json{{"mainRarity", 3}, {"mainItemInstanceId", "fused0"}}));
    EXPECT_EQ(uploads, 1) << "the screen hears once, after the last batch";
    EXPECT_TRUE(LoginManager::soltInventory);
    // The local table follows the upload: fused items take their entry's rarity and consumed ones
    // leave.
    EXPECT_EQ(LoginManager::equipDic.At("fused7")->GetRarity(), ItemData::Rarity::RARE);
    EXPECT_FALSE(LoginManager::equipDic.ContainsKey("consumed3"));
    EXPECT_EQ(player.fuseDataDic.Count(), 30u) << "the sign-in check drops finished entries, not the upload";
}

TEST_F(ServerScriptManagerTest, AFuseAllSendsOnlyWhatIsNotDoneYet) {
    Record("reforgeAllItem");
    Player& player = *LoginManager::player;
    // The item already has its entry's rarity, 3, and is not in nowFuseDataDic, so it is skipped.
    Own("done", ItemData::Rarity::RARE);
    player.fuseDataDic.Set("done", {"done", 3});
    Own("again", ItemData::Rarity::RARE);
    player.fuseDataDic.Set("again", {"again", 3});
    // Same rarities as "done", but being listed in nowFuseDataDic makes it go up all the same.
    player.nowFuseDataDic.Set("again", {"again", 3});
    player.removeDataDic.Set("goneOnScreen", {"goneOnScreen", 0});
    player.removeDataDic.Set("goneEverywhere", {"goneEverywhere", 0});
    // Neither removal is in equipDic. The screen's hook still knows goneOnScreen, so that one is
    // sent, while goneEverywhere is dropped.
    gateway->fuseAllScreen.removeFuseAllRemoveDic = [](const std::string& id) { return id == "goneOnScreen"; };
    gateway->DelayedReforgeAllEquipment(0);
    app.RunSeconds(1.0);
    ASSERT_EQ(calls.size(), 1u);
    // Compared as raw text, so the order of the keys and the spacing count as well.
    EXPECT_EQ(calls[0].args.at("upData").get<std::string>(), R"([{"mainRarity":3,"mainItemInstanceId":"again"}])");
    EXPECT_EQ(calls[0].args.at("removeData").get<std::string>(), R"([{"removeItemInstanceId":"goneOnScreen"}])");
}

TEST_F(ServerScriptManagerTest, AFuseAllNeverLowersAnItemAndSendsARaisedEntryAgain) {
    Record("reforgeAllItem");
    Player& player = *LoginManager::player;
    // Fused to HERO by a fuse-all, then one sub-step further by hand.
    auto further = Own("further", ItemData::Rarity::HERO);
    further->SetUpgrade(1);
    further->SetUpgradeRarity(EquipmentData::UpgradeRarity::HERO_1);
    player.AddFuseItemList({further});
    player.AddNowFuseItemList({further});
    // Raised after the entry was written, so the entry still says HERO while the item is LEGEND.
    further->SetRarity(ItemData::Rarity::LEGEND);
    further->SetUpgradeRarityByRarity();
    auto twice = Own("twice", ItemData::Rarity::COMMON);
    twice->SetRarity(ItemData::Rarity::UNCOMMON);
    player.AddFuseItemList({twice});
    player.AddNowFuseItemList({twice});
    // Passed to every cycle below, so that a later cycle can tell what earlier ones have already
    // taken.
    std::map<std::string, int> handled;
    std::set<std::string> removed;
    // Called directly, without a client: a cycle works out the next batch and adjusts the local
    // items, and sends nothing itself.
    const auto first = ServerScriptManager::NextFuseAllCycle(player, handled, removed, {});
    ASSERT_EQ(first.up.size(), 2u);
    EXPECT_EQ(further->GetRarity(), ItemData::Rarity::LEGEND) << "not taken back to its entry's HERO";
    EXPECT_EQ(further->GetUpgradeRarity(), EquipmentData::UpgradeRarity::LEGEND);

    // Fused again while the game runs: one entry, at the newest rarity, and it goes up again.
    twice->SetRarity(ItemData::Rarity::RARE);
    player.AddFuseItemList({twice});
    player.AddNowFuseItemList({twice});
    EXPECT_EQ(player.fuseDataDic.Count(), 2u);
    EXPECT_EQ(player.fuseDataDic.At("twice").rarity, static_cast<int>(ItemData::Rarity::RARE));
    EXPECT_EQ(player.nowFuseDataDic.At("twice").rarity, static_cast<int>(ItemData::Rarity::RARE));
    const auto second = ServerScriptManager::NextFuseAllCycle(player, handled, removed, {});
    // further has not changed since the first cycle and stays out; twice has a new rarity and is
    // taken again.
    ASSERT_EQ(second.up.size(), 1u);
    EXPECT_EQ(second.up[0].mainItemInstanceId, "twice");
    EXPECT_EQ(second.up[0].mainRarity, static_cast<int>(ItemData::Rarity::RARE));
    EXPECT_EQ(twice->GetRarity(), ItemData::Rarity::RARE);
    // An empty cycle means there is nothing left to send.
    EXPECT_TRUE(ServerScriptManager::NextFuseAllCycle(player, handled, removed, {}).Empty());
}

TEST_F(ServerScriptManagerTest, AFuseAllWithNothingToSendStillEndsOnce) {
    std::vector<bool> ended;
    gateway->fuseAllScreen.onUploadEnded = [&](bool ok) { ended.push_back(ok); };
    // No script is registered because none is called; the end must still be reported, or the
    // screen would go on waiting.
    gateway->DelayedReforgeAllEquipment(0);
    app.RunSeconds(0.5);
    EXPECT_EQ(ended, (std::vector<bool>{true}));
    EXPECT_FALSE(gateway->delayedFuseAllOn);
}

TEST_F(ServerScriptManagerTest, AFailedFuseAllUploadReleasesTheScreenAndKeepsTheWork) {
    Record("reforgeAllItem", /*refuse=*/true);
    Player& player = *LoginManager::player;
    Own("a", ItemData::Rarity::COMMON);
    player.fuseDataDic.Set("a", {"a", 2});
    std::vector<bool> ended;
    gateway->fuseAllScreen.onUploadEnded = [&](bool ok) { ended.push_back(ok); };
    gateway->DelayedReforgeAllEquipment(0);
    app.RunSeconds(1.0);
    // Comparing the whole list checks the result and also that the end was reported once.
    EXPECT_EQ(ended, (std::vector<bool>{false}));
    EXPECT_FALSE(gateway->delayedFuseAllOn);
    EXPECT_TRUE(player.fuseDataDic.ContainsKey("a"));

    // The next fuse-all is taken and goes up.
    Record("reforgeAllItem");
    // Makes the entry go up whatever rarity the local item has by now, as with "again" in the test
    // above.
    player.nowFuseDataDic.Set("a", {"a", 2});
    gateway->DelayedReforgeAllEquipment(0);
    app.RunSeconds(1.0);
    EXPECT_EQ(ended, (std::vector<bool>{false, true}));
}

TEST_F(ServerScriptManagerTest, ItemCallsSendTheirKeysAndReasons) {
    for (const char* name : {"itemCustomDataUpdate_type", "itemListCustomDataUpdate_type", "reforgeItem", "transferItem",
                             "removeItems", "recordBuyJewel"}) {
        Record(name);
    }
    auto main = Own("main", ItemData::Rarity::HERO);
    main->SetLevel(7);
    main->SetUpgrade(2);
    auto sub = Own("sub", ItemData::Rarity::HERO);
    int successes = 0;
    gateway->SaveEquipmentCustomData(CSType::upgradeAll, *main, [&] { ++successes; }, {});
    // An empty list is still sent, as the text "[]".
    gateway->UpdateItemsCustomData(CSType::checkUpgrade, {}, [&] { ++successes; }, {});
    // The missing second material goes up as an empty id instead of being left out.
    gateway->ReforgeEquipment(*main, *sub, nullptr, [&] { ++successes; }, {});
    gateway->TransferEquipment(*main, *sub, 0, 5, 1, [&] { ++successes; }, {});
    gateway->RemoveItems({sub.get()}, [&] { ++successes; }, {});
    gateway->RecordBuyJewel(2001, 100, 40);
    app.RunSeconds(0.2);
    // Calls are checked by position, so they must arrive in the order they were made.
    ASSERT_EQ(calls.size(), 6u);
    // The csType numbers are part of what is sent: 2 for upgradeAll here and 18 for checkUpgrade
    // below. Rarity 4 is HERO.
    EXPECT_EQ(calls[0].args, (json{{"jewel", 120}, {"csType", 2}, {"itemRarity", 4}, {"itemLevel", 7},
                                   {"itemUpgrade", 2}, {"ItemInstanceId", "main"}}));
    EXPECT_EQ(calls[1].args, (json{{"jewel", 120}, {"csType", 18}, {"listData", "[]"}}));
    EXPECT_EQ(calls[2].args, (json{{"mainRarity", 4}, {"mainUpgrade", 2}, {"mainItemInstanceId", "main"},
                                   {"sub1ItemInstanceId", "sub"}, {"sub2ItemInstanceId", ""}}));
    // The plain numbers 0, 5 and 1 of the call become mainUpgrade, targetLevel and targetUpgrade,
    // in that order.
    EXPECT_EQ(calls[3].args, (json{{"mainItemInstanceId", "main"}, {"targetItemInstanceId", "sub"},
                                   {"mainUpgrade", 0}, {"targetLevel", 5}, {"targetUpgrade", 1}}));
    EXPECT_EQ(calls[4].args, (json{{"removeData", R"([{"removeItemInstanceId":"sub"}])"}}));
    EXPECT_EQ(calls[5].args, (json{{"key", 2001}, {"beforeJewel", 100}, {"afterJewel", 40}}));
    // Five of the calls pass a success callback but four run: the one given to ReforgeEquipment
    // does not.
    EXPECT_EQ(successes, 4) << "a fuse's success asks nothing more";
}

TEST_F(ServerScriptManagerTest, ARefusedItemCallRunsTheFailurePathOnce) {
    Record("transferItem", /*refuse=*/true);
    auto a = Own("a", ItemData::Rarity::HERO);
    int successes = 0;
    int failures = 0;
    gateway->TransferEquipment(*a, *a, 0, 1, 0, [&] { ++successes; }, [&] { ++failures; });
    // Leaves time for a retry to show up; the recorder would count it even though it refuses.
    app.RunSeconds(2.0);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(calls.size(), 1u) << "item calls are not retried";
    EXPECT_FALSE(LoginManager::soltInventory);
}

TEST_F(ServerScriptManagerTest, TheSeasonPassRecordIsSentAgainAfterGrowingWaits) {
    Record("recordSeasonPassBuyResetUser");
    // The failures are raised in the client, so the recorder sees nothing of the first three
    // attempts.
    client.Faults().FailNext(backend::Operation::EXECUTE_CLOUD_SCRIPT, 3,
                             backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "down"));
    ServerScriptManager::RecordSeasonPassBuyResetUser(2);
    app.RunSeconds(0.5);
    EXPECT_TRUE(calls.empty());
    // Attempts fall at about 0, 1, 3 and 7 seconds (1 + 2 + 4), and the fourth gets through well
    // inside the 10.5 seconds run in all.
    app.RunSeconds(10.0);  // waits of 1, 2 and 4 seconds
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (json{{"buyPass", 2}}));
}

}  // namespace
