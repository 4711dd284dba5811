// Boss maps whose boss nobody can make: a mid boss is passed as beaten and its stage goes on, a
// final boss's stage ends at its end trigger.
#include "ChainFixture.h"

#include "character/CharacterObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "run/BossMapObj.h"
#include "run/RewardMapObj.h"
#include "run/UnitObject.h"

namespace {

using Names = std::vector<std::string>;

// Nobody registers a boss kind here: every boss map's boss is one that cannot be made.
class UnmadeBoss : public runtest::ChainFixture {
protected:
    UnmadeBoss() {
        auto* body = engine::GameObject::Create("Player");
        body->tag = "Player";
        character = body->AddComponent<CharacterObject>();
        touch = body->AddComponent<engine::BoxCollider2D>();
        character->Init();
        Maps(1, {"201", "202", "203"});
        Maps(0, {"801", "911"});
        for (const char* name : {"801", "101"}) library->GetMap(name)->mapType = MapData::MapType::BOSS;
    }

    // The character at a boss map's stop, as its arrive sensor reports it.
    void ArriveAtStop(const MapObject& map) { map.stopMapCheckObj->GetComponent<StopMapCheck>()->CharacterArrive(touch); }
    // The character far past the newest map's next-map trigger.
    void PassNewestTrigger() {
        const MapObject* newest = run->loopMapObjects.empty() ? run->mapObjects.back() : run->loopMapObjects.back();
        auto* trigger = newest->nextMapCheckObj->GetComponent<NextMapCheckObj>();
        trigger->CharacterNear(false);
        trigger->CheckPosition(1e4f);
    }

    CharacterObject* character = nullptr;
    engine::BoxCollider2D* touch = nullptr;
};

TEST_F(UnmadeBoss, AMidBossIsPassedAsBeatenAndAFinalBossEndsTheStageAtItsEndTrigger) {
    struct Case {
        const char* name;
        int mode;
        int maps;  // chained to reach the boss map
        Names atStop;
        Names pastTrigger;
        bool stageEnds;
    };
    const Case cases[] = {
        // The mid boss's loop map, the reward map after a beaten mid boss, then the next slot.
        {"mid boss", 1, 2, {"911", "900"}, {"203", "900"}, false},
        {"final boss", 1, 4, {}, {}, true},
        // A tournament always has a boss: the approach is made and meets none.
        {"tournament final boss", 6, 4, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRun();
        run->playerObj = character;
        character->bossOn = false;
        logs.lines.clear();
        ChainStage(1, "0/201/202/203", 5, "2_801_911", "305", "305");
        Select(1, c.mode);
        Chain(c.maps);
        auto* bossMap = dynamic_cast<BossMapObj*>(run->mapObjects.back());
        ASSERT_NE(bossMap, nullptr);
        ASSERT_EQ(bossMap->midBoss, c.mode == 1 && c.maps == 2);
        chained.clear();

        ArriveAtStop(*bossMap);
        EXPECT_EQ(ChainedNames(), c.atStop);
        EXPECT_FALSE(run->GetBossOn());
        EXPECT_FALSE(character->bossOn);
        EXPECT_TRUE(character->control);
        EXPECT_FALSE(run->clear);

        chained.clear();
        PassNewestTrigger();
        EXPECT_EQ(ChainedNames(), c.pastTrigger);
        engine::GameObject* end = bossMap->endMapCheckObj;
        EXPECT_EQ(end->activeSelf(), c.stageEnds);
        if (end->activeSelf()) end->GetComponent<EndMapCheckObj>()->OnTriggerEnter2D(touch);
        EXPECT_EQ(run->clear, c.stageEnds);
    }
}

TEST_F(UnmadeBoss, APassedMidBossEndsItsFightAsItsDeathWould) {
    ChainStage(1, "0/201/202/203", 5, "2_801_911", "305", "305");
    Select(1, 1);
    run->playerObj = character;
    Chain(2);
    auto* midBoss = dynamic_cast<BossMapObj*>(run->mapObjects.back());
    ASSERT_NE(midBoss, nullptr);
    // Its stop leads into the approach, not to an end of the stage.
    EXPECT_TRUE(midBoss->stopMapCheckObj->activeSelf());
    EXPECT_FALSE(midBoss->endMapCheckObj->activeSelf());
    const float before = run->chapterMapWidth[2];

    ArriveAtStop(*midBoss);
    EXPECT_EQ(run->clearChapter, midBoss->chapter);
    EXPECT_TRUE(run->gimmickOn) << "the map gimmicks come back after the fight";
    EXPECT_TRUE(run->createReward);
    EXPECT_TRUE(stageRoot->moveOn);
    EXPECT_FALSE(stageRoot->stopBoss);
    EXPECT_TRUE(character->run);
    // The mid boss's chapter ends past its loop map and the reward map after it.
    const float reward = run->loopMapObjects.back()->gameObject()->GetComponentInChildren<RewardMapObj>()->width;
    EXPECT_FLOAT_EQ(run->chapterMapWidth[2], before + run->loopMapWidth + reward);
    int said = 0;
    for (const auto& line : logs.lines) said += line.text.find("Mid-boss map 801") != std::string::npos;
    EXPECT_EQ(said, 1);
}

}  // namespace
