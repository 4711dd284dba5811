#pragma once
#include "bosses/FramedBoss.h"
#include "enemies/EnemyObject.h"
#include "engine/Component.h"
#include "engine/anim/AnimationEventReceiver.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string>
#include <vector>

// The skeleton defender, a standing chapter boss. Pattern 1 leaps at the character under a timing
// gauge and a slow motion: a jump inside the gauge's window and then an upward hit during the leap
// is a counter that knocks it out; otherwise it lands on the character and heals behind a guard
// that melee, upward, jumping and additional hits wear down, a broken guard knocking it out too.
// Pattern 2 throws a projectile.
class SkeletonDefenderBossObj : public FramedBoss {
public:
    static constexpr int kKillAchievement = 41;  // KILLBOSS3
    // The leap carries the body this far toward the character; the gauge is full there.
    static constexpr float kLeapDistance = 8.27f;
    // The gauge's length in UI points.
    static constexpr float kGaugePoints = 400;

    SkeletonDefenderBossObj() : FramedBoss("SkeletonDefenderBossObj") {}

    // --- content ---
    std::string bulletObj;
    std::vector<int> patternProbability{60, 40};
    float standbyTime = 1;
    float p1SlowTimeScale = 0.3f;
    float p1SlowStartTime = 0.3f;
    std::array<float, 2> p1CounterStartTimeRandom{0.4f, 0.6f};
    std::array<float, 2> p1CounterDurationRandom{0.15f, 0.25f};
    float p1SlowDuration = 0.3f;
    float p1AttackSpeed = 1;
    float healDelay = 0.5f;
    float healDuration = 3;
    int healCancelCount = 5;
    int healValue = 10;
    float groggyDuration = 3;
    float p2AttackReadyTime = 0.6f;
    float p2AttackSpeed = 1;
    float p2ThrowSpeed = 8;
    float p2AfterDelay = 0.6f;

    // --- state ---
    int patternProbabilityTotal = 0;
    int nowPattern = 0;
    bool groggy = false;
    bool defence = false;
    int defenceCount = 0;
    engine::Vector3 nowPosition;
    bool pattern1GroggyChance = false;
    bool p1TimingAttack = false;
    float p1CounterStartTime = 0;
    float p1CounterDuration = 0;
    // The gauge judges the first jump of a leap only.
    bool jumpJudged = false;
    // The button-mash struggle of layout 2. Its presses are heard and its counts start anew with
    // each leap, but no step turns it on: the counter goes straight to the knock-out.
    bool p1StruggleOn = false;
    int struggleCount = 0;
    float struggleSuccess = 0;
    engine::RoutineHandle p1GaugeCoroutine;
    engine::RoutineHandle p1AttackCoroutine;
    engine::RoutineHandle p1HealCoroutine;
    engine::RoutineHandle p2AttackCoroutine;
    engine::RoutineHandle patten2ReturnCoroutine;
    BossFrame::SoundSlot jumpSoundNum{99};
    BossFrame::SoundSlot parryingSoundNum{100};
    BossFrame::SoundSlot healSoundNum{101};
    BossFrame::SoundSlot groggySoundNum{102};
    BossFrame::SoundSlot throwSoundNum{103};
    BossFrame::SoundSlot gaugeSoundNum{165};

    static void Configure(SkeletonDefenderBossObj& boss, const nlohmann::json& data);
    static const std::vector<std::string>& ContentFields();
    // The clip events the boss takes, on its own object or through the relay on a child.
    static const std::vector<const char*>& ClipEvents();

    void Awake() override;
    void Init() override;
    void AppearEnd();
    void PatternStart();
    int GetNextPattern();
    void StartPattern(int pattern);

    // --- pattern 1 ---
    void Pattern1Attack();
    engine::Routine Pattern1MoveGauge();
    engine::Routine CounterTimerOn();
    void Pattern1StruggleOn();
    // A press of layout 2's attack or jump button.
    void PressStruggleButton();
    void Pattern1Groggy();
    engine::Routine StartGroggy(bool slow);
    engine::Routine HealTimer();
    engine::Routine Pattern2DelayedReturn(float delay);
    // The gauge's reading: how far the body has leapt, 0 to 1.
    float LeapProgress() const;

    // --- pattern 2 ---
    void Pattern2Start();
    engine::Routine Pattern2Ready();
    engine::Routine Pattern2End();
    void Pattern2Groggy();
    void Pattern2Return();

    // --- clip events ---
    void Pattern1AttackEnd();
    void Pattern1AttackColliderOn();
    void Pattern1AttackColliderOff();
    void GroggyOn();
    void ReturnStart();
    void HealStart();
    void Pattern2Attack();

    // --- enemy base ---
    void Damaged(float damage, int damageType, bool magic, bool immune, int debuffUid) override;
    bool PlayerAttacked(float damage, AttackEffectObject::AttackType attackType, int damageType, int hitCount, bool magic,
                        engine::Vector2 knockback, int debuffUid) override;
    bool Dead() override;
    void GameEnd() override;
    // Touching the skeleton's body does not hurt.
    void ColliderCheck(engine::Collider2D*) override {}
    uint32_t ColliderCheckLayers() const override { return 0; }
    void JumpInputCheck() override;

private:
    AttackEffectObject* LandingBox() const { return atkEffectList.empty() ? nullptr : atkEffectList[0]; }
    void ShowGauge(bool on) const;
    void SetJumpCheck(bool on) const;
    void ShowLife() const;
    void Lock(int constraints) const;
};

// On the child that carries the skeleton's animator: hands the clip events to the boss.
class SkeletonDefenderBossAnimationEvent : public engine::Component, public engine::AnimationEventReceiver {
public:
    SkeletonDefenderBossObj* skeletonDefenderBoss = nullptr;

    void Awake() override;
};
