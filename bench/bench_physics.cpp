// A run's physics scene, stepped through the engine's frame and through bare Box2D with the same
// bodies: one character, 200 static blocks and 40 enemies with sensors under a scrolling stage root,
// the enemies walking to and fro on their own, and 12 bullets flying across the screen. The engine
// steps it as a game does: its frame's fixed step, the scroll, the walks and the flights set in
// FixedUpdate. As in a run, the character and the enemies' bodies pass through each other (their
// sensors still meet), so the character stands on the ground where it is put for the whole run on
// both sides; a benchmark whose character leaves it fails. Goal: the engine at most 5 % slower than
// bare Box2D moved alike.
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace {

constexpr int kBlocks = 200;
constexpr int kEnemies = 40;
constexpr int kBullets = 12;
constexpr float kWalkSpeed = 1.5f;
constexpr float kWalkReach = 1.5f;  // either side of where an enemy started, along the stage
constexpr float kBulletSpeed = 8;
constexpr float kBulletFrom = 30;   // world x a bullet starts its flight at, and flies left to
constexpr float kBulletTo = -5;
constexpr float kStep = 0.02f;
constexpr float kBlockSize = 0.8f;
constexpr float kScrollSpeed = 5;   // units a second
constexpr int kScrollSteps = 400;   // then back again, so that the character stays over the ground
constexpr int kSettleSteps = 100;

float BlockX(int i) { return static_cast<float>(i) * kBlockSize; }
float EnemyX(int i) { return 14 + static_cast<float>(i) * 3.5f; }
float BulletX(int i) { return kBulletFrom - static_cast<float>(i) * (kBulletFrom - kBulletTo) / kBullets; }
float BulletY(int i) { return 1.2f + 0.5f * static_cast<float>(i % 3); }
constexpr float kCharacterX = 10;
// The character's and the enemies' solid bodies, which do not collide.
constexpr int kCharacterLayer = 8;
constexpr int kEnemyLayer = 9;
constexpr uint16 kCharacterBits = 0x2;
constexpr uint16 kEnemyBits = 0x4;

// Standing on the blocks where it was put: neither pushed along nor fallen.
bool OnGround(float x, float y) { return std::fabs(x - kCharacterX) < 1 && y > 0.8f && y < 2; }

// An enemy's walk: its speed along the stage at its x there, turning at either end of its reach.
float Walk(float speed, float x, float home) {
    if (x < home - kWalkReach) return kWalkSpeed;
    if (x > home + kWalkReach) return -kWalkSpeed;
    return speed;
}

// The stage root's x at a step: a triangle wave between 0 and -40.
float ScrollAt(int64_t step) {
    const int64_t phase = step % (2 * kScrollSteps);
    const int64_t s = phase < kScrollSteps ? phase : 2 * kScrollSteps - phase;
    return -kScrollSpeed * kStep * static_cast<float>(s);
}

class Counter : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D*) override { ++messages; }
    void OnTriggerStay2D(engine::Collider2D*) override { ++messages; }
    void OnCollisionStay2D(const engine::Collision2D&) override { ++messages; }
    int64_t messages = 0;
};

class Scroll : public engine::Component {
public:
    void FixedUpdate() override { transform().SetLocalPosition({ScrollAt(step++), 0, 0}); }
    int64_t step = 0;
};

class Walker : public engine::Component {
public:
    void FixedUpdate() override {
        speed = Walk(speed, transform().localPosition().x, home);
        body->SetVelocity({speed, body->velocity().y});
    }
    engine::Rigidbody2D* body = nullptr;
    float home = 0;
    float speed = kWalkSpeed;
};

class Bullet : public engine::Component {
public:
    void FixedUpdate() override {
        if (transform().position().x < kBulletTo) transform().SetPosition({kBulletFrom, transform().position().y, 0});
        body->SetVelocity({-kBulletSpeed, 0});
    }
    engine::Rigidbody2D* body = nullptr;
};

// The scene through the engine: blocks and enemies under the scrolling root, the character and
// the bullets beside it.
class EngineStage {
public:
    EngineStage() {
        using engine::GameObject;
        using engine::Rigidbody2D;
        engine::Time::SetTargetFrameRate(50);  // one fixed step a frame
        stage = GameObject::Create("stage");
        stage->AddComponent<Scroll>();
        app.physics().SetScrollRoot(stage);
        app.physics().IgnoreLayerCollision(kCharacterLayer, kEnemyLayer, true);
        for (int i = 0; i < kBlocks; ++i) {
            GameObject* block = GameObject::Create("block", stage);
            block->transform().SetLocalPosition({BlockX(i), 0, 0});
            block->AddComponent<engine::BoxCollider2D>()->SetSize({kBlockSize, kBlockSize});
        }
        for (int i = 0; i < kEnemies; ++i) {
            GameObject* enemy = GameObject::Create("enemy", stage);
            enemy->layer = kEnemyLayer;
            enemy->transform().SetLocalPosition({EnemyX(i), 1, 0});
            auto* body = enemy->AddComponent<Rigidbody2D>();
            body->SetFreezeRotation(true);
            auto* walker = enemy->AddComponent<Walker>();
            walker->body = body;
            walker->home = EnemyX(i);
            enemy->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 1});
            GameObject* sight = GameObject::Create("sight", enemy);
            sight->transform().SetLocalPosition({-1.5f, 0, 0});
            auto* sensor = sight->AddComponent<engine::BoxCollider2D>();
            sensor->SetSize({3, 1});
            sensor->SetTrigger(true);
            counters.push_back(enemy->AddComponent<Counter>());
        }
        hero = GameObject::Create("hero");
        hero->layer = kCharacterLayer;
        hero->transform().SetLocalPosition({kCharacterX, 1.2f, 0});
        hero->AddComponent<Rigidbody2D>()->SetFreezeRotation(true);
        hero->AddComponent<engine::CapsuleCollider2D>()->SetSize({0.6f, 1.5f});
        GameObject* front = GameObject::Create("front", hero);
        front->transform().SetLocalPosition({0.8f, 0, 0});
        auto* frontSensor = front->AddComponent<engine::BoxCollider2D>();
        frontSensor->SetSize({1, 1});
        frontSensor->SetTrigger(true);
        counters.push_back(hero->AddComponent<Counter>());
        for (int i = 0; i < kBullets; ++i) {
            GameObject* bullet = GameObject::Create("bullet");
            bullet->transform().SetLocalPosition({BulletX(i), BulletY(i), 0});
            auto* body = bullet->AddComponent<Rigidbody2D>();
            body->SetGravityScale(0);
            body->SetFreezeRotation(true);
            auto* shape = bullet->AddComponent<engine::CircleCollider2D>();
            shape->SetRadius(0.2f);
            shape->SetTrigger(true);
            bullet->AddComponent<Bullet>()->body = body;
            counters.push_back(bullet->AddComponent<Counter>());
        }
        for (int i = 0; i < kSettleSteps; ++i) Step();
    }

    void Step() { app.Frame(); }

    int64_t messages() const {
        int64_t n = 0;
        for (const Counter* c : counters) n += c->messages;
        return n;
    }
    engine::Vector3 heroPosition() const { return hero->transform().position(); }
    bool HeroOnGround() const { return OnGround(heroPosition().x, heroPosition().y); }

private:
    engine::Application app;
    engine::GameObject* stage = nullptr;
    engine::GameObject* hero = nullptr;
    std::vector<Counter*> counters;
};

// The same bodies in a plain b2World, moved as the engine moves them with its scroll root: the
// world's frame rides the stage; of the bodies outside it, the character (solid) is put back where
// it stands, and the bullets (triggers) are carried across the frame by velocity during the step.
// The frame comes back onto the world's axes every few units.
class BareStage {
public:
    BareStage() : world(b2Vec2(0, -9.81f)) {
        b2FixtureDef def;
        def.density = 1;
        def.friction = 0.4f;
        for (int i = 0; i < kBlocks; ++i) {
            b2BodyDef bd;
            bd.position = {BlockX(i), 0};
            b2Body* b = world.CreateBody(&bd);
            b2PolygonShape box;
            box.SetAsBox(kBlockSize / 2, kBlockSize / 2);
            def.shape = &box;
            b->CreateFixture(&def);
        }
        for (int i = 0; i < kEnemies; ++i) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            bd.fixedRotation = true;
            bd.position = {EnemyX(i), 1};
            b2Body* b = world.CreateBody(&bd);
            b2PolygonShape box;
            box.SetAsBox(0.4f, 0.5f);
            def.shape = &box;
            def.isSensor = false;
            def.filter.categoryBits = kEnemyBits;
            def.filter.maskBits = static_cast<uint16>(~kCharacterBits);
            b->CreateFixture(&def);
            def.filter = b2Filter();
            b2PolygonShape sight;
            sight.SetAsBox(1.5f, 0.5f, {-1.5f, 0}, 0);
            def.shape = &sight;
            def.isSensor = true;
            b->CreateFixture(&def);
            def.isSensor = false;
            UnitMass(b);
            walkers.push_back({b, EnemyX(i), kWalkSpeed});
        }
        for (int i = 0; i < kBullets; ++i) {
            b2BodyDef bullet;
            bullet.type = b2_dynamicBody;
            bullet.fixedRotation = true;
            bullet.gravityScale = 0;
            bullet.position = {BulletX(i), BulletY(i)};
            b2Body* b = world.CreateBody(&bullet);
            b2CircleShape shape;
            shape.m_radius = 0.2f;
            def.shape = &shape;
            def.isSensor = true;
            b->CreateFixture(&def);
            def.isSensor = false;
            UnitMass(b);
            bullets.push_back(b);
        }
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.fixedRotation = true;
        bd.position = {kCharacterX, 1.2f};
        b2Body* hero = world.CreateBody(&bd);
        b2PolygonShape core;
        core.SetAsBox(0.3f, 0.45f);
        def.shape = &core;
        def.filter.categoryBits = kCharacterBits;
        def.filter.maskBits = static_cast<uint16>(~kEnemyBits);
        hero->CreateFixture(&def);
        b2CircleShape end;
        end.m_radius = 0.3f;
        for (const float y : {-0.45f, 0.45f}) {
            end.m_p = {0, y};
            def.shape = &end;
            hero->CreateFixture(&def);
        }
        def.filter = b2Filter();
        b2PolygonShape front;
        front.SetAsBox(0.5f, 0.5f, {0.8f, 0}, 0);
        def.shape = &front;
        def.isSensor = true;
        hero->CreateFixture(&def);
        UnitMass(hero);
        character = hero;
        for (int i = 0; i < kSettleSteps; ++i) Step();
    }

    void Step() {
        constexpr float kRecentreEvery = 4;
        const float next = ScrollAt(step++);
        const float shift = next - scroll;
        scroll = next;
        if (std::fabs(origin) >= kRecentreEvery) {
            world.ShiftOrigin({-origin, 0});
            origin = 0;
        }
        origin += shift;  // a world x is the frame's plus origin
        const float carry = -shift / kStep;
        if (shift != 0) character->SetTransform(character->GetPosition() - b2Vec2(shift, 0), character->GetAngle());
        for (Walking& w : walkers) {
            w.speed = Walk(w.speed, w.body->GetPosition().x + origin - scroll, w.home);
            w.body->SetLinearVelocity({w.speed, w.body->GetLinearVelocity().y});
        }
        for (b2Body* b : bullets) {
            if (b->GetPosition().x + origin < kBulletTo) b->SetTransform({kBulletFrom - origin, b->GetPosition().y}, 0);
            b->SetLinearVelocity({-kBulletSpeed, 0});
        }
        for (b2Body* b : bullets) b->SetLinearVelocity(b->GetLinearVelocity() + b2Vec2(carry, 0));
        world.Step(kStep, 8, 3);
        for (b2Body* b : bullets) b->SetLinearVelocity(b->GetLinearVelocity() - b2Vec2(carry, 0));
    }

    // In world units: the frame's position plus the origin it has travelled.
    bool HeroOnGround() const { return OnGround(character->GetPosition().x + origin, character->GetPosition().y); }

    int touching() const {
        int n = 0;
        for (const b2Contact* c = world.GetContactList(); c; c = c->GetNext()) n += c->IsTouching();
        return n;
    }

private:
    // The engine's bodies weigh 1 whatever their size.
    static void UnitMass(b2Body* b) {
        b2MassData md;
        b->GetMassData(&md);
        md.I /= md.mass;
        md.mass = 1;
        b->SetMassData(&md);
    }

    struct Walking {
        b2Body* body;
        float home;
        float speed;
    };
    b2World world;
    std::vector<Walking> walkers;
    std::vector<b2Body*> bullets;
    b2Body* character = nullptr;
    int64_t step = 0;
    float scroll = 0;
    float origin = 0;
};

// The scene stepped on; false, and the benchmark failed, once its character is off the ground.
template <typename Scene>
bool StepOnGround(Scene& scene, benchmark::State& state) {
    scene.Step();
    if (scene.HeroOnGround()) return true;
    state.SkipWithError("the character left the ground");
    return false;
}

void BM_EngineScrollingStage(benchmark::State& state) {
    EngineStage scene;
    const int64_t before = scene.messages();
    for (auto _ : state) {
        if (!StepOnGround(scene, state)) break;
    }
    state.counters["messages"] = benchmark::Counter(static_cast<double>(scene.messages() - before), benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(scene.heroPosition());
}
BENCHMARK(BM_EngineScrollingStage);

void BM_BareBox2DScrollingStage(benchmark::State& state) {
    BareStage scene;
    for (auto _ : state) {
        if (!StepOnGround(scene, state)) break;
    }
    state.counters["touching"] = scene.touching();
}
BENCHMARK(BM_BareBox2DScrollingStage);

// Both scenes stepped in turn, each step timed on its own, so that the load of a shared machine
// falls on both alike; "ratio" is the engine's time over Box2D's (the goal: at most 1.05).
void BM_EngineOverBareBox2D(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    EngineStage engineScene;
    BareStage bareScene;
    Clock::duration engineTime{}, bareTime{};
    auto timed = [&state](auto& scene, Clock::duration& total) {
        const Clock::time_point start = Clock::now();
        scene.Step();
        total += Clock::now() - start;
        if (scene.HeroOnGround()) return true;
        state.SkipWithError("the character left the ground");
        return false;
    };
    bool engineFirst = true;  // whichever runs second is a little faster: take turns
    for (auto _ : state) {
        if (engineFirst && !timed(engineScene, engineTime)) break;
        if (!timed(bareScene, bareTime)) break;
        if (!engineFirst && !timed(engineScene, engineTime)) break;
        engineFirst = !engineFirst;
    }
    state.counters["ratio"] = std::chrono::duration<double>(engineTime) / std::chrono::duration<double>(bareTime);
}
BENCHMARK(BM_EngineOverBareBox2D);

}  // namespace
