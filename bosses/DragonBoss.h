#pragma once
#include "bosses/FramedBoss.h"
#include "enemies/EnemyObject.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string>
#include <vector>

// The dragon, a chapter boss hovering over the running stage. It either aims a warning line at the
// character and fires bursts along it, then rushes across the screen three times at drawn heights,
// or flies over the track from the right dropping angled shots; after either it flies home along
// its waypoints.
class DragonBoss : public FramedBoss {
public:
    DragonBoss() : FramedBoss("DragonBoss") {}

    // --- content ---
    AttackEffectObject* attackColliderObj = nullptr;
    std::string bulletObj;
    // The burst's slots; a slot's bullet is made on first use.
    std::vector<engine::GameObject*> bullet;
    std::array<engine::Vector3, 4> returnPosition{};
    float standbyTime = 1;
    float p1WarningTime = 1.5f;
    float p1AttackDelay = 0.3f;
    float p1AttackSpeed = 12;
    float p1ShotDelay = 0.15f;
    float p1ShotAfterDelay = 0.3f;
    std::array<int, 2> p1AddAttackNum{1, 3};
    float p1AfterDelay = 0.5f;
    float p2WarningDelay = 0.4f;
    float p2WarningTime = 1;
    float p2AttackSpeed = 1.2f;
    float p2ReturnTime1 = 0.8f;
    float p2ReturnTime2 = 0.8f;
    float p2ReturnTime3 = 0.8f;
    float p3MoveSpeed = 8;
    float p3MovePositionY = 2;
    std::array<float, 2> p3FirstAttackDelayRandom{0.3f, 0.8f};
    std::array<float, 2> p3AttackDelayRandom{0.6f, 1.2f};
    float p3AttackSpeed = 9;
    float p3AttackAngle = -60;
    float p3AfterDelay = 0.5f;

    // --- state ---
    engine::Vector3 attackDirection;
    int pattern1AddAttackNum = 0;
    int p1AddAttackCount = 0;
    // 1 low, 0 high.
    int pattern2AttackType = 1;
    int p2AttackCount = 0;
    bool pattern3AttackOn = false;
    engine::RoutineHandle pattern1WarningCoroutine;
    engine::RoutineHandle p1ShotCoroutine;
    engine::RoutineHandle p3AttackCoroutine;
    BossFrame::SoundSlot throwWarningSoundNum{104, -1};
    BossFrame::SoundSlot throwSoundNum{105, -1};
    BossFrame::SoundSlot rushWarningSoundNum{106, -1};
    BossFrame::SoundSlot rushSoundNum{107, -1};
    BossFrame::SoundSlot returnSoundNum{108, -1};

    static void Configure(DragonBoss& boss, const nlohmann::json& data);
    static const std::vector<std::string>& ContentFields();

    void Awake() override;
    void Init() override;
    void AppearEnd();
    void PatternStart();
    int GetNextPattern();

    // --- aimed bursts ---
    void Pattern1Start();
    void Pattern1Attack() { Pattern1Ready("Pattern1Ready"); }
    void Pattern1ReAttack() { Pattern1Ready("Pattern1ReAttackReady"); }
    void AttackReadyEnd();
    void Attack();
    void Pattern1End();

    // --- rushes ---
    void Pattern2Start();
    void Pattern2AttackReady();
    void Pattern2AttackEnd();
    void Pattern2AttackEndStart();
    void Pattern2End() { PatternStart(); }

    // --- fly-over ---
    void Pattern3Start();
    void Pattern3ReadyEnd();
    void Pattern3Attack();
    void Pattern3AttackEnd();

    // --- enemy base ---
    bool Dead() override;
    void GameEnd() override;

private:
    void Pattern1Ready(const char* state);
    engine::Routine WarningStart(float seconds);
    engine::Routine ShotBullet();
    engine::Routine Pattern1EndCheck();
    engine::Routine Pattern2DelayedReady();
    engine::Routine Pattern2Warning();
    engine::Routine Pattern2Return();
    engine::Routine Pattern3();
    // The warning line's fade: once over `seconds`, from the start.
    void Fade(float seconds);
    void ArmBullet(engine::GameObject* shot, engine::Vector3 direction, float speed);
};
