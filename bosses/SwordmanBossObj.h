#pragma once
#include "bosses/FramedBoss.h"
#include "enemies/EnemyObject.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string>
#include <vector>

class SpriteAnimation;

namespace engine {
class ParticleSystem;
}

// The swordman, a standing chapter boss. By weight it draws a duel (it binds the character, drags
// it close, zooms the camera in and shows timing rings: each ring answered in time is a parry, each
// miss a slash; a duel all parried leaves it groggy), charged sword shots along the track, or a
// charged rush followed by a drawn number of blitz strikes.
class SwordmanBossObj : public FramedBoss {
public:
    static constexpr int kKillAchievement = 43;  // KILLBOSS5
    static constexpr float kPlayerRootX = -5.5f;
    static constexpr float kBindX = -1.5f;
    static constexpr float kBossRootFar = 5;
    static constexpr float kBossRootNear = 1;
    static constexpr float kBossRootY = -2.7f;

    SwordmanBossObj() : FramedBoss("SwordmanBossObj") {}

    // --- content ---
    engine::GameObject* smokeObj = nullptr;
    SpriteAnimation* smokeSpriteAnimation = nullptr;
    float standbyTime = 1;
    std::vector<int> patternProbability{40, 30, 30};
    // Duel.
    float p1BindMoveTime1 = 0.5f;
    float p1BindMoveDelayTime = 0.3f;
    float p1BindMoveTime2 = 0.5f;
    float p1AttackDelay = 0.5f;
    float p1AttackAfterDelay = 1;
    float p1GroggyDuration = 3;
    std::array<float, 2> p1InputDelayRandom{0.6f, 0.9f};
    std::array<float, 2> p1InputPositionXRandom{-300, 300};
    std::array<float, 2> p1InputPositionYRandom{-150, 150};
    std::array<float, 2> p1InputScale{2, 2.5f};
    std::array<float, 2> p1InputTimeRandom{1, 1.2f};
    std::array<int, 2> p1InputCountRandom{3, 5};
    engine::ParticleSystem* parryingEffect = nullptr;
    // Sword shots.
    std::array<int, 2> p2ThrowNum{2, 3};
    float p2ThrowSpeed = 10;
    float p2ThrowDelay = 0.6f;
    // Rush and blitz.
    float p3MoveDelay = 0.6f;
    float p3MoveSpeed = 0.5f;
    float p3AttackSpeed = 0.4f;
    float p3BlitzSpeed = 0.4f;
    float p3ReturnSpeed = 0.6f;
    std::array<int, 2> p3BlitzCount{1, 3};
    float p3BlitzDelay = 0.4f;
    float p3AfterDelay = 0.5f;

    // --- state ---
    int patternProbabilityTotal = 0;
    bool timingButtonOn = false;
    int timingButtonCorrect = 0;
    bool saveAutoAttack = false;
    int p1AttackCount = 0;
    int p1ParryingCount = 0;
    int p1InputResult = 0;
    int p1AttackType = 0;
    int p1AttackMaxCount = 0;
    int p1InputCount = 0;
    // A duel is under way: its layout, camera and character are the duel's.
    bool p1DuelOn = false;
    int p2AttackCount = 0;
    int p2AttackMaxCount = 0;
    int pattern2BlitzCount = 0;
    int pattern2BlitzMaxCount = 0;
    // The slots start at 0, as the swordman leaves them at Init.
    BossFrame::SoundSlot blitzReadySoundNum{112, 0};
    BossFrame::SoundSlot bindSoundNum{113, 0};
    BossFrame::SoundSlot parryingSoundNum{115, 0};
    BossFrame::SoundSlot attackSoundNum{116, 0};
    BossFrame::SoundSlot throwSoundNum{117, 0};
    BossFrame::SoundSlot gaugeSoundNum{165, 0};
    engine::RoutineHandle pattern1AttackCoroutine;

    static void Configure(SwordmanBossObj& boss, const nlohmann::json& data);
    static const std::vector<std::string>& ContentFields();

    void Awake() override;
    void Init() override;
    void AppearEnd();
    void PatternStart();
    int GetNextPattern();

    // --- duel ---
    void Pattern1Start();
    void Pattern1AttackReady();
    void TimingButtonStart(float duration);
    void Pattern1Success();
    void Pattern1Fail();
    void Pattern1PlayerAttack();
    void Patteurn1End();

    // --- sword shots ---
    void Pattern2Ready();
    void Shot();
    void Shot1();
    void Shot2();
    void Pattern2ShotEnd();

    // --- rush and blitz ---
    void Pattern3RushReady();
    void Pattern3RushEnd();
    void Pattern3BlitzReady();
    void Pattern3BlitzEnd();
    void Pattern3Return();
    void Pattern3ReturnEnd();
    void RunSmokeOn() { SmokeOn(-1); }
    void BackSmokeOn() { SmokeOn(1); }
    void SmokeOff();

    // --- enemy base ---
    bool Dead() override;
    void GameEnd() override;

private:
    engine::Routine PlayerBind();
    engine::Routine Pattern1Move();
    engine::Routine CameraZoomIn();
    engine::Routine Pattern1InputStart();
    engine::Routine CheckNextAttack();
    engine::Routine ZoomOutCamera();
    engine::Routine StartGroggy();
    engine::Routine FailGroggy();
    engine::Routine Pattern1Return();
    engine::Routine Pattern2Throw();
    engine::Routine Pattern3Rush();
    engine::Routine Pattern3Blitz();
    engine::Routine Pattern3ReturnAfter();
    // One sword shot from the pool along a direction; new or pooled, it leaves at one height over
    // the boss.
    void Throw(engine::Vector3 direction, float angle);
    void SetCamera(float y, float size);
    void SmokeOn(float direction);
    // The run as a duel found it: the normal layout, no ring left, the camera home, hit effects,
    // the auto attack and its check back, the character's root home.
    void CloseDuel();
};
