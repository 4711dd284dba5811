// The lobby's reward grant and its level-up twin over the sample pack: what the profile gets, what
// the popups show and in which order, and how the cells come out.
#include "tests/lobby/LobbyFixture.h"

#include "data/InvenItemData.h"
#include "engine/ui/UILabel.h"
#include "equipment/SkillItemData.h"
#include "engine/ui/UISprite.h"
#include "lobby/GetItemListObj.h"
#include "lobby/GetItemPopup.h"
#include "lobby/LevelUpPopup.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <set>

namespace {

using lobbytest::SampleLobby;
using Type = ItemData::ItemType;
using Rarity = ItemData::Rarity;

// Cases on the lobby without a back end client. The helpers turn a popup into plain strings, so
// one comparison covers content and order, and step frames until the reveal is over.
class LobbyGrant : public SampleLobby {
protected:
    static std::string Icon(const std::string& key) { return DBManager::instance->GetInvenItemData(key)->iconName; }
    // The popup's cells as "icon xcount", in order.
    static std::vector<std::string> Cells(const RewardListPopup& popup) {
        // The read is bounded by itemCount, not by the list's length; at() throws if the count
        // ever exceeds the cells that exist.
        std::vector<std::string> cells;
        for (int i = 0; i < popup.itemCount; ++i) {
            const GetItemListObj* cell = popup.getItemList.at(i);
            // The label's text is read whether or not the label is active, so a cell that hides
            // its count needs its own check on the label's object.
            cells.push_back(cell->iconSprite->spriteName() + " x" + cell->quantityLabel->text());
        }
        return cells;
    }
    // Gives the reveal at most 300 frames. Running out of frames is not reported here, so the
    // caller has to check the button itself afterwards.
    void RunUntilConfirmShows(const RewardListPopup& popup) {
        for (int frame = 0; frame < 300 && !popup.confirmButtonObj->activeSelf(); ++frame) app->RunFrames(1);
    }
};

TEST_F(LobbyGrant, ALevelGainedInARunIsPaidWhenTheLobbyOpens) {
    Player& player = *LoginManager::player;
    // Set before Enter, because the entry is what turns exp into a level. Level and beforeLevel
    // start equal, so the gain can only come from the exp: 150 covers the 100 needed and the
    // player reaches level 2.
    player.level = 1;
    player.beforeLevel = 1;
    player.exp = 150;  // the sample's level 1 needs 100
    const int gold = player.GetGold();
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(player.level, 2);
    EXPECT_EQ(player.GetGold(), gold + 1000) << "the sample's level 2 pays 1000 gold";
    LevelUpPopup* popup = lobby->levelUpRewardPopup;
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->levelLabel->text(), "2");
    // Comparing the whole list also proves that gold is the only cell, with no second reward next
    // to it.
    EXPECT_EQ(Cells(*popup), std::vector<std::string>{Icon("gold") + " x1000"});
    RunUntilConfirmShows(*popup);
    EXPECT_TRUE(popup->confirmButtonObj->activeSelf());
    popup->UIOff();
    EXPECT_FALSE(popup->IsOpen());
    // A second check on the same profile finds no new level, so the gold must stay at 1000 above
    // the start.
    lobby->CheckLevelUp(false);
    EXPECT_EQ(player.GetGold(), gold + 1000) << "paid once";
}

TEST_F(LobbyGrant, TheSharedGrantCreditsEachKindAndShowsItInItsOrder) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    Player& player = *LoginManager::player;
    // The balances are taken after Enter, so nothing the entry itself changes is counted as part
    // of the grant.
    const int gold = player.GetGold();
    const int jewels = player.GetJewel();
    const int stamina = player.stamina;
    const int weaponStones = player.GetUpgradeStone(1);
    // The four lists are parallel: index i in types, uids, counts and rarities describes one
    // reward line, so an entry added to one needs its partner in the others.
    const std::vector<Type> types{Type::EQUIPMENT, Type::MONEY,     Type::MATERIAL, Type::RANDOMBOX, Type::MONEY,
                                  Type::MATERIAL,  Type::MONEY,     Type::MONEY,    Type::EVENT,     Type::MATERIAL,
                                  Type::MONEY};
    // Eleven lines become six cells. The box, the event and "diamonds" get none, the gold lines
    // merge (100 + 50 = 150) and so do the weaponUp lines (2 + 3 = 5).
    const std::vector<std::string> uids{"sword1", "jewel", "weaponUp", "box", "gold", "abilityStone",
                                        "stamina", "gold", "event", "weaponUp", "diamonds"};
    const std::vector<int> counts{1, 30, 2, 1, 100, 5, 4, 50, 1, 3, 9};
    const std::vector<Rarity> rarities(types.size(), Rarity::COMMON);
    lobby->GetRewardItem(ServerScriptManager::CSType::post, "Got", types, uids, counts, rarities);

    EXPECT_EQ(player.GetGold(), gold + 150);
    EXPECT_EQ(player.GetJewel(), jewels + 30);
    EXPECT_EQ(player.stamina, stamina + 4);
    EXPECT_EQ(player.GetUpgradeStone(1), weaponStones + 5);
    EXPECT_EQ(lobby->purchaseGold, 150);
    EXPECT_EQ(lobby->purchaseEquipList.size(), 1u);
    GetItemPopup* popup = lobby->getItemPopup;
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->Title(), "Got");
    const auto cells = Cells(*popup);
    // Stops the test here on a wrong count, since the checks below index the cells directly. The
    // order is the popup's own: the sword is the first line granted but the last cell shown.
    ASSERT_EQ(cells.size(), 6u) << "gold, jewel, stamina, the stones, the ability stones, the sword";
    EXPECT_EQ(cells[0], Icon("gold") + " x150");
    EXPECT_EQ(cells[1], Icon("jewel") + " x30");
    EXPECT_EQ(cells[2], Icon("stamina") + " x4");
    EXPECT_EQ(cells[3], Icon("weaponUp") + " x5") << "both stone lines in one cell";
    EXPECT_EQ(cells[4], Icon("abilityStone") + " x5");
    EXPECT_FALSE(popup->getItemList[5]->quantityLabel->gameObject()->activeSelf()) << "equipment shows no count";
}

TEST_F(LobbyGrant, RandomStonesDrawOneAtLeast) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    Player& player = *LoginManager::player;
    int before = 0;
    // The stone type is drawn at random, so only the sum over types 1 to 6 can be predicted.
    for (int type = 1; type <= 6; ++type) before += player.GetUpgradeStone(type);
    // The count is 0 on purpose: the draw still has to yield one stone.
    lobby->GetRewardItem(ServerScriptManager::CSType::post, "Got", {Type::MATERIAL}, {"randomUp"}, {0}, {Rarity::COMMON});
    int after = 0;
    for (int type = 1; type <= 6; ++type) after += player.GetUpgradeStone(type);
    EXPECT_EQ(after, before + 1);
}

TEST_F(LobbyGrant, AnEmptyGrantOpensAnEmptyPopupWhoseConfirmWaits) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    lobby->GetRewardItem(ServerScriptManager::CSType::post, "Got", {}, {}, {}, {});
    GetItemPopup* popup = lobby->getItemPopup;
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->itemCount, 0);
    // Cells appear 0.15 s apart, so one second would be long enough for a short reveal to reach
    // the button if one had started.
    app->RunSeconds(1.0);
    EXPECT_FALSE(popup->confirmButtonObj->activeSelf()) << "no cell was ever made: no reveal";
}

TEST_F(LobbyGrant, TenCellsPopInOneByOneAndTheRestAtOnce) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    GetItemPopup* popup = lobby->getItemPopup;
    const std::vector<std::string> icons(11, "ui_item_gold");
    const std::vector<int> counts(11, 1);
    // The popup is driven by hand here: filled, opened, given its button flag, and only then is
    // the reveal started, so ShowEffect finds everything in place.
    popup->SetPopup("Got", icons, counts, nullptr, nullptr, {});
    popup->UIOn();
    popup->confirmButtonAutoOn = true;
    popup->ShowEffect();
    // Cells stand in rows of five, 200 apart both ways, from x -400. Index 10 is the first of the
    // third row, at (-400, -400); index 3 is the fourth of the first row, at -400 + 3 * 200 = 200.
    EXPECT_EQ(popup->getItemList[10]->transform().localPosition(), (engine::Vector3{-400, -400, 0}));
    EXPECT_EQ(popup->getItemList[3]->transform().localPosition(), (engine::Vector3{200, 0, 0}));
    popup->UIOff();
    EXPECT_TRUE(popup->IsOpen()) << "closing waits for the reveal";
    // The game time each cell came out at, and the confirm button's.
    std::vector<double> shownAt(11, -1);
    // A negative time means "not seen yet", both here and in shownAt; the loop records the first
    // sighting only.
    double confirmAt = -1;
    // Cells and button are sampled before the frame runs, so whatever appeared in the same frame
    // gets the identical time. The limit of 200 frames keeps a reveal that never ends from hanging
    // the test.
    for (int frame = 0; frame < 200 && confirmAt < 0; ++frame) {
        for (int i = 0; i < 11; ++i) {
            if (shownAt[i] < 0 && popup->getItemList[i]->gameObject()->activeSelf()) shownAt[i] = engine::Time::time();
        }
        if (popup->confirmButtonObj->activeSelf()) confirmAt = engine::Time::time();
        app->RunFrames(1);
    }
    // Cells are only seen at frame boundaries, so a measured gap may differ from 0.15 s by up to
    // one frame.
    const double frame = 1.0 / engine::Time::targetFrameRate();
    for (int i = 1; i < 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(shownAt[i] - shownAt[i - 1], 0.15, frame) << "one pop-in every 0.15 s";
    }
    // Exact equality of doubles holds because both values are read in the same pass of the loop,
    // with no frame run between them.
    EXPECT_EQ(confirmAt, shownAt[10]) << "the eleventh shows at once, with the confirm button";
    popup->UIOff();
    EXPECT_FALSE(popup->IsOpen());
}

using LobbyClaim = lobbytest::OnlineLobby;

// A grant with equipment first has to finish the account's pending record. If that fails, the
// claim must leave no trace: no callback, no gold, no popup, only the network message. A claim of
// money alone goes through whatever the record's state.
TEST_F(LobbyClaim, AClaimIsRefusedUnmarkedWhileAFailedGrantCannotBeFinished) {
    struct Case {
        const char* name;
        bool equipment;
        bool down;  // while the claim asks
        // Whether the claim is expected to go through: its callback runs, 100 gold is added and
        // one more grant is shown.
        bool paid;
    };
    const Case cases[] = {
        {"equipment, the earlier grant is finished first", true, false, true},
        {"equipment, the earlier grant cannot be finished", true, true, false},
        {"no equipment never waits for the record", false, true, true},
    };
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    Player& player = *LoginManager::player;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client.Faults().Clear();
        // An earlier grant's confirmation failed: its record holds a paid order.
        client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 1, Down());
        lobby->GetRewardItem(ServerScriptManager::CSType::post, "Got", {Type::EQUIPMENT}, {"sword1"}, {1},
                             {Rarity::RARE});
        app->RunSeconds(2.0);
        ASSERT_TRUE(LoginManager::RecordPending());
        // Counted after the failed confirmation, so a later rise by one can only be the earlier
        // grant being completed.
        const int swords = OwnedOnServer("sword1");
        const int granted = OwnedOnServer("sword2");
        // Five failures in a row, so that repeated attempts to confirm fail as well. Those left
        // unused are cleared at the end of the case.
        if (c.down) client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 5, Down());
        // Emptied so that a message found later was raised by this claim and not by an earlier
        // step.
        lobby->lastTextPopup.clear();
        const int gold = player.GetGold();
        const int shown = lobby->grantsShown;
        bool marked = false;
        std::vector<Type> types{Type::MONEY};
        if (c.equipment) types.push_back(Type::EQUIPMENT);
        // Unlike GetRewardItem, this call may refuse. The callback is where a caller marks its
        // claim as taken, so it must run exactly when the reward is paid.
        lobby->AskRewardItem(ServerScriptManager::CSType::post, "Got", types, {"gold", "sword2"}, {100, 1},
                             {Rarity::COMMON, Rarity::HERO}, [&] { marked = true; });
        app->RunSeconds(2.0);
        EXPECT_EQ(marked, c.paid);
        EXPECT_EQ(player.GetGold(), gold + (c.paid ? 100 : 0));
        EXPECT_EQ(lobby->grantsShown, shown + (c.paid ? 1 : 0));
        EXPECT_EQ(lobby->lastTextPopup, c.paid ? "" : MultiString::Text("message_checkNetwork"));
        if (c.equipment) {
            EXPECT_EQ(OwnedOnServer("sword2"), granted + (c.paid ? 1 : 0));
            EXPECT_EQ(OwnedOnServer("sword1"), swords + (c.down ? 0 : 1)) << "the earlier grant's item";
        }
        // The account's record is worked off before the next case.
        client.Faults().Clear();
        // An ask with no items of its own still drives the pending record to completion. The
        // faults have to be cleared first, or the confirmation would fail again.
        LoginManager::AskGrant({}, {});
        app->RunSeconds(2.0);
        ASSERT_FALSE(LoginManager::RecordPending());
    }
}

TEST_F(LobbyClaim, SkillBookLinesBecomeOwnedBooksWithTheirRarityAndShowTheirIcon) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    // The skill books are static to LoginManager and the fixture does not reset them, so books
    // from another test would upset the count below.
    LoginManager::skillItemDic.Clear();
    lobby->GetRewardItem(ServerScriptManager::CSType::post, "Got", {Type::SKILLBOOK, Type::SKILLBOOK, Type::EQUIPMENT},
                         {"skillmain1", "skillmain1", "sword1"}, {1, 1, 1}, {Rarity::HERO, Rarity::HERO, Rarity::RARE});
    EXPECT_EQ(lobby->purchaseSkillBookList.size(), 1u) << "merged by uid and rarity";
    const GetItemPopup& popup = *lobby->getItemPopup;
    // The merge is for display only: two book lines share one cell with the count 2, while two
    // separate books are owned further down. Equipment comes before books although it was granted
    // last.
    ASSERT_EQ(popup.itemCount, 2) << "the sword's cell, then one for the two books";
    const GetItemListObj* cell = popup.getItemList.at(1);
    EXPECT_EQ(cell->iconSprite->spriteName(), "skill_icon_skill_main_1");
    EXPECT_EQ(cell->quantityLabel->text(), "2");
    app->RunSeconds(3.0);
    int books = 0;
    for (const auto& [id, book] : LoginManager::skillItemDic) {
        books += book->uid == "skillmain1" && book->GetRarity() == Rarity::HERO;
    }
    EXPECT_EQ(books, 2);
    std::vector<std::string> stored;
    client.GetUserInventory(
        [&](const backend::InventoryResult& r) {
            for (const auto& item : r.inventory) {
                const auto rarity = item.customData.find("itemRarity");
                // "none" makes a book that reached the inventory without its rarity visible in the
                // comparison, instead of dropping it. HERO is stored as "4".
                if (item.itemId == "skillmain1") stored.push_back(rarity == item.customData.end() ? "none" : rarity->second);
            }
        },
        {});
    // The reply arrives while frames run, so the list is complete only after this.
    app->RunFrames(2);
    EXPECT_EQ(stored, (std::vector<std::string>{"4", "4"})) << "the books' data is on the back end";
    EXPECT_EQ(OwnedOnServer("sword1"), 1);
    EXPECT_FALSE(LoginManager::RecordPending());
}

TEST_F(LobbyClaim, LobbyEquipmentGoesUpInOneUploadUnderTheCallersReasonAndStaysPendingUntilItLands) {
    struct Case {
        const char* name;
        bool levelReward;
        bool uploadFails;
        // The csType number the upload must carry: 12 for the coupon call, 10 for the level
        // reward.
        int reason;
    };
    const Case cases[] = {
        {"a coupon's grant", false, false, 12},
        {"a level reward", true, false, 10},
        {"an upload that fails", false, true, 12},
    };
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    // Instance ids start again with each back end.
    LoginManager::equipDic.Clear();
    Player& player = *LoginManager::player;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client.Faults().Clear();
        // The back end keeps its script records across the cases, so only those after this index
        // belong to the current one.
        const std::size_t seen = backend.AdminScriptRecords(client.PlayerId()).size();
        // equipDic also grows from case to case; the new items are found as the ids that were not
        // in it before.
        std::set<std::string> before;
        for (const auto& [id, item] : LoginManager::equipDic) before.insert(id);
        if (c.uploadFails) client.Faults().FailNext(backend::Operation::EXECUTE_CLOUD_SCRIPT, 1, Down());
        const std::vector<Type> types{Type::EQUIPMENT, Type::EQUIPMENT};
        if (c.levelReward) {
            lobby->GetLevelRewardItem("3", types, {"sword1", "armor1"}, {2, 1}, {Rarity::RARE, Rarity::HERO});
        } else {
            lobby->GetRewardItem(ServerScriptManager::CSType::coupon, "Got", types, {"sword1", "armor1"}, {2, 1},
                                 {Rarity::RARE, Rarity::HERO});
        }
        app->RunSeconds(3.0);
        std::vector<std::string> made;
        for (const auto& [id, item] : LoginManager::equipDic) {
            if (!before.contains(id)) made.push_back(id);
        }
        const auto records = backend.AdminScriptRecords(client.PlayerId());
        std::vector<std::string> names;
        // Starts as an empty object because value() throws on a null json. Without an upload the
        // defaults apply and the checks fail with a readable message.
        nlohmann::json upload = nlohmann::json::object();
        for (std::size_t i = seen; i < records.size(); ++i) {
            names.push_back(records[i].first);
            if (records[i].first == "itemListCustomDataUpdate_type") upload = nlohmann::json::parse(records[i].second);
        }
        // Two swords and one armor make three instances, and they exist locally even when the
        // upload fails.
        ASSERT_EQ(made.size(), 3u);
        if (c.uploadFails) {
            // A failed call leaves no script record, and the data of the three items stays in
            // upgradeDataDic, waiting to be sent.
            EXPECT_TRUE(names.empty());
            for (const std::string& id : made) EXPECT_NE(player.upgradeDataDic.Find(id), nullptr) << "kept for the next sign-in";
            player.upgradeDataDic.Clear();
            continue;
        }
        EXPECT_EQ(names, std::vector<std::string>{"itemListCustomDataUpdate_type"}) << "one upload, no item alone";
        EXPECT_EQ(upload.value("csType", 0), c.reason);
        std::multiset<std::string> sent;
        // listData is JSON text inside the JSON record, so it needs a second parse.
        for (const auto& entry : nlohmann::json::parse(upload.value("listData", "[]"))) {
            sent.insert(std::to_string(entry.value("itemRarity", 0)) + "/" + std::to_string(entry.value("itemLevel", 0)));
        }
        // A multiset ignores the order of the upload but still counts both equal swords: rarity 3
        // (RARE) twice and 4 (HERO) once, all at level 1.
        EXPECT_EQ(sent, (std::multiset<std::string>{"3/1", "3/1", "4/1"}));
        for (const std::string& id : made) EXPECT_EQ(player.upgradeDataDic.Find(id), nullptr) << "the upload landed";
    }
}

TEST(RewardCells, FirstColumnAndFrames) {
    struct Case {
        const char* name;
        int cells;
        float x0;
    };
    // The first row is centred on 0 with cells 200 apart, so x0 is -100 * (cells - 1): four cells
    // give -300. A row holds five at most, so eleven cells start at -400 just as five do.
    const Case cases[] = {{"one", 1, 0}, {"two", 2, -100}, {"four", 4, -300}, {"five", 5, -400}, {"eleven", 11, -400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RewardListPopup::FirstColumn(c.cells), c.x0);
    }
    EXPECT_STREQ(GetItemListObj::FrameSprite(Rarity::MYTH), "equipment_frame_red");
    EXPECT_STREQ(GetItemListObj::FrameSprite(Rarity::NONE), "equipment_frame_brown");
    EXPECT_STREQ(GetItemListObj::SlotSprite(6), "btn_icon_medal_0");
    // A slot number without a picture gives an empty string, not null.
    EXPECT_STREQ(GetItemListObj::SlotSprite(9), "");
}

}  // namespace
