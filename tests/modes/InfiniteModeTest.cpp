// The infinite-mode panel over the sample lobby: its play button, the running scene and the
// distance rewards with their dot and the list's scroll.
#include "tests/lobby/LobbyFixture.h"

#include "engine/FindChild.h"
#include "engine/ui/UIButton.h"
#include "client/SpriteAnimation_UI.h"
#include "data/DBManager.h"
#include "data/MultiString.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "equipment/InvenItemInfoObj.h"
#include "engine/Random.h"
#include "modes/InfiniteModeData.h"
#include "modes/InfiniteModeRewardData.h"
#include "modes/InfiniteModeRewardObj.h"
#include "modes/InfiniteModeUI.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

class InfiniteMode : public lobbytest::SampleLobby {};

TEST_F(InfiniteMode, ThePlayButtonStartsTheInfiniteStageWithoutStamina) {
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby->infiniteModeUI, nullptr);
    lobby->infiniteModeUI->UIOn();
    // Emptied first, so that a name left by an earlier scene change cannot satisfy the check
    // below.
    LoadingSceneController::nextScene.clear();
    const int stamina = LoginManager::player->stamina;
    // The button is found by its object name and pressed through OnClick, so the test covers the
    // button's wiring as well as what the press does.
    auto* play = engine::FindChildComponent<engine::UIButton>(lobby->infiniteModeUI->ui, "PlayButton");
    ASSERT_NE(play, nullptr);
    play->OnClick();
    EXPECT_EQ(LoginManager::stageMode, StageMode::INFINITE);
    // What is saved is the uid of the infinite map type's first stage row, not the stage number 1.
    EXPECT_EQ(engine::SettingsStore::Main().GetInt("selectStage", 0),
              DBManager::instance->GetStageData(static_cast<int>(StageData::MapType::INFINITE), 1)->uid);
    EXPECT_EQ(LoadingSceneController::nextScene, "Game");
    EXPECT_EQ(LoginManager::player->stamina, stamina);
}

}  // namespace

namespace {

// The sample's five distance rewards of group 1: 500, 1000, 2000, 4000 and 8000 metres.
class InfinitePanel : public lobbytest::SampleLobby {
protected:
    // The best distance is set before the lobby is entered, so the label, the entries and the dots
    // are all built from it.
    InfiniteModeUI& Open(int best) {
        LoginManager::player->infiniteModeDistance = best;
        lobby = Enter();
        EXPECT_NE(lobby, nullptr);
        lobby->infiniteModeUI->UIOn();
        return *lobby->infiniteModeUI;
    }
    LobbyUI* lobby = nullptr;
};

TEST_F(InfinitePanel, ARewardIsWaitingFromItsMarkAndPaysOnce) {
    InfiniteModeUI& panel = Open(1000);
    EXPECT_EQ(panel.distanceLabel->text(), "1000 M");
    ASSERT_EQ(panel.infiniteModeRewardList.size(), 5u);
    EXPECT_FLOAT_EQ(panel.infiniteModeRewardList[1]->transform().localPosition().y, 130);
    struct Case {
        std::size_t entry;
        bool waiting;
        const char* sprite;
    };
    // With a best of 1000 metres the marks 500 and 1000 are reached and 2000 is not. A waiting
    // entry differs from the others in both its dot and its box sprite.
    for (const Case& c : {Case{0, true, "common_box_102"}, Case{1, true, "common_box_102"}, Case{2, false, "common_box_110"}}) {
        const InfiniteModeRewardObj& entry = *panel.infiniteModeRewardList[c.entry];
        EXPECT_EQ(entry.CheckRemainReward(), c.waiting) << c.entry << ": the mark equal to the distance counts";
        EXPECT_EQ(entry.redDotObj->activeSelf(), c.waiting) << c.entry;
        EXPECT_EQ(entry.getButton->normalSprite(), c.sprite) << c.entry;
    }
    EXPECT_TRUE(panel.CheckRedDot());

    Player& player = *LoginManager::player;
    const int gold = player.GetGold();
    const int jewels = player.GetJewel();
    InfiniteModeRewardObj& first = *panel.infiniteModeRewardList[0];
    first.GetButtonClick();
    app->RunFrames(2);
    EXPECT_EQ(player.GetGold(), gold + 500);
    EXPECT_EQ(player.GetJewel(), jewels + 5);
    // Rewards are recorded by uid, which starts at 1, while the list starts at 0: entry 0 is
    // reward 1 and entry 2 is reward 3.
    EXPECT_EQ(player.GetInfiniteModeRewardCheck(1), 1);
    EXPECT_TRUE(first.getCheckObj->activeSelf());
    EXPECT_FALSE(first.redDotObj->activeSelf());
    first.GetButtonClick();
    app->RunFrames(2);
    EXPECT_EQ(player.GetGold(), gold + 500) << "taken once";
    EXPECT_EQ(lobby->lastTextPopup, MultiString::Text("message_alreadyClear"));

    // The tap on an entry whose mark is not reached must leave no record, or the reward would
    // count as taken once the player gets that far.
    panel.infiniteModeRewardList[2]->GetButtonClick();
    EXPECT_EQ(player.GetInfiniteModeRewardCheck(3), 0) << "below its mark";
    // Entry 1 was the last one waiting, so taking it puts the panel's dot out.
    panel.infiniteModeRewardList[1]->GetButtonClick();
    EXPECT_FALSE(panel.CheckRedDot());
}

TEST_F(InfinitePanel, AnEntryShowsAtMostThreeRewardsInItsLayout) {
    auto row = DBManager::instance->GetInfiniteRewardData(2);
    ASSERT_NE(row, nullptr);
    // The tables stay loaded for the next test.
    struct Restore {
        // Holds the shared row, so the destructor can put the text back even when a failed ASSERT
        // leaves the test early.
        std::shared_ptr<InfiniteModeRewardData> row;
        std::string text;
        ~Restore() { row->rewardString = text; }
    } restore{row, row->rewardString};
    // Each reward takes three cells, starting with the item and ending with the amount. The text
    // is changed before the panel opens, because the entries are laid out from it then.
    row->rewardString = "gold/1/10/jewel/3/20/abilityStone/3/30/gold/1/40";
    InfiniteModeUI& panel = Open(0);
    const InfiniteModeRewardObj& three = *panel.infiniteModeRewardList[1];
    EXPECT_EQ(three.shownRewards, 3) << "the fourth triple is not read";
    // Each item adds 111 units: the background is 243 wide for two and 354 for three, and the
    // items' places are also 111 apart.
    EXPECT_EQ(three.itemBGSprite->width(), 354);
    const float threeAt[] = {-122, -11, 100};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(three.itemObj[i]->transform().localPosition().x, threeAt[i]);
    const InfiniteModeRewardObj& two = *panel.infiniteModeRewardList[0];
    EXPECT_EQ(two.shownRewards, 2);
    EXPECT_EQ(two.itemBGSprite->width(), 243);
    // The two-item layout runs from right to left, with the first item at 44.5 and the second at
    // -66.5, whereas three items run from left to right.
    EXPECT_FLOAT_EQ(two.itemObj[0]->transform().localPosition().x, 44.5f);
    EXPECT_FLOAT_EQ(two.itemObj[1]->transform().localPosition().x, -66.5f);
    EXPECT_FALSE(two.itemObj[2]->gameObject()->activeSelf());

    // Granted: the three triples, not the fourth.
    LoginManager::player->infiniteModeDistance = 1000;
    const int gold = LoginManager::player->GetGold();
    panel.infiniteModeRewardList[1]->GetButtonClick();
    app->RunFrames(2);
    // Only the first triple's 10 gold arrives; paying the fourth as well would have made it 50.
    EXPECT_EQ(LoginManager::player->GetGold(), gold + 10);
}

TEST_F(InfinitePanel, TheListScrollsToTheFirstWaitingReward) {
    struct Case {
        const char* name;
        int best;
        std::vector<int> taken;
        float y;
        float clip;
    };
    // The panel's y and its clip offset move by the same 157 units in opposite directions, so
    // their sum stays -100 and the visible window keeps its place while the content scrolls.
    const Case cases[] = {
        {"the first waits: the default place", 500, {}, -134, 34},
        {"none waits: the default place", 100, {}, -134, 34},
        {"the third waits, among the last three: the list's end", 2000, {1, 2}, 23, -123},
    };
    InfiniteModeUI& panel = Open(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginManager::player->infiniteModeDistance = c.best;
        // The cases share one player, so what an earlier case took is forgotten before this case's
        // own rewards are marked as taken.
        LoginManager::player->infiniteModeRewardGetDic.Clear();
        for (int uid : c.taken) LoginManager::player->GetInfiniteModeReward(uid);
        // The scroll place is chosen when the panel opens, so the changed player shows only after
        // closing and opening it again.
        panel.UIOff();
        panel.UIOn();
        EXPECT_FLOAT_EQ(panel.rewardPanel->transform().localPosition().y, c.y);
        EXPECT_FLOAT_EQ(panel.rewardPanel->clipOffset().y, c.clip);
    }
}

TEST_F(InfinitePanel, TheRunnerDashesEveryTwoSecondsWhileTheScreenIsOpen) {
    InfiniteModeUI& panel = Open(0);
    EXPECT_EQ(panel.playerAnimator->currentState().name, "Run");
    EXPECT_FLOAT_EQ(panel.blockMoveSpeed1, 300);
    const float start = panel.block[0]->transform().localPosition().x;
    // Just past the two-second mark, so the dash has begun and is still running when the state is
    // read.
    app->RunSeconds(2.1);
    EXPECT_EQ(panel.playerAnimator->currentState().name, "Dash");
    EXPECT_FLOAT_EQ(panel.blockMoveSpeed1, 1500);
    EXPECT_FLOAT_EQ(panel.bgMoveSpeed3, 250);
    EXPECT_TRUE(panel.effectAnimation->gameObject()->activeSelf());
    EXPECT_NE(panel.block[0]->transform().localPosition().x, start) << "the ground moves";
    // The scrolling pieces are reused: whichever layer they belong to, none may be left beyond
    // bgMoveEnd, or a gap would open on the other side.
    for (const auto* layer : {&panel.block, &panel.bg1, &panel.bg2, &panel.bg3}) {
        for (const engine::GameObject* piece : *layer) EXPECT_GE(piece->transform().localPosition().x, panel.bgMoveEnd);
    }

    // Closed in the middle of a dash on purpose. Both routines must stop, and the next opening
    // must begin with the run's animation and speeds instead of the dash's leftovers.
    panel.UIOff();
    EXPECT_FALSE(engine::RoutineRunning(panel.dashCoroutine));
    EXPECT_FALSE(engine::RoutineRunning(panel.moveCoroutine));
    panel.UIOn();
    EXPECT_EQ(panel.playerAnimator->currentState().name, "Run");
    EXPECT_FLOAT_EQ(panel.blockMoveSpeed1, 300);
    EXPECT_FALSE(panel.effectAnimation->gameObject()->activeSelf());
}

}  // namespace

namespace {

// Makes a section from its map text alone, with no table loaded; SetMapList turns the text into
// the kind and the list.
InfiniteModeData Section(const std::string& mapText) {
    InfiniteModeData row;
    row.mapListString = mapText;
    row.SetMapList();
    return row;
}

TEST(InfiniteSection, TheMapTextGivesFiveWeightsOrTheNamedMaps) {
    struct Case {
        const char* text;
        bool random;
        std::vector<std::string> list;
        bool drawsNothing;
    };
    // The first cell picks the kind, 1 for random and 0 for fixed. A random section always gets
    // five weights: missing ones become 0, and in the second case the sixth, 8, is dropped. A
    // fixed one keeps its names as written.
    const Case cases[] = {
        {"1", true, {"0", "0", "0", "0", "0"}, true},
        {"1/3/4/5/6/7/8", true, {"3", "4", "5", "6", "7"}, false},
        {"0/M12/M13", false, {"M12", "M13"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        InfiniteModeData row = Section(c.text);
        EXPECT_EQ(row.randomMap, c.random);
        EXPECT_EQ(row.mapList, c.list);
        // Parsing again must replace the list, not add to it; otherwise M12 and M13 would be there
        // twice.
        row.SetMapList();
        EXPECT_EQ(row.mapList, c.list) << "read again as the next section begins";
        // With nothing but zero weights, or with a fixed section, the answer is category 0. It is
        // asked five times because a single random draw could give 0 by luck.
        for (int i = 0; i < 5 && c.drawsNothing; ++i) EXPECT_EQ(row.GetRandomCategory(), 0);
    }
}

TEST(InfiniteSection, TheDrawTakesEachCategorysShareAndNeverOneOfWeightZero) {
    // 1/10/0/5: draws 0 to 9 give category 1, 10 to 14 category 3.
    const InfiniteModeData row = Section("1/10/0/5");
    std::map<int, int> seen;  // draw -> category
    for (uint64_t seed = 1; seed < 400; ++seed) {
        // A second generator with the same seed and range foretells the draw that
        // GetRandomCategory will make, so each category can be tied to its draw. The range is the
        // sum of the weights, 10 + 0 + 5 = 15, with the upper end excluded.
        engine::Random mirror(seed);
        const int draw = mirror.Range(0, 15);
        engine::Random::Global().Seed(seed);
        seen[draw] = row.GetRandomCategory();
    }
    // Makes sure that the seeds reached both edges of each share; without this the next loop could
    // pass and never test the borders.
    for (const int draw : {0, 9, 10, 14}) ASSERT_EQ(seen.count(draw), 1u) << draw << " was drawn";
    // Draw 9 is the last of category 1 and draw 10 already belongs to category 3, as category 2
    // has weight 0 and covers no draw.
    for (const auto& [draw, category] : seen) EXPECT_EQ(category, draw < 10 ? 1 : 3) << "draw " << draw;
}

}  // namespace
