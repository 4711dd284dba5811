// The character's costs. Goal: one frame of the character running and attacking on a map,
// physics included, within 0.05 ms.
#include "character/AttackSensor.h"
#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "character/FrontSensor.h"
#include "character/GroundSensor.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/Application.h"
#include "engine/Decimal.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/StageRoot.h"

#include <benchmark/benchmark.h>

namespace {

// A hit box that only switches itself off again, as a swing's clip would.
class BenchHitBox : public AttackEffectObject {
public:
    static inline int64_t swings = 0;
    void ActiveEffect() override { ++swings; }
};

// The run controller as far as a running character asks it: the stage root and nothing else.
class BenchHooks : public CharacterRunHooks {
public:
    engine::GameObject* stage = nullptr;
    bool DeadTimerOn() const override { return false; }
    void SetDeadTimerOn(bool) override {}
    engine::Routine DeadTimerStart() override { co_return; }
    bool LifeCrisis() const override { return false; }
    void SetLifeCrisis(bool) override {}
    bool HasTutorial() const override { return false; }
    bool TutorialHoldsDeath() override { return false; }
    void CharacterDead(bool) override {}
    void GameEnd(bool) override {}
    void GameOver() override {}
    void PlayerHit() override {}
    void PlayerHitRecover() override {}
    void SetClearBlock(bool) override {}
    void MoveStart() override {}
    void SetBottomClearBlock(bool) override {}
    int UseManaShield(const engine::Decimal&) override { return 0; }
    void ShowDamageString(const std::string&, engine::Vector3, int) override {}
    void ShowHealString(int, engine::Vector3) override {}
    void DamagedEffectOn() override {}
    void SetLifeLabel(const engine::Decimal&, int) override {}
    void PlaySoundEffect(int) override {}
    void Vibrate() override {}
    engine::GameObject* StageRoot() override { return stage; }
    void SetSkillButtonVisible(bool) override {}
    void SetAutoAttackDelay(float) override {}
    void SetAbilityResetCount(int, int) override {}
    void AttackEnd() override {}
};

constexpr const char* kContent = R"({
  "clips": {"bench/Idle": {"length": 1.0, "loop": true}, "bench/Run": {"length": 0.6, "loop": true},
            "bench/RunStart": {"length": 0.2}, "bench/Jump": {"length": 0.8}, "bench/Attack": {"length": 0.3}},
  "controllers": {"bench": {"default": "Run",
    "parameters": {"NormalAttackSpeed": {"type": "float", "default": 1.0}, "ParryingSpeed": {"type": "float", "default": 1.0}},
    "states": [{"name": "Idle", "clip": "bench/Idle"}, {"name": "Run", "clip": "bench/Run"},
               {"name": "RunStart", "clip": "bench/RunStart"}, {"name": "Jump", "clip": "bench/Jump"},
               {"name": "Attack", "clip": "bench/Attack"}]}}
})";

template <typename T>
T* Trigger(engine::GameObject* parent, const char* name, engine::Vector2 place, engine::Vector2 size) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    o->transform().localPosition = place;
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(true);
    return o->AddComponent<T>();
}

// A map's worth of stage under the scrolling root: a floor of 60 tiles with a gap and a wall-less
// run, and a row of enemies whose body sensors pass through the character's reach.
void BuildStage(engine::GameObject* stage) {
    for (int i = 0; i < 60; ++i) {
        if (i % 15 == 14) continue;  // gaps
        engine::GameObject* tile = engine::GameObject::Create("Ground", stage);
        tile->tag = "Ground";
        tile->transform().localPosition = {-4.0f + 0.8f * static_cast<float>(i), -0.4f, 0};
        tile->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 0.8f});
    }
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* root = engine::GameObject::Create("Enemy", stage);
        auto* enemy = root->AddComponent<EnemyObject>();
        auto* sensor = Trigger<EnemyCollideSensor>(root, "Body", {3.0f + 5.0f * static_cast<float>(i), 1}, {0.8f, 1.2f});
        sensor->gameObject()->tag = "Enemy";
        sensor->gameObject()->layer = 7;
        sensor->enemyObject = enemy;
    }
}

void BM_CharacterFrameRunningAndAttacking(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Application app;
    engine::Time::SetTargetFrameRate(50);  // one physics step per frame
    app.animation().library().LoadDocument("bench", kContent);

    BenchHooks hooks;
    hooks.stage = engine::GameObject::Create("StageRoot");
    auto* stageRoot = hooks.stage->AddComponent<StageRoot>();
    stageRoot->SetMoveSpeed(6);
    stageRoot->SetMoveSpeed_save(6);
    BuildStage(hooks.stage);

    engine::GameObject* player = engine::GameObject::Create("Player");
    player->tag = "Player";
    auto* body = player->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(3);
    body->SetFreezeRotation(true);
    auto* capsule = player->AddComponent<engine::CapsuleCollider2D>();
    capsule->SetSize({0.6f, 1.6f});
    capsule->SetOffset({0, 0.8f});
    engine::GameObject* model = engine::GameObject::Create("model", player);
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetController("bench");
    auto* character = player->AddComponent<CharacterObject>();
    character->runHooks = &hooks;
    character->m_Anim = animator;
    character->groundSensor = Trigger<GroundSensor>(player, "GroundSensor", {0, 0}, {0.4f, 0.2f});
    character->frontSensor = Trigger<FrontSensor>(player, "FrontSensor", {0.5f, 0.8f}, {0.3f, 1.0f});
    character->attackSensor = Trigger<AttackSensor>(player, "AttackSensor", {1, 1}, {2, 2.4f});
    character->meleeAttackSensor = Trigger<AttackSensor>(player, "MeleeSensor", {1, 1}, {2, 2.4f});
    character->meleeAttackSensor->attackType = AttackSensor::AttackType::MELEE;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* box = engine::GameObject::Create("HitBox", player);
        box->SetActive(false);
        character->atkEffectList.push_back(box->AddComponent<BenchHitBox>());
    }
    character->character.atkDelay = 0.3f;
    character->character.atkRange = 2;
    character->character.atkSpeed = 0.3f;
    character->Init();
    character->maxLife = character->life = engine::Decimal(1'000'000);
    app.RunFrames(20);  // lands
    character->opening = false;
    character->control = true;
    character->RunStart();
    stageRoot->MoveStart();
    stageRoot->SetMoveMode(StageRoot::MOVETYPE::RUN);

    int64_t frame = 0;
    int64_t groundedFrames = 0;
    int64_t enemiesInReach = 0;
    BenchHitBox::swings = 0;
    for (auto _ : state) {
        // The stage loops back once it has scrolled a map's length.
        if (hooks.stage->transform().localPosition.x < -36) hooks.stage->transform().localPosition.x = 0;
        // Auto attack every fifth frame (0.1 s); a swing's hit box ends with its clip.
        if (frame % 5 == 0) character->InputAttack();
        if (frame % 5 == 4) {
            for (AttackEffectObject* box : character->atkEffectList) box->gameObject()->SetActive(false);
        }
        app.Frame();
        ++frame;
        groundedFrames += character->isGrounded;
        enemiesInReach += static_cast<int64_t>(character->meleeInrangeEnemy.size());
    }
    // What the frames did: swings per frame, the share of frames on the ground, enemies in reach.
    const double frames = static_cast<double>(frame);
    state.counters["swings"] = static_cast<double>(BenchHitBox::swings) / frames;
    state.counters["grounded"] = static_cast<double>(groundedFrames) / frames;
    state.counters["inReach"] = static_cast<double>(enemiesInReach) / frames;
}
BENCHMARK(BM_CharacterFrameRunningAndAttacking)->Unit(benchmark::kMicrosecond);

// A hit with the ability, buff and ground cuts and a guard, on a character that never dies; the
// invincibility it starts is cleared so that every iteration takes the whole way.
void BM_CharacterDamagedWithCuts(benchmark::State& state) {
    engine::Application app;
    auto* character = engine::GameObject::Create("Player")->AddComponent<CharacterObject>();
    character->Init();
    character->maxLife = engine::Decimal(1'000'000'000);
    character->abilityDefendUp = 10.5f;
    character->buffDef = 20;
    character->onGroundDef = 5;
    character->isGrounded = true;
    character->isGuard = true;
    const engine::Decimal damage = *engine::Decimal::Parse("123.45");
    for (auto _ : state) {
        character->life = character->maxLife;
        character->invincibleOn = false;
        character->CharacterDamaged(nullptr, damage, false, AttackEffectObject::AttackType::MELEE, false, false);
        benchmark::DoNotOptimize(character->life);
    }
}
BENCHMARK(BM_CharacterDamagedWithCuts);

// The boss fight's per-second tick.
void BM_CharacterDamagedTick(benchmark::State& state) {
    engine::Application app;
    auto* character = engine::GameObject::Create("Player")->AddComponent<CharacterObject>();
    character->Init();
    character->maxLife = engine::Decimal(1'000'000'000);
    const engine::Decimal damage = *engine::Decimal::Parse("12.5");
    for (auto _ : state) {
        character->life = character->maxLife;
        character->CharacterDamaged(nullptr, damage, true, AttackEffectObject::AttackType::NONE, false, false);
        benchmark::DoNotOptimize(character->life);
    }
}
BENCHMARK(BM_CharacterDamagedTick);

}  // namespace
