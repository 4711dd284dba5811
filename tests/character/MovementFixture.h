#pragma once
#include "CharacterFixture.h"

#include "character/AttackSensor.h"
#include "character/FrontSensor.h"
#include "character/GroundSensor.h"
#include "character/SafeSensor.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "enemies/EnemyParts.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/BlockObject.h"
#include "run/StageRoot.h"

#include <string>
#include <vector>

namespace charactertest {

// The run controller with the movement answers a test sets and the calls it notes.
class MoveHooks : public FakeRunHooks {
public:
    bool paused = false;
    bool bossWarningOn = false;
    bool dashAttackFinish = true;
    bool runStopped = false;
    int bossStageReadies = 0;
    int attackRestarts = 0;
    std::vector<bool> frontEmpty;
    engine::GameObject* stageRoot = nullptr;

    bool Paused() const override { return paused; }
    bool BossWarningOn() const override { return bossWarningOn; }
    // As the run controller does: the warning goes on with the fight.
    void BossStageReady() override {
        ++bossStageReadies;
        bossWarningOn = true;
    }
    bool DashAttackFinish() const override { return dashAttackFinish; }
    bool RunStopped() const override { return runStopped; }
    void CharacterFrontEmpty(bool empty) override { frontEmpty.push_back(empty); }
    void RestartAttackRepeat() override { ++attackRestarts; }
    engine::GameObject* StageRoot() override { return stageRoot; }
};

constexpr const char* kMoveContent = R"({
  "clips": {"mover/Idle": {"length": 1.0, "loop": true}, "mover/Run": {"length": 1.0, "loop": true},
            "mover/RunStart": {"length": 0.2}, "mover/Jump": {"length": 1.0}, "mover/JumpDown": {"length": 1.0},
            "mover/Attack": {"length": 0.3}, "mover/Dash": {"length": 1.0}, "mover/Die": {"length": 1.0}},
  "controllers": {
    "mover": {
      "default": "Idle",
      "parameters": {"NormalAttackSpeed": {"type": "float", "default": 1.0},
                     "ParryingSpeed": {"type": "float", "default": 1.0}},
      "states": [{"name": "Idle", "clip": "mover/Idle"}, {"name": "Run", "clip": "mover/Run"},
                 {"name": "RunStart", "clip": "mover/RunStart"}, {"name": "Jump", "clip": "mover/Jump"},
                 {"name": "JumpDown", "clip": "mover/JumpDown"}, {"name": "Attack", "clip": "mover/Attack"},
                 {"name": "Dash", "clip": "mover/Dash"}, {"name": "Die", "clip": "mover/Die"}]
    }
  }
})";

// A character whose down attack is counted (the base leaves it to the movesets).
class TestCharacter : public CharacterObject {
public:
    int downAttacks = 0;
    void DownAttack() override { ++downAttacks; }
};

// A hit box that counts its starts.
class CountingHitBox : public AttackEffectObject {
public:
    int starts = 0;
    void ActiveEffect() override { ++starts; }
};

// A character on a small stage with real physics: a dynamic body of mass 1 whose feet are at its
// origin, a ground sensor under the feet, a front sensor ahead and a melee reach; one frame is one
// physics step of 0.02 s.
class MovementTest : public enginetest::EngineTest {
public:
    static constexpr float kStep = 0.02f;

    // The hooks go before the application, whose teardown still tells the sensors of their exits.
    ~MovementTest() override {
        if (character != nullptr) character->runHooks = nullptr;
    }

    void SetUp() override {
        engine::Time::SetTargetFrameRate(50);
        ASSERT_TRUE(app.animation().library().LoadDocument("mover", kMoveContent));
        stage = engine::GameObject::Create("StageRoot");
        stageRoot = stage->AddComponent<StageRoot>();
        hooks.stageRoot = stage;

        object = engine::GameObject::Create("Player");
        object->tag = "Player";
        body = object->AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(3);
        body->SetFreezeRotation(true);
        auto* capsule = object->AddComponent<engine::CapsuleCollider2D>();
        capsule->SetSize({0.6f, 1.6f});
        capsule->SetOffset({0, 0.8f});
        engine::GameObject* model = engine::GameObject::Create("model", object);
        animator = model->AddComponent<engine::Animator>();
        EXPECT_TRUE(animator->SetController("mover"));

        character = object->AddComponent<TestCharacter>();
        character->runHooks = &hooks;
        character->m_Anim = animator;
        character->groundSensor = Sensor<GroundSensor>("GroundSensor", {0, 0}, {0.4f, 0.2f});
        character->frontSensor = Sensor<FrontSensor>("FrontSensor", {0.5f, 0.8f}, {0.3f, 1.0f});
        character->meleeAttackSensor = Sensor<AttackSensor>("MeleeSensor", {1, 1}, {2, 2.4f});
        character->meleeAttackSensor->attackType = AttackSensor::AttackType::MELEE;
        character->safeSensor = Sensor<SafeSensor>("SafeSensor", {0, 0}, {0.6f, 0.3f});
        character->Init();
        character->maxLife = character->life = engine::Decimal(1000);
    }

    template <typename T>
    T* Sensor(const std::string& name, engine::Vector2 place, engine::Vector2 size) {
        engine::GameObject* o = engine::GameObject::Create(name, object);
        o->transform().SetLocalPosition(place);
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetTrigger(true);
        return o->AddComponent<T>();
    }

    // A static surface one tile high whose top is at `top`, tagged as the run tags ground and
    // blocks; like a block its origin is the centre of its first tile and it extends to the right.
    engine::GameObject* Surface(const char* tag, float left, float top, float width = 40) {
        engine::GameObject* o = engine::GameObject::Create(std::string(tag) + "Surface");
        o->tag = tag;
        o->transform().SetLocalPosition({left + 0.4f, top - 0.4f, 0});
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->SetSize({width, 0.8f});
        box->SetOffset({width * 0.5f - 0.4f, 0});
        return o;
    }

    // An enemy whose body sensor is tagged "Enemy"; its collider is a trigger, as body sensors are.
    EnemyObject* Enemy(float x, float y = 1) {
        engine::GameObject* root = engine::GameObject::Create("Enemy");
        EnemyObject* enemy = root->AddComponent<EnemyObject>();
        engine::GameObject* bodySensor = engine::GameObject::Create("Body", root);
        bodySensor->tag = "Enemy";
        bodySensor->layer = enemyparts::kBodyLayer;
        bodySensor->transform().SetLocalPosition({x, y, 0});
        auto* box = bodySensor->AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.8f, 1.2f});
        box->SetTrigger(true);
        bodySensor->AddComponent<EnemyCollideSensor>()->enemyObject = enemy;
        return enemy;
    }

    engine::Collider2D* BodyOf(EnemyObject* enemy) {
        return enemy->transform().Find("Body")->gameObject()->GetComponent<engine::BoxCollider2D>();
    }

    // Frames of one physics step each.
    void Steps(int n) { app.RunFrames(n); }

    // A character standing on ground, running, under control.
    void StandAndRun() {
        Surface("Ground", -10, 0);
        Steps(10);
        character->opening = false;
        character->control = true;
        character->RunStart();
    }

    MoveHooks hooks;
    engine::GameObject* stage = nullptr;
    StageRoot* stageRoot = nullptr;
    engine::GameObject* object = nullptr;
    engine::Rigidbody2D* body = nullptr;
    engine::Animator* animator = nullptr;
    TestCharacter* character = nullptr;
};

}  // namespace charactertest
