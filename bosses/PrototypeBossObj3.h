#pragma once
#include "bosses/FramedBoss.h"
#include "engine/Component.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "enemies/EnemyObject.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

class PrototypeBossFistAttack;

namespace engine {
class Animator;
}

// The druides, a floating chapter boss over a running stage. Each cycle its body glides forward,
// its fist rises, bobs and punches across the screen, low (pattern 1) or high (pattern 2), then
// the body glides home and the fist drops back onto it.
class PrototypeBossObj3 : public FramedBoss {
public:
    PrototypeBossObj3() : FramedBoss("PrototypeBossObj3") {}

    // --- content ---
    engine::GameObject* fistRootObj = nullptr;
    engine::GameObject* fistObj = nullptr;
    PrototypeBossFistAttack* prototypeBossFistAttack = nullptr;
    engine::Animator* fistAnimator = nullptr;
    float standbyTime = 1;
    engine::Vector3 moveFrontPosition{-3, -1, 0};
    float moveFrontTime = 1;
    float moveReturnTime = 1;
    float fistMoveSpeed = 8;
    float fistMoveCount = 2;
    float fistWaitTime = 0.3f;
    float fistAttackReadyTime = 0.5f;
    float fistAttackSpeed = 20;
    float afterDelayTime = 0.5f;

    // --- state ---
    engine::RoutineHandle moveCoroutine;
    engine::RoutineHandle attackCoroutine;
    BossFrame::SoundSlot attackReadySoundNum{89};
    BossFrame::SoundSlot moveFrontSoundNum{92};
    BossFrame::SoundSlot moveBackSoundNum{91};

    static void Configure(PrototypeBossObj3& boss, const nlohmann::json& data);
    static const std::vector<std::string>& ContentFields();

    void Awake() override;
    void Init() override;
    void AppearEnd();
    // One cycle: the body idles, then glides to the front.
    void PatternStart();
    engine::Routine Move();
    int GetNextPattern();
    // The fist rises to its top before the pattern drawn starts.
    engine::Routine RaiseFist(int pattern);
    void Pattern1Start();
    void Pattern2Start();
    // Bobs the fist; the low punch ends its strokes at the bottom, the high one at the top.
    engine::Routine Pattern1Ready();
    engine::Routine Pattern2Ready();
    engine::Routine Pattern1Attack();
    engine::Routine Pattern2Attack() { return Pattern1Attack(); }
    engine::Routine PatternEnd();
    engine::Routine FistReturn();
    void FistColliderOn();
    void FistColliderOff();
    void Pattern1EndInit() { EndInit("Pattern1End"); }
    void Pattern2EndInit() { EndInit("Pattern2End"); }
    void Pattern1End();
    void Pattern2End() { Pattern1End(); }

    // --- enemy base ---
    bool Dead() override;
    void GameEnd() override;
    void RangeCheck() override;

private:
    engine::Routine Bob(bool low);
    void EndInit(const char* state);
    void PlayFist(const char* state) const;
    void StopSound(BossFrame::SoundSlot& sound) const;
};

// On the druides' animated child: hands the clip events to the boss.
class DruidesBossAnimator : public engine::Component, public engine::AnimationEventReceiver {
public:
    PrototypeBossObj3* prototypeBossObj3 = nullptr;

    void Awake() override;
};

// The fist's hit box: a character inside it while it is live is hit at most once a hit delay.
class PrototypeBossFistAttack : public engine::Component {
public:
    int atk = 0;
    float beforeHitTime = 0;
    float hitDelay = 1;
    bool colliderOn = false;

    void SetAtk(int value) { atk = value; }
    void SetCollider(bool on) { colliderOn = on; }
    void OnTriggerStay2D(engine::Collider2D* other) override;
};
