/*
 * Checks how a run keeps its skill points, experience, scrolls, gold, skill stacks and owned
 * buffs, by calling the run directly with no scene played. Tests put a starting amount straight
 * into the run's public fields, make one or a few calls, then read the result back through the
 * getters or fields. Table-driven tests reuse the same run for every row, so each row sets again
 * the state it depends on.
 */
#include "RunFixture.h"
#include "StageFixture.h"

#include "buffs/EquipmentBuffData.h"
#include "buffs/StageBuffData.h"
#include "character/CharacterObject.h"
#include "character/SkillObject.h"
#include "run/RunLoadout.h"

namespace {

using runtest::StageFixture;
using engine::Decimal;

class RunResources : public StageFixture {
protected:
    // Both settings are in place before Init. With them a level costs 100 plus 50 for each level
    // gained, the 100, 150 and 200 the level test counts on.
    RunResources() {
        Setting("stageLevelMaxExp", "100");
        Setting("stageLevelAddExp", "50");
        run->Init();
    }
};

TEST_F(RunResources, SkillPointsStopAtTheCapAndAreSpentOnlyWhenEnoughAreHeld) {
    run->sp = 190;
    // 190 + 30 would make 220; what passes 200 is lost.
    run->AddSP(30);
    EXPECT_EQ(run->GetSP(), Decimal(200));
    EXPECT_TRUE(run->UseSkillPoint(200));
    EXPECT_EQ(run->GetSP(), Decimal(0));

    run->sp = 50;
    // Half a point short refuses the whole payment and leaves the 50 untouched. Halves are exact
    // in a float, so 50 - 20.5 compares equal to 29.5.
    EXPECT_FALSE(run->UseSkillPoint(50.5f));
    EXPECT_EQ(run->GetSP(), Decimal(50));
    EXPECT_TRUE(run->UseSkillPoint(20.5f));
    EXPECT_EQ(run->GetSP(), *Decimal::Parse("29.5"));
}

TEST_F(RunResources, ManaShieldTakesWhatSkillPointsCoverAndAnswersTheRest) {
    struct Case {
        int sp;
        const char* damage;
        const char* spAfter;
        int uncovered;
    };
    const Case cases[] = {
        {30, "80", "0", 50},
        {100, "80", "20", 0},
        {80, "80", "0", 0},
        {10, "25.7", "0", 15},  // the uncovered part is truncated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sp " << c.sp << " damage " << c.damage);
        run->sp = c.sp;
        EXPECT_EQ(run->UseManaShield(*Decimal::Parse(c.damage)), c.uncovered);
        EXPECT_EQ(run->GetSP(), *Decimal::Parse(c.spAfter));
    }
}

TEST_F(RunResources, LevelsCostMoreEachTimeAndTheShopLoopStopsWhenTheNextIsOutOfReach) {
    EXPECT_EQ(run->LevelExp(), 100);
    run->AddExp(260);
    ASSERT_TRUE(run->CheckLevelUpable());
    // The answer tells whether another level can be paid for next, not whether this call paid. The
    // second call answers false, yet it spends 150 of the 160 and reaches level 2.
    EXPECT_TRUE(run->UseExp());  // 160 left, level 1 costs 150
    EXPECT_EQ(run->LevelExp(), 150);
    EXPECT_FALSE(run->UseExp());  // 10 left, level 2 costs 200
    EXPECT_EQ(run->level, 2);
    EXPECT_EQ(run->GetExp(), 10);
    // Here false comes with nothing spent, as 10 does not cover 200; only the level and the
    // experience tell it from the call before.
    EXPECT_FALSE(run->UseExp());
    EXPECT_EQ(run->level, 2);
    EXPECT_EQ(run->GetExp(), 10);
}

TEST_F(RunResources, OrdinaryEnemiesLeaveTheLastScrollToABoss) {
    run->scrollDropNum = 3;
    struct Case {
        int dropped;
        bool ordinary;
        bool boss;
    };
    // With 2 of 3 dropped one remains, which only a boss may drop; at 3 neither may.
    for (const Case& c : {Case{0, true, true}, Case{1, true, true}, Case{2, false, true}, Case{3, false, false}}) {
        SCOPED_TRACE(c.dropped);
        run->scrollGetNum = c.dropped;
        EXPECT_EQ(run->CheckScrollDropable(false), c.ordinary);
        EXPECT_EQ(run->CheckScrollDropable(true), c.boss);
        EXPECT_EQ(run->GetRemainScrollNum(), 3 - c.dropped);
    }
}

TEST_F(RunResources, SkillStacksFillToTheCapAndEmptyTheSkillPoints) {
    run->skillStack = 2;
    run->sp = 120;
    // 2 + 2 stops at 3, and reaching the cap also clears the 120 points.
    run->AddSkillStack(2);
    EXPECT_EQ(run->skillStack, 3);
    EXPECT_EQ(run->GetSP(), Decimal(0));

    run->skillStack = 0;
    // Set directly, as AddSP would stop at 200. Without an argument the stacks are bought from the
    // points: 450 gives two at 200 each and keeps 50.
    run->sp = 450;
    run->AddSkillStack();
    EXPECT_EQ(run->skillStack, 2);
    EXPECT_EQ(run->GetSP(), Decimal(50));
}

TEST_F(RunResources, ScrollsGoToTheirSlotAndAnUnknownSlotIsRefused) {
    runtest::LogCapture log;
    run->AddScroll(1, 2);
    run->AddScroll(6, 1);
    // Slots run from 1 to 6 and land at index slot - 1, so 7 and 0 each log an error and add
    // nothing.
    run->AddScroll(7, 5);
    run->AddScroll(0, 5);
    EXPECT_EQ(run->GetScroll(), (std::array<int, 6>{2, 0, 0, 0, 0, 1}));
    EXPECT_EQ(log.Count(engine::LogType::ERROR), 2);
}

TEST_F(RunResources, BossGoldComesHalfASecondLaterAndDoubleInTheDailyDungeon) {
    run->bossGold = 40;
    for (const int mode : {1, 4}) {
        SCOPED_TRACE(mode);
        LoginManager::stageMode = static_cast<StageMode>(mode);
        run->gold = 0;
        run->AddBossGold();
        // The two waits check at 0.3 and 0.7 seconds, either side of the half second.
        app.RunSeconds(0.3);
        EXPECT_EQ(run->GetGold(), 0);
        app.RunSeconds(0.4);
        EXPECT_EQ(run->GetGold(), mode == 4 ? 80 : 40);
    }
}

// A skill kind that only counts its uses.
class CountingSkill : public SkillObject {
public:
    int uses = 0;
    void UseSkill() override { ++uses; }
};

TEST_F(RunResources, ASkillPointGainFiresAPassiveSkillOnlyWhenItMayRun) {
    struct Case {
        const char* name;
        bool checkPassiveMana;
        bool passiveRow;
        bool skillRunning;
        int uses;
    };
    // Each row after the first changes one condition of the first, so a zero count points to that
    // condition alone.
    const Case cases[] = {
        {"passive skill that feeds on skill points", true, true, false, 1},
        {"the character does not feed on skill points", false, true, false, 0},
        {"an active skill row", true, false, false, 0},
        {"a skill already running", true, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* character = engine::GameObject::Create("Player")->AddComponent<CharacterObject>();
        auto* skill = character->gameObject()->AddComponent<CountingSkill>();
        CharacterSkillData row;
        row.passive = c.passiveRow;
        character->SetCharacterSkill(row);
        character->skillObject = skill;
        character->checkPassiveMana = c.checkPassiveMana;
        character->skillOn = c.skillRunning;
        run->playerObj = character;
        run->sp = 0;
        run->AddSP(10);
        EXPECT_EQ(skill->uses, c.uses);
        // The points stay whether or not the skill fired.
        EXPECT_EQ(run->GetSP(), Decimal(10));
        // Cleared before the character is destroyed, so the run never holds a dangling pointer.
        run->playerObj = nullptr;
        engine::GameObject::DestroyImmediate(character->gameObject());
    }
}

TEST_F(RunResources, TheOwnedBuffsAreTheLoadoutsAndCanBeDropped) {
    EXPECT_TRUE(run->GetStageBuffDic().empty()) << "no loadout yet";
    EXPECT_EQ(run->GetStageBuff(5), nullptr);
    // Without a loadout the removal must simply do nothing.
    run->RemoveStageBuff(5);

    auto* loadout = run->gameObject()->AddComponent<RunLoadout>();
    run->runLoadout = loadout;
    auto stageBuff = std::make_shared<StageBuffData>();
    stageBuff->uid = 5;
    loadout->stageBuffDic[5] = stageBuff;
    auto equipmentBuff = std::make_shared<EquipmentBuffData>();
    equipmentBuff->uid = 79;
    loadout->equipmentBuffDic[79] = equipmentBuff;

    EXPECT_EQ(run->GetStageBuff(5), stageBuff);
    EXPECT_EQ(run->GetStageBuff(6), nullptr);
    EXPECT_EQ(run->GetEquipmentBuffDic().size(), 1u);
    // Removing a uid that is not owned is harmless.
    run->RemoveStageBuff(6);
    run->RemoveStageBuff(5);
    run->RemoveEquipmentBuff(79);
    EXPECT_TRUE(run->GetStageBuffDic().empty());
    EXPECT_TRUE(run->GetEquipmentBuffDic().empty());
}

}  // namespace
