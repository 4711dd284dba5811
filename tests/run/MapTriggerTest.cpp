// Where a map's triggers stand by map type, and what each does when the character reaches it.
#include "StageFixture.h"

#include "buffs/BuffShopUI.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/GameUI.h"
#include "run/MapBase.h"
#include "run/MapData.h"
#include "run/MapLimitObj.h"
#include "run/MapObject.h"
#include "run/UnitObject.h"

#include <gtest/gtest.h>

namespace {

using Type = MapData::MapType;

// One Player object carries both the character and the box collider called touch. The tests hand
// that collider straight to the triggers' own methods, so no body has to travel through the
// physics world to reach a trigger.
class MapTriggers : public runtest::StageFixture {
protected:
    // The character is set as the run's player before the map is made, and the map runs Init and
    // one frame before a test builds triggers on it. The single map is then rebuilt by Build for
    // each case.
    MapTriggers() {
        screen = engine::GameObject::Create("GameUI")->AddComponent<GameUI>();
        body = engine::GameObject::Create("Player");
        body->tag = "Player";
        character = body->AddComponent<CharacterObject>();
        touch = body->AddComponent<engine::BoxCollider2D>();
        run->playerObj = character;
        auto* root = MapBase::CreateTemplate(nullptr);
        map = root->AddComponent<MapObj>();
        map->Init();
        app.RunFrames(1);
    }
    // The time scale is static engine state that outlives this fixture, so it goes back to 1 here.
    // A scale left behind by an opened shop would otherwise slow or stop the tests that follow.
    ~MapTriggers() override { engine::Time::SetTimeScale(1); }

    // Builds the map's triggers for the type; the stage row names a boss or none.
    void Build(Type type, bool bossNamed, int mode = 1) {
        // The mode is static too, so each Build sets it again and no case inherits the mode of the
        // one before. In the tables below, 5 is an infinite run and 6 a tournament.
        LoginManager::stageMode = static_cast<StageMode>(mode);
        auto stage = Stage(1, StageData::MapType::STAGE, 1, "1/100");
        // The text "-1" stands for no boss. It is written before SetBossList runs, so that the
        // list is made with this case's value in place.
        stage->bossUidString = bossNamed ? "900" : "-1";
        stage->SetBossList();
        run->stageData = stage;
        auto record = std::make_shared<MapData>();
        record->mapType = type;
        record->mapWidth = 40;
        // These two numbers are what the placement table expects back: the next trigger of an
        // ordinary map stands at 6, the end trigger at 30, and the clear trigger at 32, two past
        // the end point.
        record->checkPointX = 6;
        record->endPointX = 30;
        map->SetMapData(record);
        map->SetPoint();
        // A map counts as the newest while mapUseNum is its index plus one. The end trigger
        // depends on this, and its test raises the number to index plus two to turn the same map
        // into an older one.
        run->mapUseNum = map->mapIndex + 1;
    }
    // The position is local to the trigger's parent, so the expected numbers do not depend on
    // where the map itself stands.
    static float X(engine::GameObject* trigger) { return trigger->transform().localPosition().x; }

    GameUI* screen = nullptr;
    engine::GameObject* body = nullptr;
    CharacterObject* character = nullptr;
    engine::BoxCollider2D* touch = nullptr;
    MapObject* map = nullptr;
};

// The four flags say which triggers are switched on. An x of 0 is mostly a filler that is not
// compared, but in the reward row nextX really is checked, and there the next trigger must stand
// at 0.
TEST_F(MapTriggers, PlacementByMapType) {
    struct Case {
        const char* name;
        Type type;
        bool bossNamed;
        int mode;
        bool stop, next, end, clear;
        float nextX, endX, clearX;
    };
    // Nobody builds boss kinds in this test, so a named boss plays as no boss, except a tournament's.
    const Case cases[] = {
        {"ordinary", Type::NONE, false, 1, false, true, false, false, 6, 0, 0},
        {"ordinary, infinite", Type::NONE, false, 5, false, true, false, true, 6, 0, 32},
        {"start", Type::START, false, 1, false, true, false, false, 6, 0, 0},
        {"end", Type::END, false, 1, false, false, false, false, 0, 30, 0},
        {"boss, no boss", Type::BOSS, false, 1, true, false, true, false, 0, 30, 0},
        {"boss nobody builds", Type::BOSS, true, 1, true, false, true, false, 0, 30, 0},
        {"boss, tournament", Type::BOSS, false, 6, true, false, false, false, 0, 30, 0},
        {"reward", Type::REWARD, false, 1, true, true, false, true, 0, 0, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row rebuilds the same map, so the test also proves that a trigger left on by one
        // row is switched off again. The infinite row turns the clear trigger on, and the start
        // row after it expects it off.
        Build(c.type, c.bossNamed, c.mode);
        EXPECT_EQ(map->stopMapCheckObj->activeSelf(), c.stop);
        EXPECT_EQ(map->nextMapCheckObj->activeSelf(), c.next);
        EXPECT_EQ(map->endMapCheckObj->activeSelf(), c.end);
        EXPECT_EQ(map->mapClearObj->activeSelf(), c.clear);
        if (c.next) {
            EXPECT_FLOAT_EQ(X(map->nextMapCheckObj), c.nextX);
        }
        // Boss and end maps have their end trigger's place checked even when it is off, as in the
        // tournament row, where the inactive trigger must still stand at 30.
        if (c.type == Type::BOSS || c.type == Type::END) {
            EXPECT_FLOAT_EQ(X(map->endMapCheckObj), c.endX);
        }
        if (c.clear) {
            EXPECT_FLOAT_EQ(X(map->mapClearObj), c.clearX);
        }
    }
}

// Each of the last three cases changes one condition of the first, so each condition is shown to
// hold the ending back by itself. The gold dungeon also takes the character's jump away.
TEST_F(MapTriggers, EndTriggerEndsTheRunOnceOnTheNewestMapOnly) {
    struct Case {
        const char* name;
        bool ignoreCheckPoint;
        bool newest;
        StageData::MapType stageType;
        bool ends;
        bool jumpDisable;
    };
    const Case cases[] = {
        {"newest map", false, true, StageData::MapType::STAGE, true, false},
        {"ignoring check points", true, true, StageData::MapType::STAGE, false, false},
        {"an older map", false, false, StageData::MapType::STAGE, false, false},
        {"gold dungeon", false, true, StageData::MapType::GOLD, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(Type::BOSS, false);
        // Build always makes an ordinary stage row, so the type is changed afterwards. The
        // triggers are thus placed alike in all cases, and only the check made on contact sees the
        // gold dungeon.
        run->stageData->mapType = c.stageType;
        run->clear = false;
        character->ignoreCheckPoint = c.ignoreCheckPoint;
        character->jumpDisable = false;
        if (!c.newest) run->mapUseNum = map->mapIndex + 2;
        auto* end = map->endMapCheckObj->GetComponent<EndMapCheckObj>();
        end->OnTriggerEnter2D(touch);
        EXPECT_EQ(run->clear, c.ends);
        // The trigger goes off only when it has ended the run. In the other cases it stays on,
        // ready for a later contact.
        EXPECT_EQ(map->endMapCheckObj->activeSelf(), !c.ends);
        EXPECT_EQ(character->jumpDisable, c.jumpDisable);
    }
}

TEST_F(MapTriggers, AnythingButTheCharacterIsIgnored) {
    Build(Type::REWARD, false);
    // The flag starts true and must still be true after both messages, which shows that neither
    // trigger acted on the wrong tag.
    character->reward = true;
    body->tag = "Enemy";
    map->endMapCheckObj->GetComponent<EndMapCheckObj>()->OnTriggerEnter2D(touch);
    map->mapClearObj->GetComponent<MapClearCheck>()->OnTriggerEnter2D(touch);
    EXPECT_TRUE(character->reward);
    EXPECT_FALSE(map->endMapCheckObj->activeSelf());
    EXPECT_TRUE(map->mapClearObj->activeSelf());
    // The same collider with the tag put back does switch the clear trigger off, so the silence
    // before came from the tag alone.
    body->tag = "Player";
    map->mapClearObj->GetComponent<MapClearCheck>()->OnTriggerEnter2D(touch);
    EXPECT_FALSE(map->mapClearObj->activeSelf());
}

TEST_F(MapTriggers, RewardStopOpensTheShopAndWaitsForAnOpenOne) {
    Build(Type::REWARD, false);
    auto* stop = map->stopMapCheckObj->GetComponent<StopMapCheck>();
    // SetSprite puts the sign up directly, without the character coming near first. The sign has
    // to be up for the stop to offer its shop.
    stop->SetSprite();
    ASSERT_TRUE(stop->rewardObj->activeSelf());
    run->rewardOn = true;
    stop->CharacterArrive(touch);
    EXPECT_TRUE(map->stopMapCheckObj->activeSelf());
    // The shop's UI may not have been made yet, so a null pointer also counts as no open shop.
    EXPECT_TRUE(screen->buffShopUI == nullptr || !screen->buffShopUI->IsOpen());
    // The first shop closes; the stop opens its own at the next 0.2 s test.
    app.RunFrames(6);
    run->rewardOn = false;
    app.RunFrames(20);
    ASSERT_NE(screen->buffShopUI, nullptr);
    EXPECT_TRUE(screen->buffShopUI->IsOpen());
    EXPECT_FALSE(map->stopMapCheckObj->activeSelf());
}

// The sign, and with it the shop, comes only when the stop has something to offer.
TEST_F(MapTriggers, TheSignShowsWhenTheRunCanLevelUpOrIsInfinite) {
    struct Case {
        const char* name;
        Type type;
        int mode;
        bool levelUp;
        int recoverBeforeBoss;
        bool shown;
    };
    const Case cases[] = {
        {"a reward stop the run can level up at", Type::REWARD, 1, true, 0, true},
        {"a reward stop short of a level", Type::REWARD, 1, false, 0, false},
        {"an infinite run's reward stop", Type::REWARD, 5, false, 0, true},
        // A tournament always ends on a boss.
        {"before a boss, with the recovery ability", Type::BOSS, 6, false, 1, true},
        {"before a boss, without it", Type::BOSS, 6, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.type, true, c.mode);
        auto* stop = map->stopMapCheckObj->GetComponent<StopMapCheck>();
        // The map is shared by all cases, and CharacterNear hides the sensor and may show the
        // sign, so both are set back before each call.
        stop->rewardObj->SetActive(false);
        stop->characterNearCheckObj->SetActive(true);
        character->abilityRecoverBeforeBoss = c.recoverBeforeBoss;
        // This tests the exact limit: experience equal to LevelExp is enough, one point less is
        // not. Before a boss it does not matter, as the last case has enough and still shows no
        // sign.
        run->exp = c.levelUp ? run->LevelExp() : run->LevelExp() - 1;
        stop->CharacterNear();
        EXPECT_EQ(stop->rewardObj->activeSelf(), c.shown);
        EXPECT_FALSE(stop->characterNearCheckObj->activeSelf()) << "the near sensor has done its part";
    }
}

TEST_F(MapTriggers, TheSignShowsOverTheStopAndBobsFromThere) {
    Build(Type::REWARD, false);
    auto* stop = map->stopMapCheckObj->GetComponent<StopMapCheck>();
    app.RunFrames(1);
    ASSERT_FALSE(stop->rewardObj->activeSelf()) << "hidden until the character comes near";
    // The sign is moved well away first, so that finding it at 0 and 3.6 proves CharacterNear
    // placed it.
    stop->rewardObj->transform().SetLocalPosition({1, 9, 0});
    run->exp = run->LevelExp();
    stop->CharacterNear();
    ASSERT_TRUE(stop->rewardObj->activeSelf());
    EXPECT_FALSE(stop->characterNearCheckObj->activeSelf());
    const engine::Vector3 shown = stop->rewardObj->transform().localPosition();
    EXPECT_FLOAT_EQ(shown.x, 0);
    EXPECT_FLOAT_EQ(shown.y, 3.6f);
    app.RunSeconds(0.3);
    const float y = stop->rewardObj->transform().localPosition().y;
    // The bob must have risen from 3.6 but stay under 4, so it starts at the place just given and
    // not at the old height of 9.
    EXPECT_GT(y, 3.6f);
    EXPECT_LT(y, 4.0f);
}

TEST_F(MapTriggers, PlayAreaLimitsByLocation) {
    auto* rigid = body->AddComponent<engine::Rigidbody2D>();
    character->m_rigidbody = rigid;
    struct Case {
        MapLimitObj::Location location;
        bool jumpable;
        float vy;
    };
    const Case cases[] = {
        {MapLimitObj::Location::TOP, false, 0},
        {MapLimitObj::Location::RIGHT, true, 3},
        {MapLimitObj::Location::BOTTOM, true, 3},
        {MapLimitObj::Location::LEFT, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.location));
        auto* limit = engine::GameObject::Create("Limit")->AddComponent<MapLimitObj>();
        limit->location = c.location;
        character->SetJumpable(true);
        // With a velocity of 2 and 3, the top limit must take only the upward 3. The sideways 2
        // survives at every limit.
        rigid->SetVelocity({2, 3});
        limit->OnTriggerEnter2D(touch);
        EXPECT_EQ(character->GetJumpable(), c.jumpable);
        EXPECT_FLOAT_EQ(rigid->velocity().x, 2);
        EXPECT_FLOAT_EQ(rigid->velocity().y, c.vy);
        // Leaving the top limit gives the jump back. At the other three it was never taken, so
        // there the check shows that leaving does no harm.
        limit->OnTriggerExit2D(touch);
        EXPECT_TRUE(character->GetJumpable());
    }
}

// The stop before a boss: the recovery ability spends the run's experience on life, then the buff
// ability opens a shop whose close leads into the fight, or the fight begins at once.
TEST_F(MapTriggers, TheStopBeforeABossHealsWithTheRunsExperienceThenLeadsIntoTheFight) {
    // With recovery, all 30 points of experience go and life rises by 150, from 500 to 650.
    // Without it, both numbers stay as they were.
    struct Case {
        const char* name;
        int recoverBeforeBoss;
        int buffBeforeBoss;
        int lifeAfter;
        int expAfter;
        bool shopOpen;
        bool fightBegun;
    };
    const Case cases[] = {
        {"recovery, then the fight", 1, 0, 650, 0, false, true},
        {"recovery, then the shop", 1, 1, 650, 0, true, false},
        {"neither ability", 0, 0, 500, 30, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(Type::BOSS, false, 6);  // a tournament always ends on a boss
        // The cases share one run, and the first leaves the fight begun, so the flags are cleared
        // before the next arrival.
        run->bossOn = run->bossWarningOn = run->pause = false;
        engine::Time::SetTimeScale(1);
        character->maxLife = engine::Decimal(1000);
        character->life = engine::Decimal(500);
        character->abilityRecoverBeforeBoss = c.recoverBeforeBoss;
        character->abilityBuffBeforeBoss = c.buffBeforeBoss;
        run->exp = 30;
        auto* stop = map->stopMapCheckObj->GetComponent<StopMapCheck>();
        map->stopMapCheckObj->SetActive(true);
        stop->CharacterArrive(touch);
        EXPECT_EQ(character->life, engine::Decimal(c.lifeAfter));
        EXPECT_EQ(run->GetExp(), c.expAfter);
        EXPECT_EQ(run->pause, c.shopOpen);
        EXPECT_EQ(run->bossOn, c.fightBegun);
        EXPECT_EQ(map->stopMapCheckObj->activeSelf(), !c.fightBegun);
        if (c.shopOpen) {
            // No frame runs between the close and the checks, so the fight must begin within the
            // call to UIOff itself.
            screen->buffShopUI->UIOff();
            EXPECT_TRUE(run->bossOn) << "the shop's close leads into the fight";
            EXPECT_FALSE(map->stopMapCheckObj->activeSelf());
        }
    }
}

}  // namespace
