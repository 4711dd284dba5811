// The minimap's marks and player point, and the infinite mode's distance meter.
#include "ChainFixture.h"

#include "engine/ui/UILabel.h"
#include "lobby/ChapterRewardData.h"
#include "run/DistanceUI.h"
#include "run/MiniMapCheckPoint.h"
#include "run/MinimapObj.h"

#include <vector>

namespace {

// Builds the two displays without their scene. Tests fill the store first and then call Init on
// the display, which lays itself out from those rows.
class ProgressDisplay : public runtest::ChainFixture {
protected:
    ProgressDisplay() {
        minimap = engine::GameObject::Create("Minimap")->AddComponent<MinimapObj>();
        meter = engine::GameObject::Create("Distance")->AddComponent<DistanceUI>();
        meter->distanceLabel = meter->gameObject()->AddComponent<engine::UILabel>();
        // Starts from an empty index, so the rewards a test sees are just those it adds through
        // Reward.
        store->chapterReward_StageDic = std::make_shared<NestedIndex<int, int, ChapterRewardData>>();
    }

    void Reward(int stage, int chapter) {
        auto row = std::make_shared<ChapterRewardData>();
        // Gives each pair its own uid as long as chapters stay below 100: stage 4, chapter 2
        // becomes 402.
        row->uid = stage * 100 + chapter;
        row->stage = stage;
        row->chapter = chapter;
        InnerOf(*store->chapterReward_StageDic, stage).Set(chapter, row);
    }

    std::vector<float> MarkXs() const {
        std::vector<float> xs;
        for (const MiniMapCheckPoint* mark : minimap->shopPointList) xs.push_back(mark->transform().localPosition().x);
        return xs;
    }
    // The icon each mark shows, -1 for a hidden mark.
    std::vector<int> Icons() const {
        std::vector<int> icons;
        for (const MiniMapCheckPoint* mark : minimap->shopPointList) {
            int icon = -1;
            if (mark->gameObject()->activeSelf()) {
                // 0 is a reward still to get, 1 the emptied box, and 2 a visible mark with neither
                // of the two on, which is what a mid boss shows.
                icon = mark->rewardIcon->activeSelf() ? 0 : mark->emptyRewardIcon->activeSelf() ? 1 : 2;
            }
            icons.push_back(icon);
        }
        return icons;
    }
    float PointX() const { return minimap->playerPoint->transform().localPosition().x; }

    MinimapObj* minimap = nullptr;
    DistanceUI* meter = nullptr;
};

TEST_F(ProgressDisplay, TheMinimapMarksTheEndOfEachMapThatHoldsARewardOrAMidBoss) {
    LoginManager::player = std::make_shared<Player>();
    // The stage each case is measured against. Rewards of stage 3 count as taken whatever
    // nowStageClear says, those of stage 6 as still to get; for stage 4 itself nowStageClear
    // decides.
    LoginManager::player->nowStage = 4;
    struct Case {
        const char* name;
        StageData::MapType type;
        int stage;
        // A reward counts as taken once this number is past its chapter: chapter 2 is taken at 3
        // but still open at 2.
        int nowStageClear;
        std::vector<int> rewards;  // chapters with a reward
        // The first number of each entry is the map. In a normal stage "3_910_911" marks map 3
        // itself. In a tournament the mark sits one map earlier, so the entry for map 4 marks map
        // 3 and the one for map 1 has no map before it to mark.
        std::string midBoss;
        std::string midBossUid;
        std::vector<int> icons;
    };
    const Case cases[] = {
        {"a chapter reward of the current stage already taken", StageData::MapType::STAGE, 4, 3, {2}, "-", "-1",
         {-1, 1, -1, -1, -1}},
        {"one still to get", StageData::MapType::STAGE, 4, 2, {2}, "-", "-1", {-1, 0, -1, -1, -1}},
        {"an earlier stage's rewards are all taken", StageData::MapType::STAGE, 3, 0, {1, 5}, "-", "-1",
         {1, -1, -1, -1, 1}},
        {"a later stage's keep the mark's own icon", StageData::MapType::STAGE, 6, 0, {3}, "-", "-1",
         {-1, -1, 0, -1, -1}},
        {"mid bosses with a reward table", StageData::MapType::STAGE, 4, 0, {5}, "3_910_911", "205", {-1, -1, 2, -1, 0}},
        {"mid bosses without a reward table show nothing", StageData::MapType::STAGE, 9, 0, {}, "3_910_911", "205",
         {-1, -1, -1, -1, -1}},
        {"a tournament marks the map before each mid boss", StageData::MapType::TOURNAMENT, 1, 0, {}, "1_910_911/4_910_911", "205/206",
         {-1, -1, 2, -1, -1}},
        {"other map types mark nothing", StageData::MapType::GOLD, 4, 0, {2}, "3_910_911", "205", {-1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->chapterReward_StageDic = std::make_shared<NestedIndex<int, int, ChapterRewardData>>();
        for (int chapter : c.rewards) Reward(c.stage, chapter);
        LoginManager::player->nowStageClear = c.nowStageClear;
        auto row = Stage(40, c.type, c.stage, "1/0/0", 5);
        row->midBossMapString = c.midBoss;
        row->midBossUidString = c.midBossUid;
        // Turns the two strings into the list of mid bosses, so it has to follow both assignments
        // and come before the minimap's Init.
        row->SetMidBossList();
        minimap->Init(*row);
        // Five maps of 182 units each span -455 to 455, and each mark sits at the end of its map:
        // the first at -455 + 182 = -273, the last at 455.
        EXPECT_EQ(MarkXs(), (std::vector<float>{-273, -91, 91, 273, 455}));
        EXPECT_EQ(Icons(), c.icons);
        EXPECT_FLOAT_EQ(minimap->interval, 182);
    }
}

TEST_F(ProgressDisplay, TakenRewardsShowTheEmptyBox) {
    LoginManager::player = std::make_shared<Player>();
    LoginManager::player->nowStage = 4;
    Reward(4, 1);
    Reward(4, 3);
    minimap->Init(*Stage(40, StageData::MapType::STAGE, 4, "1/0/0", 5));
    ASSERT_EQ(Icons(), (std::vector<int>{0, -1, 0, -1, -1}));
    // Progress within the run empties the boxes too. With 2 here the reward of chapter 1 is taken
    // and that of chapter 3 is not; the marks change on RefreshBox, without another Init.
    run->clearChapter = 2;
    minimap->RefreshBox();
    EXPECT_EQ(Icons(), (std::vector<int>{1, -1, 0, -1, -1}));
}

TEST_F(ProgressDisplay, ThePlayerPointSlidesAlongTheCurrentMapOnly) {
    minimap->Init(*Stage(40, StageData::MapType::STAGE, 4, "1/0/0", 5));
    // These are positions along the stage and not lengths: the first map runs from 10 to 30. With
    // the root at -20 the character is (20 - 10) / 20 = half way through, so the point stands 91
    // units into a segment of 182.
    run->chapterMapWidth = {10, 30};
    run->clearChapter = 0;
    struct Case {
        const char* name;
        float rootX;
        float pointX;
    };
    // The cases build on one another: the second expects the point to stay where the first one
    // left it.
    const Case cases[] = {
        {"half the first map", -20, -455 + 91},
        {"short of the map's start: the point stays", -5, -455 + 91},
        {"past its end: never beyond the segment", -50, -455 + 182},
    };
    minimap->PlayerPointCheckStart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stageRoot->transform().SetLocalPosition({c.rootX, 0, 0});
        app.RunFrames(2);
        EXPECT_NEAR(PointX(), c.pointX, 1e-3);
    }
    run->clearChapter = 1;  // the map ahead is not laid out yet
    app.RunFrames(2);
    EXPECT_NEAR(PointX(), -455 + 182, 1e-3);
    minimap->SetPlayerPointPosition();
    EXPECT_NEAR(PointX(), -455 + 182, 1e-3) << "placed at the start of map 2";
    minimap->StopMinimap();
    // The third edge lays out map 2 from 30 to 50. With the root still at -50, a running minimap
    // would move the point to the end of the second segment, so an unchanged point proves that
    // tracking has stopped.
    run->chapterMapWidth = {10, 30, 50};
    app.RunFrames(2);
    EXPECT_NEAR(PointX(), -455 + 182, 1e-3) << "a stopped minimap does not track";
}

TEST_F(ProgressDisplay, TheMeterCountsAThousandMetresALevelHoweverManyMapsItHas) {
    auto row = Stage(50, StageData::MapType::INFINITE, 2, "1/0/0", 4);
    for (int level : {3, 4}) {
        auto levelRow = std::make_shared<InfiniteModeData>();
        levelRow->uid = 200 + level;
        levelRow->mode = 2;
        // The first level plays 3 maps and the second 4. Together with the start map, level 0 ends
        // at chapter 4 and level 1 at 4 + 4 = 8.
        levelRow->mapNum = level;
        // The rows are listed under mode 2, the same mode that the meter's Init is given below.
        ListOf(*store->infiniteModeTypeDic, 2).push_back(levelRow);
    }
    meter->Init(50, 2);
    // Level 0: the start map and three maps end at chapter 4; level 1's four maps at chapter 8.
    run->chapterMapWidth = {10, 20, 30, 40, 50, 60, 70, 80, 90};
    struct Case {
        const char* name;
        int clearChapter;
        float rootX;
        const char* shown;
        int level;
    };
    // Each level is worth 1000 metres, here 250 a map. In the first case the start map and half of
    // the next give 250 + 125 = 375. In the last, level 0 gives 1000 and two and a half maps of
    // level 1 add 625, which makes 1625.
    const Case cases[] = {
        {"half way through the first map after the start map", 0, -15, "375M", 0},
        {"the first map of level 1 reached", 3, -40, "1000M", 1},
        {"two of its four maps done and the third half", 5, -65, "1625M", 1},
    };
    meter->PlayerPointCheckStart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run->clearChapter = c.clearChapter;
        stageRoot->transform().SetLocalPosition({c.rootX, 0, 0});
        app.RunFrames(2);
        EXPECT_EQ(meter->distanceLabel->text(), c.shown);
        EXPECT_EQ(meter->level, c.level);
    }
    EXPECT_EQ(meter->chapterNumList, (std::vector<int>{4, 8}));
    // Level 1 starts at clearChapter 3, one less than the 4 chapters that level 0 takes up.
    EXPECT_EQ(meter->beforeLevelChapter, 3);
    meter->StopDistance();
    EXPECT_FALSE(meter->checkOn);
}

}  // namespace
