// The lobby's unlock chain on the sample lobby: which content is due, which tutorial starts, the
// first-death tutorial's lobby part, and the hand-over from one tutorial to the next.
#include "tests/lobby/LobbyFixture.h"

#include "engine/GameObject.h"
#include "equipment/InventoryUI.h"
#include "lobby/TutorialManager.h"
#include "lobby/TutorialObj.h"

#include <gtest/gtest.h>

namespace {

using Content = Player::UnlockContents;
using Name = TutorialManager::TutorialList;

// Starts each test with all contents locked and the tutorial records reset except for stage_1. The
// constructor already uses the static player, so that has to exist before SetUp runs.
class UnlockChain : public lobbytest::SampleLobby {
protected:
    UnlockChain() {
        Player& player = *LoginManager::player;
        player.InitTutorialClearData();
        player.unlockList.assign(Player::kUnlockCount, false);
        player.tutorialClearDic.Set("stage_1", Player::TutorialClear{1, true});
    }
    // Everything is unlocked first and the named contents are locked again, so only those can be
    // found due. The enum value is the index into the list and must stay below kUnlockCount.
    void UnlockAllBut(std::initializer_list<Content> locked) {
        Player& player = *LoginManager::player;
        player.unlockList.assign(Player::kUnlockCount, true);
        for (Content c : locked) player.unlockList[static_cast<int>(c)] = false;
    }
    // The tutorial the entry started, or none.
    static const TutorialObj* Started(const LobbyUI* lobby) {
        // The newest tutorial is the last in the list. If a check starts nothing new, this still
        // returns the one before, so a test that expects a change should also compare the name.
        return lobby != nullptr && !lobby->lobbyTutorials.empty() ? lobby->lobbyTutorials.back() : nullptr;
    }
    int MapNum(int stage) const { return store->GetStageData(stage)->mapNum; }
};

TEST_F(UnlockChain, AContentIsDueOnceItsStageIsPassed) {
    const int key = LobbyUI::SettingInt("unlock_itemUpStage", -1);
    // A missing setting reads -1 and stops the test here, before the cases below are derived from
    // it.
    ASSERT_GT(key, 0);
    // On the content's own stage the cleared count must exceed the number of maps: with 10 maps,
    // 10 is not due and 11 is. On other stages the count has no say, so 0 on a later stage is due
    // and 99 on an earlier one is not.
    struct Case {
        const char* name;
        int nowStage;
        int cleared;
        bool due;
    } const cases[] = {
        {"its stage with its maps cleared", key, MapNum(key), false},
        {"one map more", key, MapNum(key) + 1, true},
        {"a later stage", key + 1, 0, true},
        {"an earlier stage", key - 1, 99, false},
    };
    Player& player = *LoginManager::player;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.nowStage = c.nowStage;
        player.nowStageClear = c.cleared;
        EXPECT_EQ(LobbyUI::ContentDue(player, static_cast<int>(Content::ITEMUP), key), c.due);
    }
    player.unlockList[static_cast<int>(Content::ITEMUP)] = true;
    player.nowStage = key + 1;
    EXPECT_FALSE(LobbyUI::ContentDue(player, static_cast<int>(Content::ITEMUP), key)) << "unlocked already";
}

TEST_F(UnlockChain, TheEntryStartsTheFirstDueContentsTutorial) {
    // The order in which contents are locked here does not decide. HARDMODE is named before
    // TOURNAMENT, yet the tournament must start. In the last row HARDMODE is locked but not due at
    // stage 1, which leaves room for the first death.
    struct Case {
        const char* name;
        std::initializer_list<Content> locked;
        int nowStage;
        int firstDead;
        Name started;
    } const cases[] = {
        {"equipment whatever the progress", {Content::ITEM, Content::ABILITY}, 1, 0, Name::unlockItem},
        {"the tournament before hard mode", {Content::HARDMODE, Content::TOURNAMENT}, 10, 1, Name::unlockTournament},
        {"the first death when nothing is due", {Content::HARDMODE}, 1, 1, Name::firstDead},
    };
    // The entry runs the chain, which stops for the tutorial it started.
    UnlockAllBut({Content::ITEM});
    LobbyUI* lobby = Enter();
    ASSERT_NE(Started(lobby), nullptr);
    EXPECT_TRUE(LoginManager::tutorialOn);
    EXPECT_EQ(lobby->checkChain, (std::vector<std::string>{"unlock", "seasonPass"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnlockAllBut(c.locked);
        LoginManager::player->nowStage = c.nowStage;
        LoginManager::player->firstDead = c.firstDead;
        // One lobby serves all cases, so what the last tutorial left must be cleared. With
        // beforeTutorial still set, the next one would go through the hand-over and tutorialOn
        // would not yet be true right after the check.
        LoginManager::tutorialOn = false;
        // As a new controller would: the first tutorial of an entry starts at once.
        lobby->beforeTutorial = -1;
        lobby->CheckUnlock();
        const TutorialObj* tutorial = Started(lobby);
        ASSERT_NE(tutorial, nullptr);
        EXPECT_EQ(tutorial->tutorialName, c.started);
        EXPECT_TRUE(LoginManager::tutorialOn);
        app->RunSeconds(0.5);
        EXPECT_NE(tutorial->OpenPage(), -1);
    }
}

TEST_F(UnlockChain, NothingDueAndNoDeathStartsNothingAndUnlocksNothing) {
    // Neither nowStage nor firstDead is set here, so the test rests on the sample player starting
    // out short of hard mode and without a first death.
    UnlockAllBut({Content::HARDMODE});
    LobbyUI* lobby = Enter();
    EXPECT_EQ(Started(lobby), nullptr);
    EXPECT_FALSE(LoginManager::tutorialOn);
    EXPECT_FALSE(LoginManager::player->unlockList[static_cast<int>(Content::HARDMODE)]);
}

TEST_F(UnlockChain, TheNextTutorialComesAfterTheHandOverClosingWhatTheLastLeftOpen) {
    UnlockAllBut({Content::ITEM, Content::ITEMUP});
    // Stage 10 makes both locked contents due at once. ITEM goes first, and ITEMUP is left for the
    // second check.
    LoginManager::player->nowStage = 10;
    LobbyUI* lobby = Enter();
    ASSERT_NE(Started(lobby), nullptr);
    EXPECT_EQ(lobby->beforeTutorial, static_cast<int>(TutorialManager::LobbyTutorialList::unlockItem));
    ASSERT_NE(lobby->inventoryUI, nullptr);
    // The open inventory stands for what a tutorial may leave behind, and the hand-over has to
    // close it.
    lobby->InventoryButtonClick();
    ASSERT_TRUE(lobby->inventoryUI->IsOpen());

    // The first tutorial is ended by hand: its content is unlocked so that it is not due again,
    // and the running flag is cleared.
    LoginManager::player->UnlockContent(static_cast<int>(Content::ITEM));
    LoginManager::tutorialOn = false;
    lobby->CheckUnlock();
    const TutorialObj* next = Started(lobby);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->tutorialName, Name::unlockItemUp);
    // The next tutorial is already in the list while the block covers the lobby, but it has not
    // begun. Being listed and being started are separate steps.
    EXPECT_TRUE(lobby->clearBlockObj->activeSelf());
    EXPECT_FALSE(LoginManager::tutorialOn) << "the next tutorial sets it when it starts";
    app->RunSeconds(0.6);
    // The inventory must still be open at 0.6 seconds and closed by 0.8, so the hand-over ends
    // between the two checks.
    EXPECT_TRUE(lobby->inventoryUI->IsOpen());
    app->RunSeconds(0.2);
    EXPECT_FALSE(lobby->inventoryUI->IsOpen());
    EXPECT_FALSE(lobby->clearBlockObj->activeSelf());
    EXPECT_EQ(lobby->beforeTutorial, static_cast<int>(TutorialManager::LobbyTutorialList::unlockItemUp));
    EXPECT_TRUE(LoginManager::tutorialOn);
}

}  // namespace
