// The run as the player meets it: the "Game" scene of the sample pack built from its template,
// played through the in-run screen's buttons on the virtual clock.
#include "SampleGame.h"

#include "enemies/EnemyData.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "run/EnemyItemObj.h"
#include "run/GameManager.h"
#include "tests/run/SampleStandEnemy.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

using benchgame::Now;
using benchgame::SampleGame;

// The feedback of a busy fight: a sample stand enemy comes on just ahead of the character and dies
// to a hit every half second (its death effect, the kill buffs, the drop roll and its ten coins
// flying to the character and picked up), 10 damage numbers rising and a camera shake running.
struct Feedback {
    int64_t frame = 0;
    int64_t deaths = 0;

    void Frame(GameManager& run) {
        ++frame;
        const engine::Vector3 at = run.playerObj->transform().position();
        if (frame % 30 == 0) Kill(run, at);
        if (frame % 6 == 0) run.ShowDamage({at.x + 3, at.y + 2, 0}, 123, 0);
        if (frame % 60 == 1) run.CameraShakeStart(1.2f, 0.2f);
    }

private:
    void Kill(GameManager& run, engine::Vector3 at) {
        EnemyObject* enemy = SpawnSampleStand(run, {at.x + 3, at.y, 0});
        if (enemy == nullptr) return;
        enemy->enemyData->goldDrop = {10, 11};
        enemy->life = engine::Decimal(1);
        enemy->PlayerAttacked(10, AttackEffectObject::AttackType::MELEE, 0, 1, false, {}, -1);
        deaths += enemy->dead ? 1 : 0;
    }
};

// The busy frame's Box2D bodies alone, in the style of the physics benchmarks' bare reference:
// every collider in play when the run was opened copied into a plain b2World (circles as circles,
// the other shapes as boxes of their bounds), on bodies of their kinds, the engine's layer matrix
// kept by a contact filter. Each frame steps it as often as the engine's frame stepped its world,
// moved alike: the frame rides the stage by the stage's own travel in that engine frame (its blocks
// stay; the character, held at its height, and the other bodies beside the stage are carried
// across), and the walkers walk to and fro about where they came on at their row's speed.
class BareBusyScene {
public:
    explicit BareBusyScene(const benchgame::BusyRun& busy) : world(b2Vec2(0, -9.81f)) {
        engine::PhysicsWorld& physics = busy.game->app->physics();
        for (int a = 0; a < engine::PhysicsWorld::kLayers; ++a) {
            for (int b = 0; b < engine::PhysicsWorld::kLayers; ++b) filter.collide[a][b] = physics.LayersCollide(a, b);
        }
        world.SetContactFilter(&filter);
        stage = &busy.run->TheStageRoot()->transform();
        lastStageX = stage->position().x;
        std::vector<const engine::Rigidbody2D*> walking;
        for (const EnemyObject* walker : busy.walkers) walking.push_back(walker->m_rigidbody);
        const engine::Rigidbody2D* hero = busy.run->playerObj->m_rigidbody;
        std::map<const engine::Rigidbody2D*, b2Body*> bodies;
        for (engine::GameObject* root : busy.game->app->roots()) {
            if (!root->activeInHierarchy()) continue;
            for (const engine::Collider2D* collider : root->GetComponentsInChildren<engine::Collider2D>()) {
                const engine::Bounds box = collider->bounds();
                if (!collider->enabled() || box.size.x <= 0 || box.size.y <= 0) continue;
                const engine::Rigidbody2D* owner = collider->attachedRigidbody();
                b2Body*& body = bodies[owner];
                if (owner == nullptr || body == nullptr) {
                    body = MakeBody(owner, owner != nullptr ? owner->transform().position() : engine::Vector3{box.center.x, box.center.y, 0});
                    if (owner != nullptr && std::find(walking.begin(), walking.end(), owner) != walking.end()) {
                        walkers.push_back({body, body->GetPosition().x, kWalkSpeed});
                    } else if (owner == hero) {
                        character = body;
                        heroHeight = body->GetPosition().y;
                    } else if (owner != nullptr && owner->bodyType() != engine::Rigidbody2D::BodyType::Static &&
                               !owner->transform().IsChildOf(stage)) {
                        beside.push_back(body);
                    }
                }
                AddShape(*body, *collider, box);
                ++shapes;
            }
        }
    }

    // As many fixed steps as the engine's frame took, the stage having travelled by `stageTravel`.
    void Frame(int steps, float stageTravel) {
        constexpr float kRecentreEvery = 4;
        const float shift = steps > 0 ? stageTravel / static_cast<float>(steps) : 0;
        for (int i = 0; i < steps; ++i) {
            if (std::fabs(origin) >= kRecentreEvery) {
                world.ShiftOrigin({-origin, 0});
                for (Walking& w : walkers) w.home += origin;
                origin = 0;
            }
            origin += shift;
            const b2Vec2 across(-shift, 0);
            if (character != nullptr) {
                const b2Vec2 at = character->GetPosition() + across;
                character->SetTransform({at.x, heroHeight}, 0);
                character->SetLinearVelocity({0, 0});
            }
            for (b2Body* b : beside) b->SetTransform(b->GetPosition() + across, b->GetAngle());
            for (Walking& w : walkers) {
                const float x = w.body->GetPosition().x;
                if (x < w.home - kWalkReach) w.speed = kWalkSpeed;
                if (x > w.home + kWalkReach) w.speed = -kWalkSpeed;
                w.body->SetLinearVelocity({w.speed, w.body->GetLinearVelocity().y});
            }
            world.Step(engine::Time::fixedDeltaTime(), 8, 3);
        }
    }

    // The engine frame just run: its fixed steps and the stage's travel since the last call.
    int EngineSteps(engine::Time::Ticks before) const {
        return static_cast<int>((engine::Time::FixedTicks() - before) / engine::Time::FixedStepTicks());
    }
    float StageTravel() {
        const float x = stage->position().x;
        const float travel = x - lastStageX;
        lastStageX = x;
        return travel;
    }

    int shapes = 0;

private:
    static constexpr float kWalkSpeed = 1.5f;  // the sample walker's row
    static constexpr float kWalkReach = 1.5f;

    struct LayerFilter : b2ContactFilter {
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
            return collide[a->GetUserData().pointer][b->GetUserData().pointer];
        }
        bool collide[engine::PhysicsWorld::kLayers][engine::PhysicsWorld::kLayers]{};
    };
    struct Walking {
        b2Body* body;
        float home;
        float speed;
    };

    b2Body* MakeBody(const engine::Rigidbody2D* owner, engine::Vector3 at) {
        b2BodyDef def;
        def.position = {at.x, at.y};
        if (owner != nullptr) {
            def.type = owner->bodyType() == engine::Rigidbody2D::BodyType::Dynamic     ? b2_dynamicBody
                       : owner->bodyType() == engine::Rigidbody2D::BodyType::Kinematic ? b2_kinematicBody
                                                                                       : b2_staticBody;
            def.gravityScale = owner->gravityScale();
            def.fixedRotation = true;
            def.linearVelocity = {owner->velocity().x, owner->velocity().y};
        }
        return world.CreateBody(&def);
    }

    static void AddShape(b2Body& body, const engine::Collider2D& collider, const engine::Bounds& box) {
        b2FixtureDef def;
        def.density = 1;
        def.friction = 0.4f;
        def.isSensor = collider.isTrigger();
        def.userData.pointer = static_cast<uintptr_t>(collider.gameObject()->layer);
        const b2Vec2 centre = body.GetLocalPoint({box.center.x, box.center.y});
        b2CircleShape circle;
        b2PolygonShape polygon;
        if (dynamic_cast<const engine::CircleCollider2D*>(&collider) != nullptr) {
            circle.m_p = centre;
            circle.m_radius = box.extents().x;
            def.shape = &circle;
        } else {
            polygon.SetAsBox(box.extents().x, box.extents().y, centre, 0);
            def.shape = &polygon;
        }
        body.CreateFixture(&def);
    }

    b2World world;
    LayerFilter filter;
    const engine::Transform* stage = nullptr;
    b2Body* character = nullptr;
    std::vector<b2Body*> beside;
    std::vector<Walking> walkers;
    float heroHeight = 0;
    float lastStageX = 0;
    float origin = 0;
};

// One frame of a chapter run in full swing: the character running, jumping and attacking through
// the in-run screen, the sample's walking enemies about it (30 in play all along), the maps' coins
// picked up and counted on the info bar, maps chaining, with the feedback of a busy fight above.
// Goal: 0.1 ms or less (Release). Each run is opened again (untimed) once it has run 8 seconds past
// the buff-shop stop, has ended, or its scroll has stood still for 2 seconds ("stands").
// "ratio" is the frame's time over the same frame's Box2D bodies alone (BareBusyScene), stepped in
// turn with it in the same run, so that the load of a shared machine falls on both alike.
void BM_BusyRunFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    benchgame::BusyRun busy(30, false);
    auto bare = std::make_unique<BareBusyScene>(busy);
    Feedback feedback;
    int64_t deaths = 0;
    int64_t coins = 0;  // placed by every kill, the character's own among them
    int64_t shapes = bare->shapes;
    const auto countCoins = [&coins](GameManager& run) {
        run.onEnemyKilled = [&coins](const EnemyObject&, const std::array<int, 4>& drops) { coins += drops[2]; };
    };
    countCoins(*busy.run);
    Clock::duration frameTime{}, bareTime{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const engine::Time::Ticks before = engine::Time::FixedTicks();
        feedback.Frame(*busy.run);
        const bool reopen = busy.Frame();
        const Clock::time_point framed = Clock::now();
        frameTime += framed - start;
        state.PauseTiming();
        const int steps = bare->EngineSteps(before);
        const float travel = bare->StageTravel();
        const Clock::time_point bareStart = Clock::now();
        bare->Frame(steps, travel);
        bareTime += Clock::now() - bareStart;
        if (reopen) {
            busy.Open();
            bare = std::make_unique<BareBusyScene>(busy);
            shapes += bare->shapes;
            countCoins(*busy.run);
            deaths += feedback.deaths;
            feedback = {};
        }
        state.ResumeTiming();
    }
    busy.Tally();
    state.counters["ratio"] = std::chrono::duration<double>(frameTime) / std::chrono::duration<double>(bareTime);
    state.counters["bareUs"] = benchmark::Counter(std::chrono::duration<double>(bareTime).count() * 1e6,
                                                  benchmark::Counter::kAvgIterations);
    state.counters["shapes"] = static_cast<double>(shapes) / static_cast<double>(busy.runs);
    state.counters["deaths"] = static_cast<double>(deaths + feedback.deaths);
    state.counters["walkerDeaths"] = static_cast<double>(busy.walkerDeaths);
    state.counters["walkersGone"] = static_cast<double>(busy.walkersGone);
    state.counters["coinsDropped"] = static_cast<double>(coins);
    state.counters["runs"] = static_cast<double>(busy.runs);
    state.counters["goldPerRun"] = static_cast<double>(busy.gold) / static_cast<double>(busy.runs);
    state.counters["stands"] = static_cast<double>(busy.stands);
    state.counters["inReach"] = busy.InReachPerFrame();
}
BENCHMARK(BM_BusyRunFrame)->Unit(benchmark::kMicrosecond);

// Chapter stage N of the sample pack from its opening through the run's end to the result screen's
// confirm, played by the driver's player on the virtual clock. Goal: 1,000 game seconds or more per
// second of wall time ("rate"). A run that comes to a stand for good (the scroll held for 20 s) or
// plays 10 minutes stops there; "ended" tells how many runs reached their end.
void BM_ChapterStageOnTheVirtualClock(benchmark::State& state) {
    const int number = static_cast<int>(state.range(0));
    double gameSeconds = 0;
    int64_t ends = 0;
    int64_t maps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<SampleGame>();
        GameManager* run = game->Open(number);
        if (run == nullptr) {
            state.SkipWithError("the stage did not open");
            return;
        }
        bool ended = false;
        run->onRunEnd = [&ended](const GameManager::RunResult&) { ended = true; };
        const double start = Now();
        double movedAt = start;
        float lastX = 0;
        int64_t runMaps = 0;
        state.ResumeTiming();
        while (engine::SceneManager::ActiveScene() != "Loading" && Now() - start < 600 && Now() - movedAt < 20) {
            game->app->Frame();
            // The result screen's confirm leads to the loading screen: the run's objects are gone then.
            if (engine::SceneManager::ActiveScene() == "Loading") break;
            runMaps = run->mapUseNum;
            const float x = run->TheStageRoot()->transform().localPosition().x;
            if (x != lastX) movedAt = Now();
            lastX = x;
        }
        state.PauseTiming();
        gameSeconds += Now() - start;
        ends += ended;
        maps += runMaps;
        game.reset();
        state.ResumeTiming();
    }
    state.counters["rate"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["gameSeconds"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["ended"] = benchmark::Counter(static_cast<double>(ends), benchmark::Counter::kAvgIterations);
    state.counters["maps"] = benchmark::Counter(static_cast<double>(maps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChapterStageOnTheVirtualClock)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
