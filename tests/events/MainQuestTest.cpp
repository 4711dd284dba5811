// The lobby's main quest banner over the sample pack: the chain from a new profile's first step,
// its claim through the shared grant, the inventory-room refusal and the routing of unfinished steps.
#include "tests/lobby/LobbyFixture.h"

#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/MultiString.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "equipment/AbilityUI.h"
#include "equipment/InventoryUI.h"
#include "events/AchievementData.h"
#include "events/MainQuestUI.h"
#include "lobby/GetItemPopup.h"
#include "shop/ShopUI.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Condition = AchievementData::ClearCondition;

// Puts the player on a chosen step of the quest chain, taps the lobby's banner and checks the
// tap's result, the route, the payment and the step that follows. A finished step is claimed and
// moves the player on, or is refused and stays; an unfinished one only opens a screen. The banner
// leaves its outcome in lastTap ("claimed", "refused", "opened" or "none") and the screen in
// lastRoute. Some tests rewrite a quest row, which is shared through DBManager, and must put it
// back. The online fixture at the end repeats a claim against the embedded back end, where frames
// must run before the answer arrives.
class MainQuest : public lobbytest::SampleLobby {
protected:
    // The chain's start as a new profile gets it.
    MainQuest() { SetStep(10001, 0); }
    // The dictionary is static, so the filler items would otherwise still take up room in later
    // tests.
    ~MainQuest() override { LoginManager::equipDic.Clear(); }
    Player& player() { return *LoginManager::player; }
    // The pointer leads to the shared row itself, so what a test changes through it is what the
    // player and the banner see.
    static std::shared_ptr<AchievementData> Row(int uid) { return DBManager::instance->GetAchievementData(uid); }
    // The current step, finished or not.
    void SetStep(int uid, int count) {
        player().nowMainQuest = uid;
        player().nowMainQuestCount = 0;
        player().SetMainQuest();
        if (count > 0) player().nowMainQuestCount = count;
        // The constructor calls this before a lobby has been entered, hence the check. With a
        // lobby open the banner must be refreshed too, or it would still hold the previous step.
        if (LobbyUI* lobby = LobbyUI::instance) lobby->mainQuestUI->SetMainQuest();
    }
    // Each item needs its own key, since a repeated key would not add to the count.
    void FillInventory(int items) {
        for (int i = 0; i < items; ++i) {
            LoginManager::equipDic.Set("owned" + std::to_string(i), std::make_shared<EquipmentData>());
        }
    }
};

TEST_F(MainQuest, ANewProfileStartsAtItsLoginStepAndATapClaimsItThroughTheGrant) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    MainQuestUI* banner = lobby->mainQuestUI;
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->questUID, 10001);
    EXPECT_EQ(banner->countLabel->text(), "1/1") << "a login step starts at one";
    EXPECT_TRUE(banner->completeEffectObj->activeSelf());
    EXPECT_EQ(banner->rewardIconSprite->spriteName(), "ui_item_jewel") << "the jewels show before the gold";
    EXPECT_EQ(banner->rewardNumLabel->text(), "20");

    // Balances are noted before the tap, so that the checks below measure only what the claim
    // added.
    const int gold = player().GetGold();
    const int jewels = player().GetJewel();
    const int stones = player().GetUpgradeStone(1);
    banner->ClickQuest();
    EXPECT_EQ(banner->lastTap, "claimed");
    EXPECT_EQ(player().nowMainQuest, 10002);
    EXPECT_EQ(player().nowMainQuestCount, 0);
    EXPECT_EQ(banner->questUID, 10002);
    EXPECT_FALSE(banner->completeEffectObj->activeSelf());
    EXPECT_EQ(player().GetJewel(), jewels + 20);
    // Two sources add up here: the reward text has its own gold line, and the row carries gold
    // besides.
    EXPECT_EQ(player().GetGold(), gold + 2000) << "the gold line of the reward text and the row's gold";
    EXPECT_EQ(player().GetUpgradeStone(1), stones + 3);
    ASSERT_NE(lobby->getItemPopup, nullptr);
    EXPECT_TRUE(lobby->getItemPopup->IsOpen());
    EXPECT_EQ(lobby->getItemPopup->Title(), MultiString::Text("word_questClear"));

    // This tap shows that a claim moves exactly one step: 10002 has a count of 0, so the tap opens
    // a screen and leaves the step alone.
    banner->ClickQuest();
    EXPECT_EQ(banner->lastTap, "opened") << "the next step is not finished";
    EXPECT_EQ(player().nowMainQuest, 10002);
}

// Conditions that are reached once, such as a highest stage or an ability level, show only whether
// the target is met: stage 12 against 3 is "1/1" and stage 2 is "0/1". Counted conditions show the
// raw numbers and are not capped, so four plays of three read "4/3".
TEST_F(MainQuest, ProgressReadsOneOfOneForConditionsReachedOnce) {
    struct Case {
        const char* name;
        Condition condition;
        int count;
        int clearNum;
        const char* shown;
    };
    const Case cases[] = {
        {"a cleared stage far past the target", Condition::CLEARSTAGE, 12, 3, "1/1"},
        {"a stage short of the target", Condition::CLEARSTAGE, 2, 3, "0/1"},
        {"an ability level reached", Condition::ABILITYHIGHEST2, 5, 5, "1/1"},
        {"plays counted", Condition::PLAYSTAGE, 2, 3, "2/3"},
        {"plays past the target", Condition::PLAYSTAGE, 4, 3, "4/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MainQuestUI::CountText(static_cast<int>(c.condition), c.count, c.clearNum), c.shown);
    }
}

// Room is checked only if the reward text holds equipment. With 200 items owned, two swords are
// refused, while stones and gold go through on the same step.
TEST_F(MainQuest, AFullInventoryRefusesOnlyAStepThatPaysEquipment) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    MainQuestUI* banner = lobby->mainQuestUI;
    FillInventory(200);
    auto row = Row(10003);
    ASSERT_NE(row, nullptr);
    // Kept so that the shared row can be restored at the end.
    const std::string text = row->rewardItemString;
    struct Case {
        const char* name;
        const char* reward;
        const char* tap;
    };
    const Case cases[] = {
        {"two hero swords", "sword1/4/2", "refused"},
        {"stones and gold only", "weaponUp/2/3/gold/1/1000", "claimed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        row->rewardItemString = c.reward;
        // The row pays from its parsed rewards, not from the text, so a changed text has no effect
        // until it is parsed again.
        row->SetRewardItem();
        // Each case starts from step 10003, finished, whatever the case before it did to the
        // player.
        SetStep(10003, 1);
        lobby->lastTextPopup.clear();
        banner->ClickQuest();
        EXPECT_EQ(banner->lastTap, c.tap);
        // Turned into a std::string because == on two C strings would compare their addresses.
        const bool refused = std::string(c.tap) == "refused";
        EXPECT_EQ(player().nowMainQuest, refused ? 10003 : 10004);
        if (refused) {
            EXPECT_EQ(player().nowMainQuestCount, 1) << "a refused step stays finished";
        }
        EXPECT_EQ(lobby->lastTextPopup, refused ? MultiString::Text("message_equipment_full") : "");
    }
    row->rewardItemString = text;
    // Parsed again after the text is restored, or the row would go on paying the last case's
    // reward.
    row->SetRewardItem();
}

// The route depends on the step's condition alone, so one row is given each condition in turn.
// Both shop routes open the same shop and differ in the tab: 0 for random boxes, 1 for the daily
// items.
TEST_F(MainQuest, AnUnfinishedStepOpensTheScreenWhereItProgressesAndChangesNothing) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    MainQuestUI* banner = lobby->mainQuestUI;
    auto row = Row(10005);
    ASSERT_NE(row, nullptr);
    const Condition kept = row->clearCondition;
    struct Case {
        const char* name;
        Condition condition;
        const char* route;
        std::function<bool()> open;
    };
    const Case cases[] = {
        {"ability books", Condition::USEABILITYBOOK, "ability", [&] { return lobby->abilityUI->IsOpen(); }},
        {"an upgrade", Condition::EQUIPMENTUPGRADE, "inventory", [&] { return lobby->inventoryUI->IsOpen(); }},
        {"kills", Condition::KILLENEMY, "", [] { return true; }},
        {"a daily shop buy", Condition::BUYSHOPDAILYITEM, "shopDaily",
         [&] { return lobby->shopUI->IsOpen() && lobby->shopUI->shownTab == 1; }},
        {"a random box", Condition::USERANDOMBOX, "shopRandomBox",
         [&] { return lobby->shopUI->IsOpen() && lobby->shopUI->shownTab == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        row->clearCondition = c.condition;
        SetStep(10005, 0);
        banner->ClickQuest();
        EXPECT_EQ(banner->lastTap, "opened");
        EXPECT_EQ(banner->lastRoute, c.route);
        EXPECT_TRUE(c.open());
        EXPECT_EQ(player().nowMainQuest, 10005);
        EXPECT_EQ(player().nowMainQuestCount, 0);
        // Screens are closed after each case, so that the next IsOpen() can be true only through
        // its own tap.
        if (lobby->abilityUI->IsOpen()) lobby->abilityUI->UIOff();
        if (lobby->inventoryUI->IsOpen()) lobby->inventoryUI->UIOff();
        if (lobby->shopUI->IsOpen()) lobby->shopUI->UIOff();
    }
    // The condition belongs to the shared row and would change the quest for later tests.
    row->clearCondition = kept;
}

// Step 10006 has no successor. Claiming it leaves the player without a quest, the banner switches
// to its finished look, and a further tap has nothing to act on.
TEST_F(MainQuest, TheLastStepsClaimEndsTheChain) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    MainQuestUI* banner = lobby->mainQuestUI;
    SetStep(10006, 5);
    banner->SetMainQuest();
    EXPECT_EQ(banner->countLabel->text(), "1/1");
    banner->ClickQuest();
    EXPECT_EQ(banner->lastTap, "claimed");
    EXPECT_EQ(player().mainQuest, nullptr);
    EXPECT_TRUE(banner->finishObj->activeSelf());
    EXPECT_TRUE(banner->allClearObj->activeSelf());
    EXPECT_EQ(banner->explainLabel->text(), MultiString::Text("word_finish"));
    banner->ClickQuest();
    EXPECT_EQ(banner->lastTap, "none");
}

// On the embedded back end: equipment lines are made on the server, and a grant record that cannot
// be finished refuses the claim.
class MainQuestOnline : public lobbytest::OnlineLobby {
protected:
    MainQuestOnline() {
        Player& player = *LoginManager::player;
        player.nowMainQuest = 10003;
        player.nowMainQuestCount = 0;
        player.SetMainQuest();
        player.nowMainQuestCount = 1;
        row = DBManager::instance->GetAchievementData(10003);
        text = row->rewardItemString;
        row->rewardItemString = "sword2/4/2";
        row->SetRewardItem();
    }
    ~MainQuestOnline() override {
        row->rewardItemString = text;
        row->SetRewardItem();
        client.Faults().Clear();
    }
    std::shared_ptr<AchievementData> row;
    std::string text;
};

// A claim that pays equipment waits for an earlier grant record to be finished. If that keeps
// failing, nothing is paid, not even the jewels, and the step stays finished for another try.
TEST_F(MainQuestOnline, TwoHeroSwordsAreTwoLinesAndABusyGrantRecordLeavesTheStepAsItWas) {
    struct Case {
        const char* name;
        bool down;
        const char* tap;
    };
    const Case cases[] = {
        {"the grant goes ahead", false, "claimed"},
        {"an earlier grant cannot be finished", true, "refused"},
    };
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    MainQuestUI* banner = lobby->mainQuestUI;
    Player& player = *LoginManager::player;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.nowMainQuest = 10003;
        player.nowMainQuestCount = 0;
        player.SetMainQuest();
        player.nowMainQuestCount = 1;
        banner->SetMainQuest();
        if (c.down) {
            // One failed confirmation is enough to leave the sword1 grant unfinished, which the
            // ASSERT below makes sure of before the claim is tried.
            client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 1, Down());
            lobby->GetRewardItem(ServerScriptManager::CSType::post, "Got", {ItemData::ItemType::EQUIPMENT}, {"sword1"},
                                 {1}, {ItemData::Rarity::RARE});
            app->RunSeconds(2.0);
            ASSERT_TRUE(LoginManager::RecordPending());
            // Five more failures are queued so that the attempts made during the claim fail as
            // well and the record stays pending.
            client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 5, Down());
        }
        // Counted after the blocking grant is set up, so only the claim's own effect is measured.
        const int owned = OwnedOnServer("sword2");
        const int jewels = player.GetJewel();
        lobby->lastTextPopup.clear();
        banner->ClickQuest();
        // The claim is settled with the server over several frames; lastTap holds its result only
        // after these have run.
        app->RunSeconds(2.0);
        EXPECT_EQ(banner->lastTap, c.tap);
        if (c.down) {
            EXPECT_EQ(player.nowMainQuest, 10003);
            EXPECT_EQ(player.nowMainQuestCount, 1);
            EXPECT_EQ(player.GetJewel(), jewels) << "nothing paid";
            EXPECT_EQ(OwnedOnServer("sword2"), owned);
            EXPECT_EQ(lobby->lastTextPopup, MultiString::Text("message_checkNetwork"));
        } else {
            EXPECT_EQ(player.nowMainQuest, 10004);
            EXPECT_EQ(player.GetJewel(), jewels + 20);
            // A count of two has to become two separate items on the server, not one line with a
            // count of 2.
            EXPECT_EQ(OwnedOnServer("sword2"), owned + 2) << "one line for each sword";
        }
        client.Faults().Clear();
        // With the faults gone, an empty request gives the pending record its chance to finish, so
        // that no block outlives this case.
        LoginManager::AskGrant({}, {});
        app->RunSeconds(2.0);
    }
}

}  // namespace
