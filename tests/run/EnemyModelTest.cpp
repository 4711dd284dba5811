// The enemy model every kind builds on: its row, the attack cycle, stop and freeze, the turn-over,
// the hits it takes with their numbers and scores, death and drops, its sensors, bullets and the
// aim line.
#include "ChainFixture.h"

#include "character/CharacterCollideSensor.h"
#include "character/CharacterObject.h"
#include "client/PrefabManager.h"
#include "enemies/AttackWarningObj.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyLongAtk.h"
#include "enemies/EnemySensors.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/EnemyItemObj.h"
#include "run/StageData.h"

#include <array>

namespace {

using engine::Decimal;
using AttackType = AttackEffectObject::AttackType;
// Parse's result is dereferenced directly, so the text must be a valid number. Life is held as a
// Decimal, which is why expected lives are written as text such as "-20".
Decimal D(const char* text) { return *engine::Decimal::Parse(text); }

constexpr const char* kCycleContent = R"({
  "clips": {
    "model/Idle": {"length": 1.0, "loop": true},
    "model/AttackReady": {"length": 0.4, "events": [{"time": 0.0, "function": "AttackReadyAniStart"}]},
    "model/Attack": {"length": 0.3, "events": [{"time": 0.0, "function": "AttackAniStart"}]},
    "model/AttackFinish": {"length": 0.3, "events": [{"time": 0.0, "function": "AttackFinishStart"}]},
    "model/Dead": {"length": 0.5, "events": [{"time": 0.5, "function": "DeadFinish"}]}
  },
  "controllers": {
    "model": {"default": "Idle", "states": [
      {"name": "Idle", "clip": "model/Idle"},
      {"name": "AttackReady", "clip": "model/AttackReady"},
      {"name": "Attack", "clip": "model/Attack"},
      {"name": "AttackFinish", "clip": "model/AttackFinish"},
      {"name": "Dead", "clip": "model/Dead"}]}
  }
})";

// Row has to come before Make, because Make looks the row up in the store by uid. The constructor
// hooks the kill callback on the current run only, so a test that calls NewRun and reads killed
// must hook it again.
class EnemyModel : public runtest::ChainFixture {
protected:
    EnemyModel() {
        // The controller has to be in the library before Make names it in SetController.
        EXPECT_TRUE(app.animation().library().LoadDocument("model", kCycleContent));
        // The run's drop pools make their drops from the registry's templates: a bare drop each.
        app.templates().Register("Test/Drop", [](engine::GameObject* parent) {
            engine::GameObject* drop = engine::GameObject::Create("Drop", parent, false);
            drop->AddComponent<EnemyItemObj>();
            return drop;
        });
        // All eleven slots, 0 to 10, name the same template, so it makes no difference which kind
        // of item a kill asks for.
        engine::GameObject::Create("PrefabManager")->AddComponent<PrefabManager>()->enemyItemPrefabs.assign(11, "Test/Drop");
        run->onEnemyKilled = [this](const EnemyObject&, const std::array<int, 4>& drops) { killed.push_back(drops); };
    }
    // An enemy as a template makes one: a body with its sensor, both range sensors, an animator
    // on the root when asked.
    EnemyObject* Make(const std::string& uid, bool animated = false) {
        // The root is created inactive and switched on only once its children and pointers are in
        // place, so activation meets a complete enemy.
        auto* root = engine::GameObject::Create("Enemy" + uid, scene->enemyRoot, false);
        root->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        if (animated) root->AddComponent<engine::Animator>()->SetController("model");
        auto* enemy = root->AddComponent<EnemyObject>();
        auto* body = engine::GameObject::Create("Body", root);
        body->tag = "Enemy";
        body->AddComponent<engine::BoxCollider2D>()->SetSize({1, 2});
        // The collider sits on a child object, so the sensor beside it carries the pointer back to
        // the enemy on the root.
        body->AddComponent<EnemyCollideSensor>()->enemyObject = enemy;
        enemy->bodyObj = body;
        enemy->rangeCheckObj = engine::GameObject::Create("Sight", root);
        enemy->attackRangeCheckObj = engine::GameObject::Create("AttackRange", root);
        root->SetActive(true);
        enemy->Init();
        // The row is read here, so a test can still change the fields of the pointer that Row
        // returned until it calls Make.
        enemy->SetData(store->GetEnemyData(uid));
        // These arguments leave the row's life as it is: a row of 30 hit for 50 ends at -20.
        enemy->SetStatRevise(0, 0, 0, 0, 1);
        enemy->SetBuffStat();
        return enemy;
    }
    std::shared_ptr<EnemyData> Row(const std::string& uid, int life, const char* gold = "0/0") {
        auto row = EnemyRow(uid, life, 10);
        row->goldDropString = gold;
        // This parses goldDropString into the goldDrop list, so it has to follow the assignment.
        // The default "0/0" gives an ordinary enemy no coins.
        row->SetGoldDrop();
        row->attackDelay = 0.5f;
        row->hitTime = 0.2f;
        row->attackEndDelay = 0.4f;
        return row;
    }
    // Valid just for an enemy made with animated set to true, since the others get no animator
    // from Make.
    std::string State(const EnemyObject& enemy) const { return enemy.animator->GetCurrentAnimatorStateInfo().name; }
    void Seconds(double seconds) { app.RunSeconds(seconds); }

    // One entry for each kill, in order. Tests clear it before a kill, so a size of 1 also proves
    // that the callback ran exactly once.
    std::vector<std::array<int, 4>> killed;
};

TEST_F(EnemyModel, TheRowReadsItsGoldRangeAndTheSpawnTakesTheTablesNumbers) {
    struct Case {
        const char* name;
        const char* cell;
        std::vector<int> gold;
    };
    const Case cases[] = {
        {"one number is the top", "7", {0, 7}},
        {"two numbers", "2/5", {2, 5}},
        {"a third number is left", "2/5/9", {2, 5}},
        {"an empty cell", "", {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh row for each cell, so no range parsed earlier can pass for the result of this
        // one.
        EnemyData row;
        row.goldDropString = c.cell;
        row.SetGoldDrop();
        EXPECT_EQ(row.goldDrop, c.gold);
    }
    auto table = Row("101", 240, "3/3");
    table->moveSpeed = 2.5f;
    table->range = 12;
    EnemyData spawn;
    spawn.uid = "101";
    spawn.index = 4;
    // This text is no gold range. When goldDrop ends as {3, 3}, the list must have been copied
    // from the table's parsed one and not parsed again from the spawn's own text.
    spawn.goldDropString = "spawn";
    spawn.localX = 3;
    spawn.scaleY = 2;
    // Copies the table's numbers but leaves what belongs to the single spawn: its uid, index, gold
    // text, position and scale.
    spawn.SetData(*table);
    EXPECT_EQ(spawn.uid, "101");
    EXPECT_EQ(spawn.index, 4);
    EXPECT_EQ(spawn.goldDropString, "spawn");
    EXPECT_FLOAT_EQ(spawn.localX, 3);
    EXPECT_FLOAT_EQ(spawn.scaleY, 2);
    EXPECT_EQ(spawn.life, 240);
    EXPECT_FLOAT_EQ(spawn.moveSpeed, 2.5f);
    EXPECT_EQ(spawn.range, 12);
    EXPECT_EQ(spawn.goldDrop, (std::vector<int>{3, 3}));
    EnemyObject* enemy = engine::GameObject::Create("Bare")->AddComponent<EnemyObject>();
    EXPECT_EQ(enemy->GetEnemyUid(), "-1") << "an enemy without a row";
}

TEST_F(EnemyModel, TheAttackCycleFollowsTheRowsTimings) {
    Row("101", 100);
    EnemyObject* enemy = Make("101", true);
    enemy->attackOn = true;
    enemy->AttackStart();
    // When each state began, seen frame by frame.
    std::vector<std::pair<std::string, double>> shown;
    // Samples once per frame and records a state when its name differs from the last one, so a
    // time is exact to about a frame and a state that restarts itself would not show as a new
    // entry.
    const auto watch = [&](double seconds) {
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            app.RunFrames(1);
            const std::string state = State(*enemy);
            if (shown.empty() || shown.back().first != state) shown.emplace_back(state, engine::Time::time());
        }
    };
    // One cycle lasts 0.5 + 0.2 + 0.4 = 1.1 s, so the second Attack begins near 1.6 s. Watching
    // for 2.1 s leaves half a second for the frames lost between steps.
    watch(2.1);
    // An assert and not an expect, because the lines below index the first five entries.
    ASSERT_GE(shown.size(), 5u);
    const std::vector<std::string> order{"AttackReady", "Attack", "AttackFinish", "AttackReady", "Attack"};
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(shown[i].first, order[i]) << i;
    // Wind-up 0.5 s, hit time 0.2 s, rest 0.4 s; each step starts on the frame after its clip event.
    constexpr double kFrames = 2.5 / 60;
    // The tolerance is about 0.042 s, while each wait is 0.1 s away from the length of its clip.
    // The check therefore tells the row's timing from the animation's.
    EXPECT_NEAR(shown[1].second - shown[0].second, 0.5, kFrames);
    EXPECT_NEAR(shown[2].second - shown[1].second, 0.2, kFrames);
    EXPECT_NEAR(shown[3].second - shown[2].second, 0.4, kFrames);
    // Clearing the flag does not cut short a wait already running, so one more state change is
    // allowed. The 1.5 s that follow are longer than a full cycle, and a loop still alive would
    // add about three.
    enemy->attackOn = false;
    const std::size_t before = shown.size();
    watch(1.5);
    EXPECT_LE(shown.size(), before + 1) << "clearing the attack ends the loop after the current wait";
}

TEST_F(EnemyModel, AStoppedEnemyResumesAndRetriesOnlyWhenItsAttackRangeWasOff) {
    struct Case {
        const char* name;
        bool rangeOn;
        bool retried;
    };
    const Case cases[] = {{"range sensor on", true, false}, {"range sensor off", false, true}};
    Row("101", 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyObject* enemy = Make("101", true);
        enemy->attackRangeCheckObj->SetActive(c.rangeOn);
        enemy->attackOn = true;
        // Stop has to remember both the attack flag and whether the range sensor was on before
        // clearing them, since Active must give back exactly those two values.
        enemy->Stop();
        EXPECT_FALSE(enemy->attackOn);
        EXPECT_FALSE(enemy->attackRangeCheckObj->activeSelf());
        EXPECT_FLOAT_EQ(enemy->animator->speed, 0);
        enemy->Active();
        EXPECT_TRUE(enemy->attackOn);
        EXPECT_EQ(enemy->attackRangeCheckObj->activeSelf(), c.rangeOn);
        // The attack end delay is 0.4 s. The first look comes at 0.35 s, before a retry is due,
        // and the second at 0.45 s, just after it.
        Seconds(0.35);
        EXPECT_EQ(State(*enemy), "Idle") << "no retry before the attack end delay";
        Seconds(0.1);
        // With the sensor on, the enemy stays without a retry of its own; with it off, Active
        // starts the attack again after the delay.
        EXPECT_EQ(State(*enemy) == "AttackReady", c.retried);
    }
}

TEST_F(EnemyModel, FreezeStopsOnceAndNeverAnIceImmuneEnemy) {
    Row("101", 100);
    EnemyObject* enemy = Make("101", true);
    enemy->attackOn = true;
    enemy->Freeze(true);
    EXPECT_TRUE(enemy->freezeOn);
    EXPECT_FALSE(enemy->attackOn);
    // Keeps what attackOn was at the moment of the freeze, so that the thaw can restore it.
    EXPECT_TRUE(enemy->beforeAttackOn);
    // By now attackOn is false. Saving it again would overwrite the remembered true, and the thaw
    // below would leave the enemy without its attack.
    enemy->Freeze(true);
    EXPECT_TRUE(enemy->beforeAttackOn) << "a second freeze saves nothing over the first";
    // A frozen enemy gets a gravity scale of 4, and the thaw puts its own gravityScale back.
    EXPECT_FLOAT_EQ(enemy->m_rigidbody->gravityScale(), 4);
    enemy->Freeze(false);
    EXPECT_TRUE(enemy->attackOn);
    EXPECT_FLOAT_EQ(enemy->m_rigidbody->gravityScale(), enemy->gravityScale);
    // Set by hand after the thaw, so a second thaw that restored a saved true would be seen.
    enemy->attackOn = false;
    enemy->Freeze(false);
    EXPECT_FALSE(enemy->attackOn) << "a thaw of an enemy not frozen does nothing";
    // Immunity slot 2 is the one that Freeze consults.
    enemy->SetElementImmuneOn(2, true);
    enemy->Freeze(true);
    EXPECT_FALSE(enemy->freezeOn);
}

TEST_F(EnemyModel, TheTurnOverRunsOnceAndAForcedOneTurnsTheDeadToo) {
    Row("101", 100);
    EnemyObject* enemy = Make("101", true);
    enemy->OverTurnOn(1, 1, false);
    EXPECT_TRUE(enemy->overTurnOn);
    EXPECT_TRUE(enemy->stop);
    EXPECT_FALSE(enemy->animator->enabled());
    // Half a second is enough for the turn to finish, so the exact end pose can be compared.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(enemy->bodyObj->transform().localRotation(), -180);
    EXPECT_FLOAT_EQ(enemy->bodyObj->transform().localPosition().y, 0.8f);
    // The rotation is put back by hand while overTurnOn stays set. A second turn would bring it to
    // -180 again, so a value of 0 proves that the call was refused.
    enemy->bodyObj->transform().SetLocalRotation(0);
    enemy->OverTurnOn(1, 1, false);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(enemy->bodyObj->transform().localRotation(), 0) << "already turned over";
    enemy->OverTurnOff();
    EXPECT_FLOAT_EQ(enemy->bodyObj->transform().localPosition().y, 0);

    EnemyObject* dead = Make("101", true);
    // The flag is set directly, without a killing hit, so no death sequence can disturb the pose.
    dead->dead = true;
    dead->OverTurnOn(1, 1, false);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(dead->bodyObj->transform().localRotation(), 0) << "a dead enemy is not turned unless forced";
    // Cleared so that the guard against a second turn cannot decide the outcome; what remains to
    // be tested is the force argument against the dead flag.
    dead->overTurnOn = false;
    dead->OverTurnOn(1, 1, true);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(dead->bodyObj->transform().localRotation(), -180);
}

TEST_F(EnemyModel, TournamentHitsScoreWhatTheyTake) {
    struct Case {
        const char* name;
        bool boss;
        bool midBoss;
        int life;
        int score;
        const char* lifeLeft;
    };
    const Case cases[] = {
        {"an ordinary enemy scores the life it had", false, false, 30, 30, "-20"},
        {"a mid boss likewise", true, true, 30, 30, "-20"},
        {"the final boss scores the whole hit and keeps its life", true, false, 30, 50, "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new run for each case, because tournamentBossScore adds up over a run and the expected
        // scores count a single hit.
        NewRun();
        LoginManager::stageMode = StageMode::TOURNAMENT;
        auto row = Row(c.boss ? "301" : "101", c.life);
        // The mid boss case also has the BOSS type, so midBoss alone separates it from the final
        // boss: 30 points against 50 for the same hit.
        row->enemyType = c.boss ? EnemyData::EnemyType::BOSS : EnemyData::EnemyType::MOVE;
        EnemyObject* enemy = Make(row->uid);
        enemy->midBoss = c.midBoss;
        EXPECT_TRUE(enemy->PlayerAttacked(50, AttackType::MELEE, 0, 1, false, {}, -1));
        EXPECT_EQ(run->tournamentBossScore, c.score);
        EXPECT_EQ(enemy->life, D(c.lifeLeft));
        // The sign of the expected life doubles as the expected death: "-20" means dead, "30"
        // means alive.
        EXPECT_EQ(enemy->dead, c.lifeLeft[0] == '-');
    }
}

TEST_F(EnemyModel, QuickHitsStackTheirNumbersAndDeadOrInvincibleEnemiesRefuseHits) {
    Row("101", 1000);
    EnemyObject* enemy = Make("101");
    std::vector<float> heights;
    for (int i = 0; i < 3; ++i) {
        // The hits are two frames apart, about 0.03 s, so each number finds the previous one still
        // fresh and moves up by 0.2: 0, then 0.2, then 0.4.
        enemy->Damaged(1, 0, false, false, -1);
        heights.push_back(enemy->addDamageFontY);
        app.RunFrames(2);
    }
    EXPECT_FLOAT_EQ(heights[0], 0);
    EXPECT_FLOAT_EQ(heights[1], 0.2f);
    EXPECT_FLOAT_EQ(heights[2], 0.4f);
    Seconds(0.2);
    enemy->Damaged(1, 0, false, false, -1);
    EXPECT_FLOAT_EQ(enemy->addDamageFontY, 0) << "a hit 0.2 s later starts at the base again";

    enemy->invincible = true;
    EXPECT_FALSE(enemy->PlayerAttacked(10, AttackType::MELEE, 0, 1, false, {}, -1));
    enemy->invincible = false;
    enemy->physicalImmune = true;
    // The answer is true although no life is lost: immunity accepts the hit and cancels its
    // damage, while invincibility above refuses the hit itself.
    EXPECT_TRUE(enemy->PlayerAttacked(10, AttackType::MELEE, 0, 1, false, {}, -1));
    // Four hits of 1 took 1000 down to 996, so neither the refused hit nor the immune one counted.
    EXPECT_EQ(enemy->life, D("996")) << "an immune enemy takes the hit without damage";
    // The two calls number elements differently: immunity slot 1 answers to element 2 in Damaged.
    enemy->SetElementImmuneOn(1, true);
    // Switched off so that only the element's immunity can explain why the life stays at 996.
    enemy->physicalImmune = false;
    enemy->Damaged(10, 2, false, false, -1);
    EXPECT_EQ(enemy->life, D("996")) << "fire on a fire-immune enemy";
}

TEST_F(EnemyModel, AZeroKnockBackLeavesARunningPushAlone) {
    Row("101", 1000);
    EnemyObject* enemy = Make("101");
    enemy->PlayerAttacked(1, AttackType::MELEE, 0, 1, false, {4, 2}, -1);
    EXPECT_TRUE(enemy->knockBackOn);
    EXPECT_FLOAT_EQ(enemy->m_rigidbody->velocity().x, 4);
    Seconds(0.2);
    // This comes 0.2 s into a push of 0.4 s. If it ended the push, the check at 0.35 s would fail;
    // if it started the time anew, the push would last until 0.6 s and the check at 0.45 s would
    // fail.
    enemy->PlayerAttacked(1, AttackType::MELEE, 0, 1, false, {0, 0}, -1);
    Seconds(0.15);
    EXPECT_TRUE(enemy->knockBackOn) << "the first push still runs its 0.4 s";
    Seconds(0.1);
    EXPECT_FALSE(enemy->knockBackOn);
    enemy->isBlocked = true;
    enemy->PlayerAttacked(1, AttackType::MELEE, 0, 1, false, {4, 2}, -1);
    EXPECT_FALSE(enemy->knockBackOn) << "blocked in front, no push";
}

TEST_F(EnemyModel, DropsFollowTheRowAndTheStage) {
    struct Case {
        const char* name;
        const char* gold;
        int hpDrop;
        bool boss;
        StageData::MapType stage;
        bool hard;
        std::array<int, 4> drops;  // potions, orbs, coins, scrolls
    };
    // The values leave nothing to chance, so no seed is needed: the potion rates are the extremes,
    // and a gold range with equal ends such as "2/2" can only give 2.
    const Case cases[] = {
        {"hpDrop 1 never drops a potion", "0/0", 1, false, StageData::MapType::STAGE, false, {0, 1, 0, 0}},
        {"hpDrop 1000 always does", "0/0", 1000, false, StageData::MapType::STAGE, false, {1, 1, 0, 0}},
        {"2/2 gives 2 coins", "2/2", 0, false, StageData::MapType::STAGE, false, {0, 1, 2, 0}},
        {"a boss without coins throws 20", "0/0", 0, true, StageData::MapType::STAGE, false, {0, 0, 20, 1}},
        {"but none in the scroll dungeon", "0/0", 0, true, StageData::MapType::SCROLL, false, {0, 0, 0, 1}},
        {"hard mode: potion and orb only", "2/2", 1000, false, StageData::MapType::HARD, true, {1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRun();
        auto stage = ChainStage(1, "1/100", 5);
        stage->mapType = c.stage;
        stage->scrollDropNum = 1;
        Select(1, 1);
        run->SetStageData(stage);
        run->scrollDropNum = 1;
        run->SetHard(c.hard);
        // NewRun has replaced the run that the constructor hooked, so the callback is set again
        // here.
        run->onEnemyKilled = [this](const EnemyObject&, const std::array<int, 4>& drops) { killed.push_back(drops); };
        killed.clear();
        auto row = Row(c.boss ? "301" : "101", 10, c.gold);
        row->hpDrop = c.hpDrop;
        // The row's own scroll chance is 0, yet the boss cases expect one scroll: a boss hands out
        // the run's remaining scroll without regard to that chance.
        row->scrollDrop = 0;
        row->enemyType = c.boss ? EnemyData::EnemyType::BOSS : EnemyData::EnemyType::MOVE;
        EnemyObject* enemy = Make(row->uid);
        enemy->PlayerAttacked(100, AttackType::MELEE, 0, 1, false, {}, -1);
        ASSERT_EQ(killed.size(), 1u);
        EXPECT_EQ(killed[0], c.drops);
        // Adding the two counters lets one check serve both kinds, and a kill counted in both
        // would give 2.
        EXPECT_EQ(run->enemyKillCount + run->bossKillCount, 1);
    }
}

TEST_F(EnemyModel, AnOrdinaryEnemyLeavesTheStagesLastScrollToTheBoss) {
    auto stage = ChainStage(1, "1/100", 5);
    Select(1, 1);
    run->SetStageData(stage);
    // Two scrolls for the run, so an ordinary enemy may take one before the reserve for the boss
    // applies.
    run->scrollDropNum = 2;
    auto row = Row("101", 10);
    row->scrollDrop = 100;
    int scrolls = 0;
    // Twenty kills under different seeds give the drop many chances, so a total of 1 shows the
    // limit at work and not an unlucky roll.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::Global().Seed(seed);
        killed.clear();
        Make("101")->PlayerAttacked(100, AttackType::MELEE, 0, 1, false, {}, -1);
        ASSERT_EQ(killed.size(), 1u);
        scrolls += killed[0][3];
    }
    EXPECT_EQ(scrolls, 1) << "one of the stage's two scrolls, the other kept for the boss";
    EXPECT_EQ(run->GetRemainScrollNum(), 1);
}

TEST_F(EnemyModel, ARangeSensorWaitsOutTheOpeningAndListensAgainAfterwards) {
    // Counts the calls to RangeCheck, which is how the sensor reports that it has seen the player.
    struct Watcher : EnemyObject {
        int seen = 0;
        void RangeCheck() override { ++seen; }
    };
    auto* root = engine::GameObject::Create("Watcher", scene->enemyRoot);
    auto* enemy = root->AddComponent<Watcher>();
    auto* sight = engine::GameObject::Create("Sight", root);
    auto* sensor = sight->AddComponent<EnemyRangeCheck>();
    sensor->enemyObject = enemy;
    auto* playerObject = engine::GameObject::Create("Player");
    playerObject->tag = "Player";
    auto* character = playerObject->AddComponent<CharacterObject>();
    // The box handed to the sensor sits on the same object as this component, which links it to
    // the character whose opening and reward flags matter.
    playerObject->AddComponent<CharacterCollideSensor>()->characterObject = character;
    auto* playerBox = playerObject->AddComponent<engine::BoxCollider2D>();
    character->opening = true;
    sensor->OnTriggerEnter2D(playerBox);
    // A second entry during the wait must not start another one; otherwise the enemy would be told
    // twice when the opening ends.
    sensor->OnTriggerEnter2D(playerBox);
    Seconds(0.5);
    EXPECT_EQ(enemy->seen, 0) << "held while the opening lasts";
    character->opening = false;
    Seconds(0.15);
    EXPECT_EQ(enemy->seen, 1) << "once, when it ends";
    sensor->OnTriggerEnter2D(playerBox);
    EXPECT_EQ(enemy->seen, 2) << "a finished wait leaves the sensor listening";
    // The reward flag holds the sensor back in the same way as the opening.
    character->reward = true;
    sensor->OnTriggerEnter2D(playerBox);
    EXPECT_TRUE(sensor->waitOpening);
    // Switching off has to clear waitOpening along with the wait. A flag left set would make the
    // sensor ignore later entries as if it were still waiting.
    sight->SetActive(false);
    sight->SetActive(true);
    EXPECT_FALSE(sensor->waitOpening) << "switching the sensor off ends its wait";
    character->reward = false;
    sensor->OnTriggerEnter2D(playerBox);
    // Two earlier reports and this one make 3, so the abandoned wait added none.
    EXPECT_EQ(enemy->seen, 3);
}

TEST_F(EnemyModel, BulletsGoBackToTheirOwnersPoolWhenTheirFlightEnds) {
    Row("101", 100);
    EnemyObject* owner = Make("101");
    struct Case {
        const char* name;
        engine::Vector3 direction;
        float speed;
        double flight;
    };
    // Range 3 at speed 6: half a second of flight; straight up, the same along y.
    const Case cases[] = {
        {"along x", {-1, 0, 0}, 6, 0.5},
        {"straight up", {0, 1, 0}, 6, 0.5},
        {"not moving", {-1, 0, 0}, 0, 0.02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* object = engine::GameObject::Create("Bullet", scene->enemyRoot);
        auto* bullet = object->AddComponent<EnemyLongAtk>();
        bullet->SetEnemyObject(owner);
        // Filed as in use by hand, since the test creates the bullet itself; the end of the flight
        // moves it from this list to the unused one.
        owner->usedBulletList.push_back(object);
        bullet->Init(c.direction, 5, {3, 1}, c.speed, 0);
        bullet->ActiveEffect();
        // Looks 0.05 s before the expected end and again 0.05 s after it: at 0.45 and 0.55 s for a
        // flight of 0.5 s. For the bullet that does not move the first wait is cut to 0, as it
        // would be negative.
        app.RunSeconds(c.flight - 0.05 > 0 ? c.flight - 0.05 : 0);
        if (c.flight > 0.1) {
            EXPECT_TRUE(object->activeSelf());
        }
        app.RunSeconds(0.1);
        EXPECT_FALSE(object->activeSelf());
        EXPECT_TRUE(owner->usedBulletList.empty());
        ASSERT_EQ(owner->unusedBulletList.size(), 1u);
        // Returning the bullet again must not add a second entry, or one object could be handed
        // out for two shots.
        owner->DisableBulletObj(object);
        EXPECT_EQ(owner->unusedBulletList.size(), 1u) << "a spent bullet is filed once";
        // The owner is shared by the cases, so the list is emptied for the next one to count from
        // zero.
        owner->unusedBulletList.clear();
    }
}

TEST_F(EnemyModel, TheAimLineAnswersOnceThenPointsAhead) {
    auto* shooter = engine::GameObject::Create("Shooter", scene->enemyRoot);
    shooter->transform().SetLocalPosition({5, 0, 0});
    auto* warning = shooter->AddComponent<AttackWarningObj>();
    warning->target = engine::GameObject::Create("Marker", shooter);
    auto* aimed = engine::GameObject::Create("Aimed");
    aimed->transform().SetLocalPosition({1, 0, 0});
    warning->SearchOn(aimed);
    // From the shooter at x 5 to the target at x 1 gives -4. Both stand at y 0, so the 0.4 is a
    // lift that the aim adds.
    const engine::Vector3 first = warning->AimTarget();
    EXPECT_FLOAT_EQ(first.x, -4);
    EXPECT_FLOAT_EQ(first.y, 0.4f);
    // The first answer used up the target, so this call falls back to the plain forward direction
    // (1, 0).
    const engine::Vector3 second = warning->AimTarget();
    EXPECT_FLOAT_EQ(second.x, 1);
    EXPECT_FLOAT_EQ(second.y, 0);
    // The character passing behind the shooter ends the aim; without a shooter nothing is cancelled.
    warning->SearchOn(aimed);
    // The target moves from x 1 to x 6, across the shooter at x 5, and the frame that follows lets
    // the aim notice it.
    aimed->transform().SetLocalPosition({6, 0, 0});
    app.RunFrames(1);
    EXPECT_FALSE(warning->searchOn);
}

}  // namespace
