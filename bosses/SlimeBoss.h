#pragma once
#include "bosses/FramedBoss.h"
#include "enemies/EnemyObject.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string>
#include <vector>

class SmallSlimeBoss;

// The slime, a chapter boss over a running stage. Each pattern splits it into its pieces while its
// body hides: they spread out and charge across the screen one after another, or take up aimed
// places and dash one by one after a warning line. When every piece is done they fly back and fuse,
// and the slime smashes the ground, which hurts a character standing on it anywhere.
class SlimeBoss : public FramedBoss {
public:
    static constexpr int kKillAchievement = 44;  // KILLBOSS6
    static constexpr int kReadySets = 6;

    SlimeBoss() : FramedBoss("SlimeBoss") {}

    // --- content ---
    std::vector<SmallSlimeBoss*> smallSlimeBosses;
    engine::GameObject* smallSlimeRoot = nullptr;
    std::vector<engine::Vector3> smallSlimePosition;
    engine::Animator* pattern2EffectAnimator = nullptr;
    float standbyTime = 1;
    float p1AttackDelay = 0.4f;
    std::array<float, 2> p1MainAttackTiming{0.5f, 1};
    float p1MainAttackSpeed = 12;
    float p1SubAttackSpeed = 10;
    float p1ReturnSpeed = 0.6f;
    float p1FuseSpeed = 0.8f;
    std::array<float, 2> p1SmashDelayRange{0.3f, 0.6f};
    float p1SmashSpeed = 0.8f;
    float p1AfterDelay = 0.8f;
    std::vector<std::string> p3ReadyInfo;
    std::vector<engine::Vector3> p3ReadyPosition;
    std::vector<engine::Vector3> p3ReadyTarget;
    float p3AttackDelay = 0.4f;
    float p3AttackWarningTime = 1;
    float p3AttackSpeed = 18;
    float p3AttackDistance = 20;

    // --- state ---
    int pattern1ReadyCount = 0;
    int pattern1AttackCount = 0;
    int pattern1ReturnCount = 0;
    int pattern3ReadyMoveCount = 0;
    int pattern3AttackEndCount = 0;
    engine::RoutineHandle pattern1Coroutine;
    BossFrame::SoundSlot fuseSoundNum{167, -1};
    BossFrame::SoundSlot fallSoundNum{110, -1};

    static void Configure(SlimeBoss& boss, const nlohmann::json& data);
    static const std::vector<std::string>& ContentFields();

    void Awake() override;
    void Init() override;
    void AppearEnd();
    void PatternStart();
    int GetNextPattern();

    // --- split and charge ---
    void Pattern1Start();
    void Pattern1ReadyEnd();
    void SmallSlimeInitPosition();
    void SmallSlimeAttackEnd();

    // --- aimed dashes ---
    void Pattern3Start();
    void Pattern3ReadyEnd();
    void Pattern3ReadyMoveEnd();
    void Pattern3AttackEnd();

    // --- fuse and smash ---
    void SmallSlimeReturnPosition();
    void Pattern1End();
    void Pattern2Attack();
    void Pattern2End();

    // --- enemy base ---
    // Every hit sounds and counts as taken, whatever the base answers.
    bool PlayerAttacked(float damage, AttackEffectObject::AttackType attackType, int damageType, int hitCount, bool magic,
                        engine::Vector2 knockback, int debuffUid) override;
    bool Dead() override;
    void GameEnd() override;

    // The ready and target places of a six-piece set from its "x/y/tx/ty" entries; false for an
    // entry that is not four numbers.
    static bool ReadSet(const std::vector<std::string>& info, int set, std::vector<engine::Vector3>& ready,
                        std::vector<engine::Vector3>& target);

private:
    engine::Routine Split();
    engine::Routine MainCharge();
    engine::Routine SubCharges();
    engine::Routine Dashes();
    engine::Routine Smash();
    engine::Routine SmashHit();
    engine::Routine AfterSmash();
    void AllReturn(engine::Vector3 fusePoint);
    int Pieces() const { return static_cast<int>(smallSlimeBosses.size()); }
};
