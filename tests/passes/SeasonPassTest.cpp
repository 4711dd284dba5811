// The season pass in the sample lobby on the embedded back end: the season's catalog laid out as two
// tracks, the scroll to the first claimable level, the jewel level-up, claims by kind with their
// equipment made in one recorded grant, the two passes, and a new season.
#include "shop/passes/SeasonPassUI.h"

#include "backend/Types.h"
#include "data/EquipmentData.h"
#include "data/MultiString.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/devices/Devices.h"
#include "engine/devices/LocalPurchaseStore.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "lobby/GetItemPopup.h"
#include "shop/SeasonPassData.h"
#include "shop/passes/SeasonPassBuyPopup.h"
#include "shop/passes/SeasonPassItemData.h"
#include "shop/passes/SeasonPassItemObj.h"
#include "shop/passes/SeasonPassLevelObj.h"
#include "tests/passes/PassFixture.h"

#include <nlohmann/json.hpp>

namespace {

using engine::DateTime;

// Walks the season pass panel through a season: catalog loading, scrolling, buying levels and
// passes, claiming, and the change to a new season. The state lives in two places, the profile's
// season data and the panel's own copies such as its level, so tests that write the profile
// directly either redraw the panel or set both. A profile that should already be mid-season must
// be prepared before `Open`, because entering the lobby starts the season for one that has none.
// Claims pass through a cell's press and release, then a grant the back end answers, and several
// tests make that back end fail to check what is kept and what is refused.
class SeasonPassTest : public passtest::SeasonLobby {
protected:
    SeasonPassData& Pass() { return *LoginManager::player->seasonPassData; }

    // The lobby entered (which starts season 1 for a profile that has none yet), its catalog
    // loaded, the panel opened from its lobby button.
    SeasonPassUI* Open() {
        LobbyUI* lobby = Enter();
        if (lobby == nullptr || lobby->seasonPassUI == nullptr) return nullptr;
        // The catalog is asked for on entry and answered some frames later, so the wait comes
        // before the button opens the panel.
        app->RunFrames(3);
        lobby->SeasonPassButtonClick();
        app->RunFrames(1);
        return lobby->seasonPassUI;
    }
    engine::Vector2 ScreenOf(engine::GameObject* object) {
        return app->ui().WorldToScreen(object->transform().position());
    }
    // Two frames are enough for a button to react but not for a purchase to finish, so tests that
    // buy a pass run two more seconds themselves.
    void Tap(engine::GameObject* object) {
        engine::Input::TapPointer(ScreenOf(object));
        app->RunFrames(2);
    }
    // Kept apart from `Release`, so a test can let time pass or move the track in between. The
    // frame after it lets the cell see the press before the pointer changes again.
    void Press(SeasonPassItemObj* cell) {
        engine::Input::PressPointer(ScreenOf(cell->getButton));
        app->RunFrames(1);
    }
    void Release() {
        engine::Input::ReleasePointer();
        app->RunFrames(1);
    }
    // The track scrolled as far as it goes towards the cell, which then stands on the screen.
    void Reveal(SeasonPassItemObj* cell) {
        // Overwrites the level the panel worked out for itself, so a test of that value has to
        // read it before revealing or tapping any cell.
        cell->seasonPassUI->getMinLevel = cell->level;
        cell->seasonPassUI->ShowNowLevel();
    }
    // The profile in the running season at this level, with this pass bought this season.
    void InSeason(int level, int pass) {
        // With season, dates and level already in place, entering the lobby has no season to start
        // and leaves the level alone.
        Pass().season = 1;
        Pass().startDate = LoginManager::nowSeasonPass->startDate;
        Pass().endDate = LoginManager::nowSeasonPass->endDate;
        Pass().level = level;
        Pass().buyPass = pass;
        // The pass counts only while this matches the running season; with another number
        // `CheckBuyPass` would answer 0.
        Pass().buyPassSeason = 1;
    }
    // The items-received popup of an earlier claim closed, as its player confirms it.
    void TapCell(SeasonPassItemObj* cell) {
        if (GetItemPopup* received = cell->seasonPassUI->lobbyUI->getItemPopup; received->IsOpen()) received->UIOff();
        Reveal(cell);
        Press(cell);
        Release();
        // Leaves time for the claim's grant to be answered, so callers can check the back end and
        // the block right away.
        app->RunSeconds(2);
    }
    static SeasonPassItemObj* Free(SeasonPassUI* panel, int level) { return panel->seasonPassFreeItemObjDic.at(level); }
    static SeasonPassItemObj* Charged(SeasonPassUI* panel, int level) {
        return panel->seasonPassChargedItemObjDic.at(level);
    }
    // Counts the client's own equipment list, whereas `OwnedOnServer` asks the back end; comparing
    // both shows that a grant reached each side.
    int Owned(const std::string& uid) const {
        int n = 0;
        for (const auto& [id, item] : LoginManager::equipDic) n += item->uid == uid;
        return n;
    }
};

TEST_F(SeasonPassTest, TheSeasonsCatalogLaysOutAFullTrack) {
    SeasonPassUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    // 2 is the state with the catalog in place; a failed load leaves 0.
    EXPECT_EQ(panel->setCatalog, 2);
    ASSERT_TRUE(panel->productReady);
    EXPECT_EQ(Pass().season, 1) << "the lobby's check started the season";
    EXPECT_EQ(panel->seasonPassFreeItemObjDic.size(), 30u);
    EXPECT_EQ(panel->seasonPassChargedItemObjDic.size(), 30u);
    EXPECT_EQ(panel->seasonPassLevelObjDic.size(), 30u);
    EXPECT_EQ(panel->rewardMaxLevel, 30);
    EXPECT_EQ(Pass().maxLevel, 30);
    // The flags are indexed by level, so 30 levels need 31 entries and entry 0 belongs to no
    // level.
    EXPECT_EQ(Pass().getFreeItemCheck.size(), 31u);
    EXPECT_EQ(Pass().getChargedItemCheck.size(), 31u);
    // 30 levels of 300 each.
    EXPECT_EQ(panel->itemGridBGSprite->width(), 9000);
    // Cells are centred at (level - 1) × 300, from 0 for level 1 to 8700 for level 30, so a
    // background over all of them is centred halfway, at 4350.
    EXPECT_FLOAT_EQ(panel->itemGridBGSprite->transform().localPosition().x, 4350);
    EXPECT_TRUE(panel->unchargedBGSprite->gameObject()->activeSelf()) << "no pass bought: the charged track is covered";
    EXPECT_EQ(panel->unchargedBGSprite->width(), 9000);
    // (7 - 1) × 300 = 1800.
    EXPECT_FLOAT_EQ(Free(panel, 7)->transform().localPosition().x, 1800);
    // Level 1: its free reward is open, the rest locked, the charged track locked without a pass.
    EXPECT_TRUE(Free(panel, 1)->RedDot());
    EXPECT_TRUE(Free(panel, 2)->Locked());
    EXPECT_TRUE(Charged(panel, 1)->Locked());
    EXPECT_FALSE(Charged(panel, 1)->RedDot());
    EXPECT_TRUE(panel->CheckRedDot());
    EXPECT_TRUE(panel->lobbyUI->seasonPassRedDotObj->activeSelf());
    // The next level's marker sells the level's missing exp.
    SeasonPassLevelObj* next = panel->seasonPassLevelObjDic.at(2);
    EXPECT_TRUE(next->levelUpButtonObj->activeSelf());
    // The level needs 100 exp and none is earned yet, so all of it is on sale.
    EXPECT_EQ(next->levelUpCostLabel->text(), "100");
    // Only the level right after the current one can be bought, so levels cannot be skipped.
    EXPECT_FALSE(panel->seasonPassLevelObjDic.at(3)->levelUpButtonObj->activeSelf());
    EXPECT_EQ(panel->seasonPassLevelObjDic.at(1)->levelBGSprite->spriteName(), "pass_level_bg_on");
    EXPECT_EQ(next->levelBGSprite->spriteName(), "pass_level_bg_off");
    // Rewards by kind: an equipment's catalog rarity, a box's frame, an item's own rarity.
    EXPECT_EQ(Charged(panel, 2)->GetSeasonPassItemData()->itemRarity, 3);
    EXPECT_EQ(Charged(panel, 30)->GetSeasonPassItemData()->itemRarity, 5);
    // A box swaps the icon sprite for its own object; showing both would draw one over the other.
    EXPECT_TRUE(Free(panel, 10)->boxIconObj->activeSelf());
    EXPECT_FALSE(Free(panel, 10)->iconSprite->gameObject()->activeSelf());
    EXPECT_EQ(Free(panel, 1)->quantityLabel->text(), "1");
    EXPECT_EQ(Free(panel, 3)->quantityLabel->text(), "5");
    EXPECT_EQ(Free(panel, 6)->quantityLabel->text(), "20");
}

TEST_F(SeasonPassTest, CatalogIdsOtherThanALevelAndATrackAreLeftOut) {
    SeasonPassUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    struct Case {
        const char* id;
        bool counted;  // toward the highest reward level
    };
    // An id needs exactly two parts, a number and a track. `3_bonus` has the shape but no known
    // track, so it makes no cell and yet raises the highest level to 3. One part, three parts or a
    // first part that is no number are dropped before that.
    const Case cases[] = {{"3_bonus", true}, {"3", false}, {"3_free_x", false}, {"x_free", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The opening has already filled these from the season's real catalog, so they are emptied
        // for each case to see only what the one reward adds.
        panel->freeDic.clear();
        panel->chargedDic.clear();
        panel->rewardMaxLevel = 0;
        // The item inside the bundle is present in the same list, so the reward can only be left
        // out because of its id.
        backend::CatalogItem gold{"gold", "MONEY", "SeasonPass1", "", "", {}, {}, {}};
        backend::CatalogItem reward{c.id, "REWARD", "SeasonPass1", "", "", {}, backend::BundleContents{{"gold"}, {}}, {}};
        panel->SetSeasonPassCatalog({gold, reward});
        EXPECT_TRUE(panel->freeDic.empty());
        EXPECT_TRUE(panel->chargedDic.empty());
        EXPECT_EQ(panel->rewardMaxLevel, c.counted ? 3 : 0);
    }
}

TEST_F(SeasonPassTest, AFailedCatalogShowsTheNoticeAndTheNextOpeningAsksAgain) {
    // Set before the lobby is entered, since the entry is what sends the first request. Only one
    // failure is queued, so the second request goes through.
    client.Faults().FailNext(backend::Operation::GET_CATALOG_ITEMS, 1, Down());
    LobbyUI* lobby = Enter();
    app->RunFrames(3);
    SeasonPassUI* panel = lobby->seasonPassUI;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->setCatalog, 0);
    EXPECT_FALSE(panel->CheckRedDot()) << "no catalog, nothing to claim";
    EXPECT_TRUE(panel->checkNetworkObj->activeSelf());
    EXPECT_TRUE(panel->freeDic.empty());
    lobby->SeasonPassButtonClick();
    // Checked before any frame runs: the loading sign has to replace the network notice at once,
    // not when the answer arrives.
    EXPECT_TRUE(panel->loadingObj->activeSelf());
    EXPECT_FALSE(panel->checkNetworkObj->activeSelf());
    app->RunFrames(3);
    EXPECT_EQ(panel->setCatalog, 2);
    EXPECT_FALSE(panel->loadingObj->activeSelf());
    EXPECT_EQ(panel->seasonPassFreeItemObjDic.size(), 30u);
    EXPECT_TRUE(panel->CheckRedDot());
}

TEST_F(SeasonPassTest, TheTracksScrollToTheFirstClaimableLevel) {
    // Rewards 1 to 9 taken: the opening panel scrolls to level 10.
    Player& player = *LoginManager::player;
    // The season, its dates and the level are set before `Open`, or the lobby would start the
    // season afresh at level 1.
    player.seasonPassData->season = 1;
    player.seasonPassData->startDate = LoginManager::nowSeasonPass->startDate;
    player.seasonPassData->endDate = LoginManager::nowSeasonPass->endDate;
    player.seasonPassData->level = 12;
    // Sizes the flags for 30 levels, so the marks below have entries to go into.
    player.seasonPassData->InitGetItemCheck(30);
    // The true picks the free track. The charged one may stay unmarked, because without a pass
    // nothing on it is claimable and the search still ends at level 10.
    for (int l = 1; l <= 9; ++l) player.seasonPassData->GetItem(l, true);
    SeasonPassUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getMinLevel, 10);
    EXPECT_FLOAT_EQ(panel->itemScrollPanel->transform().localPosition().x, 149 - 2400);
    // The clip moves right by as much as the panel moves left, so the visible window stays where
    // it is: 149 - 2400 and 11 + 2400 still add up to 160.
    EXPECT_FLOAT_EQ(panel->itemScrollPanel->clipOffset().x, 2411);
    EXPECT_FLOAT_EQ(panel->itemScrollPanel->clipOffset().y, 16);
    struct Case {
        int minLevel;
        int offset;
    };
    // Away from the ends the offset is (level - 2) × 300, which keeps one earlier level in view:
    // 10 gives 2400 and 24 gives 6600. Levels 0 and 3 stay at the start. Level 27 reaches 7500,
    // the furthest the track goes, and level 30 is held there instead of at 8400.
    for (const Case& c : {Case{0, 0}, Case{3, 0}, Case{10, 2400}, Case{24, 6600}, Case{27, 7500}, Case{30, 7500}}) {
        SCOPED_TRACE(c.minLevel);
        panel->getMinLevel = c.minLevel;
        panel->ShowNowLevel();
        EXPECT_FLOAT_EQ(panel->itemScrollPanel->transform().localPosition().x, 149.0f - c.offset);
        EXPECT_FLOAT_EQ(panel->itemScrollPanel->clipOffset().x, c.offset + 11.0f);
    }
    EXPECT_EQ(SeasonPassUI::ScrollOffset(4, 5), 0) << "a short track never scrolls past its start";
}

TEST_F(SeasonPassTest, JewelsBuyTheMissingExpOfTheLevel) {
    Player& player = *LoginManager::player;
    SeasonPassUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    // 40 of the 100 exp are earned, so the price is the missing 60, at one jewel for each exp.
    Pass().exp = 40;
    player.jewel = 59;
    // The fields were written directly, so the panel has to be redrawn before the price shows
    // them.
    panel->SetUI(false);
    SeasonPassLevelObj* next = panel->seasonPassLevelObjDic.at(2);
    EXPECT_EQ(next->levelUpCostLabel->text(), "60");
    Tap(next->levelUpButtonObj);
    EXPECT_EQ(Pass().level, 1) << "59 jewels buy nothing";
    // A refused purchase must not take the jewels it found either.
    EXPECT_EQ(player.jewel, 59);
    player.jewel = 60;
    Tap(next->levelUpButtonObj);
    EXPECT_EQ(Pass().level, 2);
    EXPECT_EQ(Pass().exp, 0);
    EXPECT_EQ(player.jewel, 0);
    EXPECT_EQ(panel->levelLabel->text(), "2");
    EXPECT_EQ(panel->expLabel->text(), "0 / 100");
    EXPECT_EQ(next->levelBGSprite->spriteName(), "pass_level_bg_on");
    EXPECT_FALSE(next->levelUpButtonObj->activeSelf());
    // The offer moves on with the level: it leaves marker 2, now reached, and appears on marker 3.
    EXPECT_TRUE(panel->seasonPassLevelObjDic.at(3)->levelUpButtonObj->activeSelf());
    EXPECT_TRUE(Free(panel, 2)->RedDot()) << "the new level's reward opens";
    EXPECT_EQ(panel->lobbyUI->seasonLevelLabel->text(), "2");
    // At the season's end nothing is sold, and reached rewards stay claimable.
    Pass().endDate = ServerTime();
    player.jewel = 500;
    panel->SetUI(false);
    EXPECT_FALSE(panel->seasonPassLevelObjDic.at(3)->levelUpButtonObj->activeSelf());
    // Called directly because the button is hidden: the method has to refuse by itself, whatever
    // the button shows.
    panel->BuyExp();
    EXPECT_EQ(Pass().level, 2);
    EXPECT_EQ(player.jewel, 500);
    // Level 2 was reached before the end, and its reward does not expire with the sale.
    TapCell(Free(panel, 2));
    EXPECT_TRUE(Pass().getFreeItemCheck[2]);
}

TEST_F(SeasonPassTest, ACellClaimsOnReleaseAndSaysWhyNot) {
    Player& player = *LoginManager::player;
    SeasonPassUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    const int gold = player.gold;
    TapCell(Free(panel, 1));
    EXPECT_EQ(player.gold, gold + 1);
    EXPECT_TRUE(Pass().getFreeItemCheck[1]);
    EXPECT_TRUE(Free(panel, 1)->checkObj->activeSelf());
    EXPECT_FALSE(Free(panel, 1)->RedDot());
    ASSERT_TRUE(panel->lobbyUI->getItemPopup->IsOpen());
    EXPECT_EQ(panel->lobbyUI->getItemPopup->Title(), MultiString::Text("word_get"));
    // At level 1 without a pass this was the only claimable reward, so the panel's dot and the
    // lobby's both go out.
    EXPECT_FALSE(panel->CheckRedDot());
    EXPECT_FALSE(panel->lobbyUI->seasonPassRedDotObj->activeSelf());
    panel->lobbyUI->getItemPopup->UIOff();

    struct Case {
        const char* name;
        SeasonPassItemObj* cell;
        const char* toast;
    };
    const Case cases[] = {
        {"a level not reached", Free(panel, 2), "message_need_seasonPassLevel"},
        {"a charged reward without the pass", Charged(panel, 1), "message_need_buySeasonPass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before each tap, so that a notice left from the previous case cannot pass for
        // this one.
        panel->lastTextPopup.clear();
        TapCell(c.cell);
        EXPECT_EQ(panel->lastTextPopup, c.toast);
        EXPECT_FALSE(c.cell->GetSeasonPassItemData()->gain);
    }
    // A pass bought in an earlier season is no pass.
    Pass().buyPass = 2;
    // The pass is marked as bought in season 0 while the profile is in season 1.
    Pass().buyPassSeason = 0;
    panel->lastTextPopup.clear();
    TapCell(Charged(panel, 1));
    EXPECT_EQ(panel->lastTextPopup, "message_need_buySeasonPass");

    // Held: the bubble below a free cell with its name and quantity, and no claim.
    Pass().level = 6;
    // The panel judges its cells by its own copy of the level, and no redraw follows here to bring
    // it in line with the profile.
    panel->level = 6;
    SeasonPassItemObj* held = Free(panel, 6);
    Reveal(held);
    Press(held);
    // Long enough to count as a hold, after which the release only ends the bubble's turn and
    // claims nothing. `TapCell` releases after a single frame and therefore claims.
    app->RunSeconds(0.7);
    EXPECT_TRUE(panel->rewardInfoObj->activeSelf());
    EXPECT_EQ(panel->rewardInfoLabel->text(), MultiString::Text("item_name_gold") + " × 20");
    EXPECT_FLOAT_EQ(panel->rewardInfoObj->transform().localPosition().y, held->transform().localPosition().y - 40);
    Release();
    EXPECT_FALSE(held->GetSeasonPassItemData()->gain);
    // Dragged: the track moved a level under the finger; the release claims nothing.
    panel->rewardInfoObj->SetActive(false);
    Press(held);
    engine::Transform& track = panel->itemScrollPanel->transform();
    // One cell's width to the left while the pointer stays down.
    track.SetLocalPosition(track.localPosition() + engine::Vector3{-300, 0, 0});
    Release();
    EXPECT_FALSE(held->GetSeasonPassItemData()->gain);
    EXPECT_FALSE(panel->rewardInfoObj->activeSelf());
}

TEST_F(SeasonPassTest, PassesOpenTheChargedTrackAndPassTwoAddsFiveLevels) {
    Player& player = *LoginManager::player;
    // A known start, so that pass 1 is seen to add exactly 2.
    player.fastPatrolCount = 3;
    SeasonPassUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    Tap(panel->buyPassButton);
    SeasonPassBuyPopup* popup = panel->buyPopup;
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->BuyButton1Label->text(), "$0.99");
    EXPECT_FALSE(popup->BuyButton1Off->activeSelf());
    EXPECT_FALSE(popup->BuyButton2Off->activeSelf());
    Tap(popup->BuyButton1);
    // The tap itself runs two frames, too few for the store and the receipt check to answer.
    app->RunSeconds(2);
    EXPECT_EQ(store->purchases, std::vector<std::string>{"2012"});
    EXPECT_EQ(Pass().CheckBuyPass(), 1);
    EXPECT_EQ(player.fastPatrolCount, 5);
    EXPECT_EQ(player.firstCharge, 1);
    EXPECT_TRUE(panel->buyPass);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(panel->unchargedBGSprite->gameObject()->activeSelf());
    EXPECT_TRUE(Charged(panel, 1)->RedDot());
    // The pass removes one lock only; level 2 is still above the profile's level 1.
    EXPECT_TRUE(Charged(panel, 2)->Locked());

    // Pass 1 bought: the upgrade to pass 2 is on sale, and adds five levels but no fast patrols.
    Tap(panel->buyPassButton);
    EXPECT_EQ(popup->BuyButton1Label->text(), MultiString::Text("word_active"));
    EXPECT_TRUE(popup->BuyButton1Off->activeSelf());
    Tap(popup->BuyButton2);
    app->RunSeconds(2);
    // The upgrade for an owner of pass 1 has its own product id, which is not that of the first
    // purchase plus one.
    EXPECT_EQ(store->purchases.back(), "2014");
    EXPECT_EQ(Pass().CheckBuyPass(), 2);
    // The five levels are added to the present one, 1 + 5 = 6, so level 6 opens on both tracks and
    // 7 becomes the next on sale.
    EXPECT_EQ(Pass().level, 6);
    EXPECT_EQ(player.fastPatrolCount, 5);
    EXPECT_EQ(panel->levelLabel->text(), "6");
    EXPECT_TRUE(Charged(panel, 6)->RedDot());
    EXPECT_TRUE(Free(panel, 6)->RedDot());
    EXPECT_TRUE(Free(panel, 7)->Locked());
    EXPECT_TRUE(panel->seasonPassLevelObjDic.at(7)->levelUpButtonObj->activeSelf());
    Tap(panel->buyPassButton);
    EXPECT_TRUE(popup->BuyButton2Off->activeSelf());
    EXPECT_EQ(popup->BuyButton2Label->text(), MultiString::Text("word_active"));
    // The button is tapped even though its cover is up, to show that the tap does not reach the
    // store.
    Tap(popup->BuyButton2);
    app->RunSeconds(2);
    EXPECT_EQ(store->purchases.size(), 2u) << "a bought pass is not sold again";
}

TEST_F(SeasonPassTest, PassTwoPastTheLastLevelStopsTheGaugeThere) {
    SeasonPassUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    Pass().level = 28;
    panel->SetUI(false);
    // The profile is given the pass and its season first, as a finished purchase would leave it,
    // and then the panel is told, which adds the levels.
    Pass().buyPass = 2;
    Pass().SetBuyPassSeason_now();
    panel->BuyPass(2);
    // The level itself is not held at the last reward: 28 + 5 = 33.
    EXPECT_EQ(Pass().level, 33);
    EXPECT_EQ(panel->levelLabel->text(), "33");
    // The gauge ends in the middle of cell 30, at 8850. Following level 33 it would be 9750 wide
    // and run past the 9000 of the track.
    EXPECT_EQ(panel->levelOpenGauge->width(), 30 * 300 - 150);
    // The next level would be 34, which has no marker, so none may offer a purchase.
    for (const auto& [level, marker] : panel->seasonPassLevelObjDic) {
        EXPECT_FALSE(marker->levelUpButtonObj->activeSelf()) << level;
    }
}

TEST_F(SeasonPassTest, TheBuyPopupCountsDownToTheSeasonsEnd) {
    const DateTime now = ServerTime();
    struct Case {
        engine::TimeSpan left;
        const char* shown;
    };
    // Only the largest unit that fits is shown, rounded down: 77 hours are 3 days, 320 minutes are
    // 5 hours, 40 minutes stay 40. Thirty seconds come to 0 minutes, and once the end is past the
    // text is empty.
    const Case cases[] = {{engine::TimeSpan::FromHours(77), "3"},   {engine::TimeSpan::FromMinutes(320), "5"},
                          {engine::TimeSpan::FromMinutes(40), "40"}, {engine::TimeSpan::FromSeconds(30), "0"},
                          {engine::TimeSpan::FromSeconds(-5), ""}};
    // Both moments derive from one reading of the clock, so the time the test takes cannot shift a
    // case.
    for (const Case& c : cases) EXPECT_EQ(SeasonPassBuyPopup::RemainText(now, now.Add(c.left)), c.shown);
}

TEST_F(SeasonPassTest, EquipmentRewardsAreMadeInOneRecordedGrant) {
    Player& player = *LoginManager::player;
    InSeason(10, 1);
    SeasonPassUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Counted first, so the check below holds whatever the sample back end already stores.
    const int swords = OwnedOnServer("sword2");
    TapCell(Charged(panel, 2));
    EXPECT_TRUE(Pass().getChargedItemCheck[2]);
    EXPECT_EQ(OwnedOnServer("sword2"), swords + 1);
    // One reason is listed for each item stored, so a single entry means one item written once,
    // under the season pass's reason.
    EXPECT_EQ(Reasons(), std::vector<int>{static_cast<int>(ServerScriptManager::CSType::seasonPass)});
    EXPECT_EQ(Owned("sword2"), 1);
    for (const auto& [id, item] : LoginManager::equipDic) {
        if (item->uid == "sword2") {
            // The item made has the rarity the catalog gives this reward, the same 3 the cell
            // shows.
            EXPECT_EQ(static_cast<int>(item->rarity), 3);
        }
    }
    EXPECT_FALSE(panel->blockObj->activeSelf()) << "the block lifts when the grant answered";
    EXPECT_FALSE(panel->tryGetEquipment);
    // Either form means that nothing is waiting to be resumed: no record at all, or one emptied by
    // the finished grant.
    EXPECT_EQ(player.retryRandomBoxData == nullptr || player.retryRandomBoxData->itemsList.empty(), true);

    // A box reward draws its equipment and makes it in the same way.
    ForgetReasons();
    const std::size_t owned = LoginManager::equipDic.Count();
    TapCell(Free(panel, 10));
    EXPECT_TRUE(Pass().getFreeItemCheck[10]);
    EXPECT_EQ(LoginManager::equipDic.Count(), owned + 1);
    EXPECT_EQ(Reasons().size(), 1u);

    // The chain fails after its pay step: the reward stays claimed, the block lifts, and the
    // next sign-in's resume makes the ring once.
    client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 1, Down());
    Pass().level = 15;
    panel->level = 15;
    // The level was written directly, so the cells are refreshed to make level 15 claimable before
    // the tap.
    panel->SetItemRedDot();
    TapCell(Charged(panel, 15));
    EXPECT_TRUE(Pass().getChargedItemCheck[15]);
    EXPECT_FALSE(panel->blockObj->activeSelf());
    // The record that survives the failure is what lets a later sign-in finish the grant, since
    // the claimed mark already bars a second claim.
    ASSERT_NE(player.retryRandomBoxData, nullptr);
    EXPECT_EQ(OwnedOnServer("ring2"), 0);
    LoginManager::RunRecordedGrant([] { LoginManager::RetryPurchase(); });
    app->RunSeconds(3);
    EXPECT_EQ(OwnedOnServer("ring2"), 1);
    // Run again with nothing left to finish: the count stays at 1 because the completed resume
    // used up the record.
    LoginManager::RunRecordedGrant([] { LoginManager::RetryPurchase(); });
    app->RunSeconds(3);
    EXPECT_EQ(OwnedOnServer("ring2"), 1) << "and never again";

    // A record that cannot be finished refuses the next claim, which takes nothing.
    client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 1, Down());
    Pass().level = 25;
    panel->level = 25;
    panel->SetItemRedDot();
    TapCell(Charged(panel, 25));
    ASSERT_NE(player.retryRandomBoxData, nullptr);
    // Enough failures for both steps that the unfinished grant cannot be completed on the way to
    // the next claim, whichever step it resumes from.
    client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 5, Down());
    client.Faults().FailNext(backend::Operation::PAY_FOR_PURCHASE, 5, Down());
    panel->lastTextPopup.clear();
    TapCell(Free(panel, 20));
    EXPECT_EQ(panel->lastTextPopup, "message_checkNetwork");
    // The refusal comes before the flag is set, so the player can claim this reward once the older
    // grant is settled.
    EXPECT_FALSE(Pass().getFreeItemCheck[20]) << "the refused claim takes nothing";
    EXPECT_FALSE(Free(panel, 20)->GetSeasonPassItemData()->gain);
    EXPECT_FALSE(panel->blockObj->activeSelf());
    // Drops the failures that were not used up, so none is left to hit a later call.
    client.Faults().Clear();
}

// A reward naming equipment the pack has no row for makes no line: the claim still ends, so the
// block over the panel lifts at once.
TEST_F(SeasonPassTest, AnEquipmentRewardThatMakesNoItemStillLiftsTheBlock) {
    InSeason(10, 1);
    SeasonPassUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    SeasonPassItemObj* cell = Charged(panel, 2);
    ASSERT_EQ(cell->GetSeasonPassItemData()->itemType, ItemData::ItemType::EQUIPMENT);
    // Changed on the cell's loaded data after its type is set, so the claim still goes down the
    // equipment path and finds no row only when it makes the item.
    cell->GetSeasonPassItemData()->uid = "sword_unknown";
    TapCell(cell);
    // The reward counts as claimed although nothing was made.
    EXPECT_TRUE(Pass().getChargedItemCheck[2]);
    EXPECT_FALSE(panel->blockObj->activeSelf());
    EXPECT_FALSE(panel->tryGetEquipment);
    EXPECT_TRUE(Reasons().empty()) << "no grant was sent";
    // The next claim is not held behind it.
    TapCell(Free(panel, 2));
    EXPECT_TRUE(Pass().getFreeItemCheck[2]);
}

TEST_F(SeasonPassTest, ANewSeasonVoidsThePassAndKeepsClaimsWorking) {
    InSeason(4, 2);
    SeasonPassUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->buyPass);
    // The schedule moves on while the lobby stands (a tutorial held the season check back).
    auto next = std::make_shared<SeasonPassData>(*LoginManager::nowSeasonPass);
    next->season = 2;
    LoginManager::nowSeasonPass = next;
    LoginManager::StartNewSeason();
    EXPECT_EQ(Pass().level, 1);
    // The stored pass stays 2, but its season is 1 and the running one is 2, so it no longer
    // counts. Code asking whether a pass is held must use this check and not the bare field.
    EXPECT_EQ(Pass().CheckBuyPass(), 0);
    EXPECT_EQ(Pass().buyPass, 2);
    // The open panel follows without being closed and reopened: its pass, level and cover are all
    // brought up to date.
    EXPECT_FALSE(panel->buyPass);
    EXPECT_EQ(panel->level, 1);
    EXPECT_TRUE(panel->unchargedBGSprite->gameObject()->activeSelf());
    EXPECT_TRUE(Charged(panel, 1)->Locked());
    // A new season clears the flags, and they must come back at full size, because the claim below
    // writes entry 1.
    EXPECT_EQ(Pass().getFreeItemCheck.size(), 31u) << "the flags the panel's rewards need";
    EXPECT_EQ(Pass().getChargedItemCheck.size(), 31u);
    TapCell(Free(panel, 1));
    EXPECT_TRUE(Pass().getFreeItemCheck[1]);
    EXPECT_EQ(Pass().getChargedItemCheck.size(), 31u);
}

TEST_F(SeasonPassTest, AnOldSingleBoughtPassIsReportedOnceAndSavedWithItsSeason) {
    // No bought pass has this number, so -1 at the end would mean the script was never called.
    int reported = -1;
    // Registered before `Init`, because reading the old text is what triggers the report.
    backend.RegisterScript("recordSeasonPassBuyResetUser", [&reported](backend::ScriptContext&, const nlohmann::json& args) {
        reported = args.at("buyPass").get<int>();
        return nlohmann::json();
    });
    SeasonPassData pass;
    // The last part is a lone 2 with no season beside it; it is read as pass 2 bought in season 1.
    pass.Init("1/1_1_1_0_0_0/1_1_1_0_0_0/1/0/1_1_1_0_0_0/////2");
    // Gives the script call time to reach the back end before its argument is checked.
    app->RunFrames(3);
    EXPECT_EQ(pass.buyPassSeason, 1);
    EXPECT_EQ(pass.buyPass, 2);
    EXPECT_EQ(reported, 2);
    const std::string saved = pass.GetSeasonPassString();
    // Takes what follows the last slash: season and pass together, so the next load has no lone
    // number to convert.
    EXPECT_EQ(saved.substr(saved.rfind('/') + 1), "1_2");
}

}  // namespace
