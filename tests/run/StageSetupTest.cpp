// Stage set-up by stage mode, infinite levels and the gimmick delays.
#include "StageFixture.h"

namespace {

using Type = StageData::MapType;

class StageSetup : public runtest::StageFixture {};

TEST_F(StageSetup, ChapterStageTakesItsOwnValues) {
    auto row = Stage(11, Type::STAGE, 11, "1/30/70");
    row->stageAtk = 120;
    row->scrollDropNum = 4;
    // Replaces what the parser made of the empty rarity cell, after Stage has run it.
    row->equipDropRarity = {70, 30};
    Stage(10, Type::STAGE, 10, "1/30/70");
    Select(11, 1);
    EXPECT_EQ(run->stageData, row);
    EXPECT_EQ(run->stageAtk, 120);
    EXPECT_EQ(run->scrollDropNum, 4);
    EXPECT_EQ(run->equipDropRarity, (std::vector<int>{70, 30}));
    // The comparison is strict: stage 11 gets the extra enemies, while stage 10, selected at the
    // end, does not.
    EXPECT_TRUE(run->addRandomEnemy);  // above "unlock_addStage1" 10
    // The row's 5 maps and one more.
    EXPECT_EQ(run->mapNum, 6);
    EXPECT_TRUE(run->mapUseIndex.empty());
    EXPECT_EQ(run->beforeRandomMap, -1);
    Select(10, 1);
    EXPECT_FALSE(run->addRandomEnemy);
}

// The values come from the chapter stage the player has reached, not from the dungeon's own row:
// its attack of 1 must not show. Attack and life fall to 70 percent, so 99 becomes 69; clearGold
// stays whole. Mode 3 doubles the scrolls from 3 to 6, and mode 2 leaves them at 3.
TEST_F(StageSetup, SpecialDungeonsTakeTheChapterStageWeakened) {
    auto chapter = Stage(3, Type::STAGE, 3, "1/30/70");
    chapter->stageAtk = 105;
    chapter->stageHp = 99;
    chapter->scrollDropNum = 3;
    chapter->clearGold = 500;
    auto dungeon = Stage(302, Type::SCROLL, 1, "1/20/20");
    dungeon->stageAtk = 1;
    LoginManager::player = std::make_shared<Player>();
    LoginManager::player->nowStage = 3;
    Select(302, 3);
    EXPECT_EQ(run->stageAtk, 73);  // 105 x 70 / 100, truncated
    EXPECT_EQ(run->stageHp, 69);
    EXPECT_EQ(run->scrollDropNum, 6);
    EXPECT_EQ(run->clearGold, 500);
    Select(302, 2);
    EXPECT_EQ(run->scrollDropNum, 3);
}

TEST_F(StageSetup, FixedListFillsTheSlots) {
    Stage(101, Type::TUTORIAL, 1, "0/110/111/112/113", 2);
    Select(101, 1);
    // The four named maps and one more; the row's own mapNum of 2 would have given 3.
    EXPECT_EQ(run->mapNum, 5);
    EXPECT_EQ(run->mapUseIndex, (std::vector<std::string>{"110", "111", "112", "113"}));
}

// Each ResetStage leaves one level and enters the next. The "before" values add up what was left:
// level 1 has 2 maps at attack 10, so 20; level 2 adds 3 x 11 and makes 53. mapNum goes on
// counting over all levels: 5 maps left behind, 4 in level 3 and one more make 10.
TEST_F(StageSetup, InfiniteLevelsThenTheStageRow) {
    auto row = Stage(401, Type::INFINITE, 1, "1/25/25", 9);
    row->stageAtk = 50;
    row->mapAtk = 70;
    row->mapHp = 80;
    row->goldPerCoin = 3;
    Level(1, 1, 2, 10, 20);
    Level(1, 2, 3, 11, 21);
    Level(1, 3, 4, 12, 22);
    Select(401, 5);
    EXPECT_EQ(run->infiniteLevel, 1);
    EXPECT_EQ(run->mapAtk, 10);
    EXPECT_EQ(run->mapHp, 20);
    EXPECT_EQ(run->stageAtk, 50);
    // Stays 0 although the stage row says 3.
    EXPECT_EQ(run->goldPerCoin, 0);
    EXPECT_EQ(run->mapNum, 3);

    struct Step {
        int level, mapNum, mapAtk, mapHp, beforeMaps, beforeAtk, beforeHp;
    };
    const Step steps[] = {
        {2, 6, 11, 21, 2, 20, 40},
        {3, 10, 12, 22, 5, 53, 103},
        {4, 19, 70, 80, 9, 101, 191},  // past the table: the stage row's values
        // Leaving a level past the table used to read a row that does not exist; the stage row
        // counts for it as it did while it was played.
        {5, 28, 70, 80, 18, 731, 911},
    };
    run->chapter = 3;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.level);
        run->ResetStage();
        EXPECT_EQ(run->infiniteLevel, s.level);
        EXPECT_EQ(run->mapNum, s.mapNum);
        EXPECT_EQ(run->mapAtk, s.mapAtk);
        EXPECT_EQ(run->mapHp, s.mapHp);
        EXPECT_EQ(run->beforeLevelMapNum, s.beforeMaps);
        EXPECT_EQ(run->beforeLevelMapAtk, s.beforeAtk);
        EXPECT_EQ(run->beforeLevelMapHP, s.beforeHp);
        EXPECT_EQ(run->chapter, 0);
    }
    // The first reset moved the 3 chapters over and set `chapter` to 0. The three later resets had
    // 0 to add, so the sum must still be 3.
    EXPECT_EQ(run->infiniteChapter, 3);
}

// With no level rows at all, even level 1 uses the stage row: 9 + 1 maps, then 9 + 9 + 1 after the
// reset.
TEST_F(StageSetup, InfiniteWithoutLevelRowsUsesTheStageRow) {
    auto row = Stage(401, Type::INFINITE, 7, "1/25/25", 9);
    row->mapAtk = 70;
    Select(401, 5);
    EXPECT_EQ(run->mapAtk, 70);
    EXPECT_EQ(run->mapNum, 10);
    run->ResetStage();
    EXPECT_EQ(run->infiniteLevel, 2);
    EXPECT_EQ(run->beforeLevelMapNum, 9);
    EXPECT_EQ(run->mapNum, 19);
}

// One shortening is taken off both delays, but each has its own lower limit. In the second case it
// is 7 seconds: 10 - 7 would be 3 and is held at 4, while 20 - 7 = 13 stays above its limit of 8.
// At stage 0 nothing is taken off.
TEST_F(StageSetup, GimmickDelaysShortenWithTheStage) {
    struct Case {
        const char* name;
        const char* decrease;
        const char* section;
        const char* types;
        int stage;
        float first, second;
    };
    const Case cases[] = {
        {"the worked example", "100", "10", "5", 57, 10 - 1.7f, 20 - 1.7f},
        {"down to the limits", "1000", "1", "1", 7, 4, 13},
        {"stage 0", "100", "10", "5", 0, 10, 20},
    };
    Setting("gimmick_delay", "10/20");
    Setting("gimmick_delayLimit", "4/8");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Setting("gimmick_delayDecrease", c.decrease);
        Setting("gimmick_delayDecreaseSection", c.section);
        Setting("map_type_count", c.types);
        // The stage number is set directly, as the delays need only it and the settings, not a
        // selected row.
        run->stage = c.stage;
        run->SetGimminckDelayChange();
        EXPECT_NEAR(run->gimmick_delay[0], c.first, 1e-4f);
        EXPECT_NEAR(run->gimmick_delay[1], c.second, 1e-4f);
    }
}

// No row has uid 999. The set-up must get through this with a null stageData and leave the attack
// at its starting 0.
TEST_F(StageSetup, AMissingStageRowLeavesTheValues) {
    Select(999, 1);
    EXPECT_EQ(run->stageData, nullptr);
    EXPECT_EQ(run->stageAtk, 0);
}

}  // namespace
