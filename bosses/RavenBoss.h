#pragma once
#include "bosses/FramedBoss.h"
#include "enemies/EnemyObject.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string>
#include <vector>

class BlockBase;
class RavenBossPattern1Obj;
class RavenBossPattern3Obj;
class RavenBossEdgeBlockObj;
class TrapBlockObj;

namespace engine {
class BoxCollider2D;
class EdgeCollider2D;
class ParticleSystem;
class TweenPosition;
class TweenScale;
}  // namespace engine

// The raven, a flying chapter boss over a running stage. It draws an aimed volley (its bullets
// gather round it, it swoops low and fires them at one point, then flies home), a falling shot
// that breaks the track where it lands (sometimes followed by the volley or a pair of spike traps
// on two levels), or a platform run: the stage scrolls at a set speed while the raven lays
// platforms over a spike strip and the character is carried towards it.
class RavenBoss : public FramedBoss {
public:
    static constexpr int kKillAchievement = 42;  // KILLBOSS4
    static constexpr int kVolleyBullets = 3;
    static constexpr float kTile = 0.8f;
    static constexpr float kGroundTrapY = -3.8f;
    // Where the character's root stands, and is carried back to.
    static constexpr float kPlayerRootX = -5.5f;

    RavenBoss() : FramedBoss("RavenBoss") {}

    // --- content ---
    float standbyTime = 1;
    engine::TweenPosition* tweenPosition = nullptr;
    std::string pattern1BeforePrefab;
    std::string pattern1Prefab;
    std::string pattern2Prefab;
    std::string pattern3Prefab;
    std::string pattern4EffectPrefab;
    engine::ParticleSystem* trapCreateEffect = nullptr;
    engine::ParticleSystem* hitBlockEffect = nullptr;
    std::vector<engine::GameObject*> p1AttackObjs;
    std::vector<float> pattern1Angle{-20, 0, 20};
    std::vector<float> pattern1XSpeed{-8, -8, -8};
    std::vector<float> pattern1YSpeed{4, 0, -4};
    std::vector<float> pattern1YAccel{-6, 0, 6};
    float p1BulletReadyTime = 0.5f;
    float p1MoveDelay = 0.3f;
    float p1MoveTime = 0.6f;
    float p1AttackDelay = 0.4f;
    float p1ShotDelay = 0.2f;
    float p1ReturnTime = 0.8f;
    engine::Vector3 p1TargetPosition{-8, -3.4f, 0};
    float p1Range = 12;
    float p1ThrowSpeed = 10;
    std::array<int, 2> p2TrapWidthRandom{2, 5};
    float p2TrapChargeSpeed = 0.5f;
    float p2TrapAfterDelay = 0.3f;
    float p2TrapPositionY = -1.4f;
    float p3ChargeTime = 0.6f;
    float p3ThrowSpeed = 8;
    float p3ThrowSpeed_add = 12;
    std::array<float, 2> p3BreakWidthRandom{1.6f, 3.2f};
    // Platform run.
    engine::Vector3 p4StartPosition{2, 1, 0};
    float p4StartMoveTime = 0.8f;
    float p4ReturnMoveTime = 0.8f;
    int p4BlockCreateCount = 4;
    int p4BlockBaseFloor = 1;
    std::array<int, 2> p4BlockWidthRandom{2, 4};
    std::array<int, 2> p4BlockHeightRandom{2, 3};
    std::array<float, 2> p4BlockDelayRandom{0.6f, 0.9f};
    float p4RunSpeed = 6;
    float p4KnockbackDelay = 0.5f;
    float p4PlayerMoveSpeed = 2;
    float p4PlayerReturnSpeed = 6;

    // --- state ---
    std::array<AttackEffectObject*, kVolleyBullets> pattern1BeforeEffectObjects{};
    std::array<RavenBossPattern1Obj*, kVolleyBullets> pattern1EffectObjects{};
    TrapBlockObj* pattern2EffectObject = nullptr;
    TrapBlockObj* pattern2EffectObject2 = nullptr;
    int firstTrapPosition = -1;
    RavenBossPattern3Obj* pattern3EffectObject = nullptr;
    std::vector<RavenBossEdgeBlockObj*> pattern4EffectObjectList;
    TrapBlockObj* pattern4TrapObject = nullptr;
    bool p4CreateBlockEnd = false;
    // The run's scroll before a platform run; set while one runs.
    bool p4Running = false;
    float saveRunSpeed = 0;
    float saveRunBuffSpeed = 0;
    int p1BulletReady = 0;
    int p1BulletAttack = 0;
    // A volley is out: only its bullets' ends count towards the return.
    bool p1VolleyOn = false;
    int p2TrapCount = 0;
    bool p2AddPattern = false;
    bool p3AddPattern = false;
    int moveTestMode = 0;
    engine::RoutineHandle p4StartMoveCoroutine;
    engine::RoutineHandle p4AttackCoroutine;
    engine::RoutineHandle p4PlayerMoveCoroutine;

    static void Configure(RavenBoss& boss, const nlohmann::json& data);
    static const std::vector<std::string>& ContentFields();

    void Awake() override;
    void Init() override;
    void AppearEnd();
    void PatternStart();
    int GetNextPattern();

    // --- aimed volley ---
    void Pattern1Start() { Pattern1Play("Pattern1"); }
    void Pattern1AfterP2() { Pattern1Play("Pattern1_afterP2"); }
    void Pattern1AfterP3() { Pattern1Play("Pattern1_afterP3"); }
    void Pattern1Ready();
    void Pattern1ReadyTweenEnd();
    void Pattern1MoveEnd();
    // The three-way shot.
    void Pattern1Attack_();

    // --- trap pair ---
    void Pattern2Start();
    void Pattern2AfterP3();
    void Pattern2Attack();
    void Pattern2NextCheck();

    // --- falling shot ---
    void Pattern3Start();
    void Pattern3BulletCreate();
    void Pattern3Attack();
    void Pattern3NextCheck();
    void HitBlock(engine::Vector3 position);

    // --- platform run ---
    void Pattern4Start();
    void Pattern4KnockBack();
    void Pattern4End();

    // --- enemy base ---
    bool Dead() override;
    void GameEnd() override;
    void DisableBulletObj(engine::GameObject* bullet) override;

    // A trap's width in tiles and its collider's: as wide as the sprite up to 2 tiles, 0.8 narrower
    // from 3 on.
    static float TrapColliderWidth(int tiles);
    // The strip under the platforms from the first to the newest, in world units: their distance
    // plus half of each one's width counted in tiles.
    static float StripLength(float firstX, float firstWidth, float newestX, float newestWidth);

private:
    void Pattern1Play(const char* state);
    engine::Routine Pattern1Move();
    engine::Routine Pattern1Volley();
    void Glide(engine::Vector3 from, engine::Vector3 to, float seconds);
    engine::Routine Pattern2After();
    engine::Routine Pattern3Charge();
    engine::Routine Pattern4StartMove();
    engine::Routine Pattern4Attack();
    engine::Routine Pattern4PlayerMove();
    engine::Routine Pattern4Return();
    engine::Routine Pattern4PlayerReturn();
    // Flies the boss's local position to a point in the time (at most 0 taken as 1), a frame at a time.
    engine::Routine Fly(engine::Vector3 to, float& seconds);
    // The run's scroll speeds as they were before a platform run.
    void RestoreScroll();
    AttackEffectObject* ThreeWayBullet(int i);
    RavenBossPattern1Obj* ArcBullet(int i);
    TrapBlockObj* Trap(TrapBlockObj*& slot);
    void SizeTrap(TrapBlockObj& trap, float length, engine::Vector2 box, engine::Vector2 offset);
};

// The arcing bullet of the three-way shot in the developer boss test mode.
class RavenBossPattern1Obj : public AttackEffectObject {
public:
    EnemyObject* enemyObject = nullptr;
    float xSpeed = 0;
    float ySpeed = 0;
    float yAcceleration = 0;

    void ActiveEffect() override;
    void Init(float power, engine::Vector2 range, float xSpeed, float ySpeed, float yAcceleration);
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void DisableObj();
    void SetEnemyObject(EnemyObject* owner) { enemyObject = owner; }
    void SetStop(bool value) { stop = value; }
};

// The raven's falling shot: it charges under the boss, falls, and on the ground opens its break box,
// which takes out every ground block it reaches until it hides.
class RavenBossPattern3Obj : public engine::Component {
public:
    RavenBoss* ravenBoss = nullptr;
    engine::GameObject* atkObj = nullptr;
    engine::GameObject* breakObj = nullptr;
    engine::TweenScale* tweenScale = nullptr;
    float speed = 0;
    // 1 falling, 2 breaking.
    int mode = 1;
    bool move = false;

    void Init(float speed, float width);
    void MoveStart() { move = true; }
    void Update() override;
    // A collider of one of its boxes met another.
    void Touched(engine::Collider2D* other);

private:
    engine::Routine End();
};

// Hands a falling shot's box contacts to the shot.
class RavenBossPattern3Sensor : public engine::Component {
public:
    RavenBossPattern3Obj* owner = nullptr;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// A platform of the raven's platform run: a walkable top over a trigger body.
class RavenBossEdgeBlockObj : public engine::Component {
public:
    BlockBase* blockBase = nullptr;
    engine::EdgeCollider2D* edgeCollider2D = nullptr;
    engine::BoxCollider2D* boxCollider2D = nullptr;
    // In tiles.
    float width = 0;

    void Init(float tiles);
    float GetWidth() const { return width; }
};
