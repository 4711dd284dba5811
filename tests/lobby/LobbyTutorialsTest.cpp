// The lobby tutorials' numbered pages on the sample lobby with owned equipment: the equipment
// tutorial's weapon, the level-up tutorial's jump to its fuse part and its start bonus, the
// tournament's analytics parameter and the first-death tutorial's key box.
#include "tests/equipment/InventoryFixture.h"

#include "engine/devices/Devices.h"
#include "engine/devices/LocalAnalytics.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "equipment/InventoryUI.h"
#include "lobby/TutorialObj.h"
#include "lobby/tutorials/FirstDeadTuorial.h"
#include "lobby/tutorials/LobbyTutorial1.h"
#include "lobby/tutorials/LobbyTutorial2.h"
#include "modes/HardModeUI.h"
#include "online/AnalyticsManager.h"
#include "shop/ShopRandomBoxProductObj.h"
#include "shop/RandomBoxAnimation.h"
#include "shop/ShopUI.h"

#include <gtest/gtest.h>

namespace {

using Content = Player::UnlockContents;

// Walks the lobby's tutorials page by page. The constructor unlocks all contents, EnterWith locks
// the chosen ones again and enters the lobby, which starts the tutorial due, and Close stands in
// for the press on each page. Opening or closing a page does the tutorial's real work, such as
// unlocking, equipping or opening panels, so the tests read the player and the lobby between
// closes. The page numbers tell which branch was taken, since a tutorial may jump over pages.
class LobbyTutorials : public inventorytest::SampleInventory {
protected:
    LobbyTutorials() {
        engine::Devices::Main().Reset();
        Player& player = *LoginManager::player;
        player.InitTutorialClearData();
        // Everything starts unlocked, so only what a test locks afterwards can call for its
        // tutorial.
        player.unlockList.assign(Player::kUnlockCount, true);
    }
    // Some tests stop in the middle of a tutorial. The flag is static, and a lobby entered with it
    // still on would run only the tutorial check.
    ~LobbyTutorials() override { LoginManager::tutorialOn = false; }
    // The lobby entered with only these contents locked; its tutorial, once its first page shows.
    template <typename T>
    T* EnterWith(std::initializer_list<Content> locked) {
        // The locks must be in place before Enter(), because the lobby picks the tutorial during
        // its entry.
        for (Content c : locked) LoginManager::player->unlockList[static_cast<int>(c)] = false;
        LobbyUI* lobby = Enter();
        if (lobby == nullptr || lobby->lobbyTutorials.empty()) return nullptr;
        app->RunSeconds(0.5);
        // The cast gives null if the lobby started a tutorial of another class, so a test's
        // ASSERT_NE checks the kind as well as the presence.
        return dynamic_cast<T*>(lobby->lobbyTutorials.back());
    }
    // Closes the open page as its button would.
    static int Close(TutorialObj& tutorial) {
        // Read before TutorialOff, since closing a page can open the next. The caller gets the
        // page that was closed, or -1 with nothing done if none was open.
        const int page = tutorial.OpenPage();
        if (page != -1) tutorial.TutorialOff(page, -1);
        return page;
    }
};

TEST_F(LobbyTutorials, TheEquipmentTutorialWithAWeaponEquippedGoesToTheInventorysCloseAndStartsTheNextStage) {
    LoginManager::player->ChangeEquip(1, Own("w1", "sword1", inventorytest::Step::COMMON));
    // A second sword is owned but not worn, so the jump to page 6 below comes from the weapon in
    // slot 1 and not from having nothing to choose.
    Own("w2", "sword2", inventorytest::Step::COMMON);
    auto* tutorial = EnterWith<LobbyTutorial1>({Content::ITEM});
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(Close(*tutorial), 0);
    EXPECT_TRUE(LobbyUI::instance->itemButton->gameObject()->activeSelf()) << "released";
    EXPECT_EQ(Close(*tutorial), 1);
    EXPECT_TRUE(LobbyUI::instance->inventoryUI->IsOpen());
    EXPECT_EQ(tutorial->OpenPage(), 6) << "a weapon on: no pages to equip one";
    // Page 6 points at the inventory's close, so closing the page also shuts the panel that page 1
    // had opened.
    Close(*tutorial);
    EXPECT_FALSE(LobbyUI::instance->inventoryUI->IsOpen());
    EXPECT_EQ(Close(*tutorial), 7);
    EXPECT_TRUE(LoginManager::player->unlockList[static_cast<int>(Content::ITEM)]);
    EXPECT_TRUE(LoginManager::player->tutorialClearDic.At("unlockItem").clear);
    EXPECT_FALSE(LoginManager::tutorialOn);
    EXPECT_EQ(LoadingSceneController::nextScene, "Game") << "the next stage starts";
}

TEST_F(LobbyTutorials, TheEquipmentTutorialPointsAtTheSecondSwordAndEquipsIt) {
    Own("w1", "sword1", inventorytest::Step::COMMON);
    const auto second = Own("w2", "sword2", inventorytest::Step::COMMON);
    auto* tutorial = EnterWith<LobbyTutorial1>({Content::ITEM});
    ASSERT_NE(tutorial, nullptr);
    Close(*tutorial);
    Close(*tutorial);
    app->RunFrames(2);
    // Closes whatever still stands before page 3 and stops by itself if no page is open, so the
    // steps do not depend on how quickly the pages follow each other.
    for (int page = tutorial->OpenPage(); page != -1 && page < 3; page = tutorial->OpenPage()) Close(*tutorial);
    ASSERT_EQ(tutorial->OpenPage(), 3);
    EXPECT_TRUE(tutorial->targetEquipObj->gameObject()->activeSelf());
    // Both swords are common and neither is worn; the page must point at the one added second.
    EXPECT_EQ(tutorial->targetEquipObj->itemData, second);
    Close(*tutorial);
    app->RunFrames(2);
    ASSERT_EQ(tutorial->OpenPage(), 4);
    // Closing page 4 does the equipping, so slot 1 is read only after it.
    Close(*tutorial);
    EXPECT_EQ(LoginManager::player->GetEquip(1), second);
}

TEST_F(LobbyTutorials, TheLevelUpTutorialWithTheWeaponAtLevelTwoJumpsToTheFusePartAndSeedsTheBonusOnce) {
    // The bonus is seeded only where its entry is missing, so the dictionary has to start without
    // one.
    LoginManager::player->bonusDic.Clear();
    LoginManager::player->nowStage = 10;
    // At level 2 the weapon is already past what the level-up pages teach, so page 3 leads
    // straight to 9.
    LoginManager::player->ChangeEquip(1, Own("w1", "sword1", inventorytest::Step::COMMON, 2));
    auto* tutorial = EnterWith<LobbyTutorial2>({Content::ITEMUP});
    ASSERT_NE(tutorial, nullptr);
    while (tutorial->OpenPage() != -1 && tutorial->OpenPage() < 3) Close(*tutorial);
    ASSERT_EQ(tutorial->OpenPage(), 3);
    Close(*tutorial);
    EXPECT_EQ(tutorial->OpenPage(), 9) << "the fuse part, past the level-up pages";
    EXPECT_TRUE(LoginManager::player->unlockList[static_cast<int>(Content::ITEMUP)]);
    EXPECT_TRUE(LoginManager::player->tutorialClearDic.At("unlockItemUp").clear);
    EXPECT_EQ(LoginManager::equipDic.At("w1")->level, 2) << "no free level-up";
    while (tutorial->OpenPage() != -1) Close(*tutorial);
    EXPECT_FALSE(LoginManager::tutorialOn);
    // The entry has three parts parted by slashes: name, item and date. Here the item is still
    // blank and the date is MinValue, while the entry used further down names sword3.
    const std::string seeded = "startBonus//" + TimeServer::GetDateTimeString(engine::DateTime::MinValue());
    EXPECT_EQ(LoginManager::player->bonusDic.At("startBonus"), seeded);
    EXPECT_TRUE(LobbyUI::instance->inventoryUI->startBonusOn);

    // A profile that holds its entry already keeps it, and the start bonus does not open again.
    LobbyUI::instance->inventoryUI->startBonusOn = false;
    LoginManager::player->bonusDic.Set("startBonus", "startBonus/sword3/2027_1_1_0_0_0");
    LobbyTutorial2::SeedStartBonus();
    EXPECT_EQ(LoginManager::player->bonusDic.At("startBonus"), "startBonus/sword3/2027_1_1_0_0_0");
    EXPECT_FALSE(LobbyUI::instance->inventoryUI->startBonusOn);
}

TEST_F(LobbyTutorials, WithNoEquipmentAtAllTheEquipmentTutorialPressesNothingAndGoesOnAtTheInventorysClose) {
    auto* tutorial = EnterWith<LobbyTutorial1>({Content::ITEM});
    ASSERT_NE(tutorial, nullptr);
    while (tutorial->OpenPage() != -1 && tutorial->OpenPage() < 3) Close(*tutorial);
    ASSERT_EQ(tutorial->OpenPage(), 3);
    // With nothing to point at, the target stays hidden, and closing page 3 skips the equipping
    // pages and goes to 6. The empty slot must not break the tutorial.
    EXPECT_FALSE(tutorial->targetEquipObj->gameObject()->activeSelf());
    Close(*tutorial);
    EXPECT_EQ(tutorial->OpenPage(), 6);
    EXPECT_EQ(LoginManager::player->GetEquip(1), nullptr);
}

TEST_F(LobbyTutorials, WithTheFirstSlotEmptyTheLevelUpTutorialTakesItsFusePart) {
    // No equipment is given, so slot 1 is empty. The tutorial then takes the same jump from 3 to 9
    // as with a weapon at level 2, and the content is still unlocked.
    LoginManager::player->nowStage = 10;
    auto* tutorial = EnterWith<LobbyTutorial2>({Content::ITEMUP});
    ASSERT_NE(tutorial, nullptr);
    while (tutorial->OpenPage() != -1 && tutorial->OpenPage() < 3) Close(*tutorial);
    ASSERT_EQ(tutorial->OpenPage(), 3);
    Close(*tutorial);
    EXPECT_EQ(tutorial->OpenPage(), 9);
    EXPECT_TRUE(LoginManager::player->unlockList[static_cast<int>(Content::ITEMUP)]);
}

// Page 0 unlocks hard mode and releases its button, which the lobby hid while the content was
// locked; closing it shows the button for good, and page 1 opens the hard-mode panel.
TEST_F(LobbyTutorials, TheHardModeTutorialsFirstPageUnlocksAndReleasesTheButton) {
    LoginManager::player->nowStage = 7;
    // TutorialObj is the base class here, so the cast cannot tell tutorials apart; the name
    // checked below does.
    auto* tutorial = EnterWith<TutorialObj>({Content::HARDMODE});
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->tutorialName, TutorialManager::TutorialList::unlockHardMode);
    ASSERT_EQ(tutorial->OpenPage(), 0);
    EXPECT_TRUE(LoginManager::player->unlockList[static_cast<int>(Content::HARDMODE)]) << "set as the page opens";
    engine::UIButton* button = LobbyUI::instance->hardModeButton;
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(Close(*tutorial), 0);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_FALSE(engine::FindChild(tutorial->gameObject(), "HardModeButtonObjTween")->activeSelf());
    // The next page does not open in the same moment as the close, so time has to pass before it
    // is read.
    app->RunSeconds(1);
    EXPECT_EQ(tutorial->OpenPage(), 1);
    EXPECT_TRUE(LobbyUI::instance->hardStageUI->IsOpen());
    while (tutorial->OpenPage() != -1) Close(*tutorial);
    EXPECT_TRUE(LoginManager::player->tutorialClearDic.At("unlockHardMode").clear);
    EXPECT_FALSE(LoginManager::tutorialOn);
}

TEST_F(LobbyTutorials, TheSeasonPassTutorialShowsThePackageButtonsAtItsFirstPage) {
    LoginManager::player->nowStage = 5;
    auto* tutorial = EnterWith<TutorialObj>({Content::SEASONPASS});
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->tutorialName, TutorialManager::TutorialList::unlockSeasonPass);
    LobbyUI* lobby = LobbyUI::instance;
    // Gives indexes into packageButtonObjs and asks for activeInHierarchy, so a button under a
    // hidden tab does not count as shown.
    const auto shown = [lobby] {
        std::vector<std::size_t> buttons;
        for (std::size_t i = 0; i < lobby->packageButtonObjs.size(); ++i) {
            if (lobby->packageButtonObjs[i]->activeInHierarchy()) buttons.push_back(i);
        }
        return buttons;
    };
    ASSERT_EQ(tutorial->OpenPage(), 0);
    EXPECT_EQ(shown(), (std::vector<std::size_t>{1, 2, 4})) << "the tab the page points at";
    while (tutorial->OpenPage() != -1) Close(*tutorial);
    app->RunFrames(2);
    EXPECT_TRUE(LoginManager::player->unlockList[static_cast<int>(Content::SEASONPASS)]);
    // The unlock adds buttons 0, 3 and 5 to the three shown at page 0. Buttons 6 and 7 stay out,
    // as nothing here sets up their offers.
    EXPECT_EQ(shown(), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5})) << "first purchase, 1, 2, piggy bank, 4, remove ads";
}

TEST_F(LobbyTutorials, TheTournamentTutorialReportsAsTwelve) {
    // Events() belongs to the local device, so the test needs that very class behind the analytics
    // interface.
    auto* analytics = dynamic_cast<engine::LocalAnalytics*>(engine::Devices::Main().analytics.get());
    ASSERT_NE(analytics, nullptr);
    // Made before the lobby is entered, so it is there when the tutorial reports.
    engine::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    LoginManager::player->nowStage = 20;
    auto* tutorial = EnterWith<TutorialObj>({Content::TOURNAMENT});
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->tutorialName, TutorialManager::TutorialList::unlockTournament);
    while (tutorial->OpenPage() != -1) Close(*tutorial);
    EXPECT_TRUE(LoginManager::player->unlockList[static_cast<int>(Content::TOURNAMENT)]);
    const auto events = analytics->Events();
    ASSERT_FALSE(events.empty());
    // The last event recorded is the one checked, by the name of its first parameter.
    EXPECT_EQ(events.back().parameters[0].name, "lobby_12");
}

TEST_F(LobbyTutorials, TheFirstDeathsLobbyPartGivesOneKeyAndPressesItsBox) {
    // Nothing is locked in this test; firstDead at 1 is what calls the tutorial, which begins at
    // its page 3.
    LoginManager::player->firstDead = 1;
    auto* tutorial = EnterWith<FirstDeadTuorial>({});
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->OpenPage(), 3) << "the lobby part's first page";
    while (tutorial->OpenPage() != -1 && tutorial->OpenPage() < 5) {
        Close(*tutorial);
        app->RunFrames(1);
    }
    ASSERT_EQ(tutorial->OpenPage(), 5);
    const ShopUI* shop = LobbyUI::instance->shopUI;
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->IsOpen());
    // Counted before page 5 is closed, because that close both gives the key and presses the box.
    const int keys = LoginManager::player->GetItemNum("heroKey");
    Close(*tutorial);
    EXPECT_EQ(LoginManager::player->firstDead, 2);
    // Without a back end the box cannot be drawn: it closes, and the key waits for the next try.
    app->RunFrames(2);
    EXPECT_EQ(LoginManager::player->GetItemNum("heroKey"), keys + 1) << "one key given, none spent";
    // Either state will do: the effect was not made at all, or it was made and is hidden again.
    EXPECT_TRUE(shop->randomBoxEffect == nullptr || !shop->randomBoxEffect->IsShowing());
    // The lock must be released after the failed draw too, or the box could not be tried again
    // with the key that was kept.
    EXPECT_FALSE(shop->randomBoxLock);
    EXPECT_FALSE(LoginManager::tutorialOn);
}

}  // namespace
