// A gold dungeon run of the sample pack ended while the cycle's event dungeon runs: the event pays
// double and counts the run; an ended, used-up or other event pays the plain gold.
#include "tests/run/SampleStageFixture.h"

#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "events/EventCycleData.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"
#include "run/GameManager.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using Type = EventCycleData::EventType;

const DateTime kNow = DateTime::Of(2027, 1, 5, 12, 0, 0);

class EventDungeonRun : public runtest::SampleStage {
protected:
    ~EventDungeonRun() override { LoginManager::nowEventCycle.reset(); }
    // The cycle's current event: an event dungeon of an index with its three runs a day.
    static void Cycle(Type type, int index, DateTime end) {
        auto event = std::make_shared<EventCycleData>();
        event->eventUid = 9;
        event->eventType = static_cast<int>(type);
        event->eventIndex = index;
        event->eventReward = 3;
        event->eventStartDate = kNow.AddDays(-1);
        event->eventEndDate = end;
        LoginManager::nowEventCycle = event;
    }
    // A new start of the game on the server clock, a gold dungeon run of stage 1 played and ended
    // as a win with `collected` gold picked up: the gold the profile got.
    int GoldPaid(int collected) {
        auto* clock = engine::GameObject::Create("TimeServer")->AddComponent<TimeServer>();
        clock->local = true;
        engine::DateTime::SetDeviceClock(kNow);
        PlayStage(StageData::MapType::GOLD, 1, static_cast<int>(StageMode::GOLDDUNGEON));
        if (run == nullptr) return -1;
        const int before = LoginManager::player->GetGold();
        run->gold = collected;
        run->GameEnd(true);
        app->RunSeconds(2.5);
        // What the run ended with, a coin picked up on its last frame included.
        plain = run->GoldDungeonGold(run->gold);
        // The bonus boxes' gold comes on top, doubled by nothing.
        return LoginManager::player->GetGold() - before - run->runResult.boxGold;
    }
    int plain = 0;
};

TEST_F(EventDungeonRun, AGoldRunPaysDoubleAndCountsOnlyWhileTheGoldEventRuns) {
    struct Case {
        const char* name;
        Type type;
        int index;
        DateTime end;
        int used;
        bool doubled;
    };
    const Case cases[] = {
        {"the gold event runs", Type::DUNGEON, 1, kNow.AddDays(2), 0, true},
        {"its last run of the day", Type::DUNGEON, 1, kNow.AddDays(2), 2, true},
        {"the day's runs are used", Type::DUNGEON, 1, kNow.AddDays(2), 3, false},
        {"the event has ended", Type::DUNGEON, 1, kNow.AddSeconds(-1), 0, false},
        {"the scroll event runs", Type::DUNGEON, 2, kNow.AddDays(2), 0, false},
        {"a coin event runs", Type::COIN, 1, kNow.AddDays(2), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Cycle(c.type, c.index, c.end);
        LoginManager::player->dungeonEventCount = c.used;
        const int paid = GoldPaid(200);
        ASSERT_GT(plain, 0);
        EXPECT_EQ(paid, c.doubled ? 2 * plain : plain);
        EXPECT_EQ(run->runResult.dungeonEvent, c.doubled);
        EXPECT_EQ(LoginManager::player->dungeonEventCount, c.used + (c.doubled ? 1 : 0));
    }
}

}  // namespace
