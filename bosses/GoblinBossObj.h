#pragma once
#include "bosses/FramedBoss.h"
#include "character/AttackEffectObject.h"
#include "engine/Component.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "enemies/EnemyObject.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
class TweenRotation;
}  // namespace engine

class GoblinBullet;

// The goblin's fight, which the chapter goblin and its tournament edition share: a standing boss,
// the stage and the character held while it comes to the character. Pattern 1 walks up (with
// retreats when it will jump), slashes, may jump and strike, and walks back; pattern 2 throws a
// spinning bullet in an arc.
class GoblinBossFight : public FramedBoss {
public:
    static constexpr int kKillAchievement = 39;  // KILLBOSS1

    explicit GoblinBossFight(const char* className) : FramedBoss(className) {}

    // --- content ---
    engine::Vector3 evadeEndPosition;
    std::string idleSprite;
    engine::GameObject* attackWarningObj = nullptr;
    float standbyTime = 1;
    float moveDistance = 8;
    float moveFrontSpeed = 6;
    float moveBackSpeed = 4;
    int moveBackRate = 50;
    int moveBackCount = 1;
    float moveBackTime = 0.4f;
    float moveBackDuration = 0.3f;
    float moveReturnSpeed = 5;
    std::array<float, 2> p1AttackReadyTime{0.4f, 0.6f};
    float p1AttackTime = 0.5f;
    float p1AfterDelayTime = 0.8f;
    float p2JumpRate = 30;
    float p2JumpForce = 12;
    float p2AttackDelay = 0.5f;
    float p2AttackTime = 0.5f;
    std::vector<engine::Vector2> bulletVelocityArray;
    float p3AfterDelay1 = 0.5f;
    float p3AfterDelay2 = 0.5f;

    // --- state ---
    bool resetPositionOn = false;
    float CheckDistanceDelay = 0.1f;
    float LastCheckDistanceTime = 0;
    int attackCount = 0;
    float evadeCooltime = 30;
    float lastEvadeTime = 0;
    float evadeCheckDamage = 0;
    engine::Vector3 evadeStartPosition;
    bool evadeCheck = false;
    bool p1JumpOn = false;
    // Retreats the current approach may make, and has made.
    int moveBackAllowed = 0;
    int moveBackDone = 0;
    BossFrame::SoundSlot moveSoundNum{93};
    BossFrame::SoundSlot attackSoundNum{94};
    BossFrame::SoundSlot jumpSoundNum{95};
    engine::RoutineHandle moveCoroutine;
    engine::RoutineHandle p1AttackCoroutine;
    engine::RoutineHandle p1MoveBackCoroutine;

    // Reads the content values of a template entry.
    static void Configure(GoblinBossFight& boss, const nlohmann::json& data);
    static const std::vector<std::string>& ContentFields();

    void Awake() override;
    void Init() override;
    void AppearEnd();
    void PatternStart();
    virtual int GetNextPattern();
    virtual void StartPattern(int pattern);

    // --- pattern 1 ---
    engine::Routine Move();
    engine::Routine Pattern1Attack();
    void Pattern1WarningEnd();
    void Pattern1AttackColliderOn();
    void Pattern1AttackColliderOff();
    void Pattern1EndInit();
    engine::Routine Pattern2JumpAttack();
    void Pattern2End();
    engine::Routine Pattern1AttackEnd();
    void Pattern1DoubleAttack();
    void Pattern1Start();

    // --- pattern 2 ---
    virtual void Pattern3();
    // Takes a bullet and readies it in the hand; false when there is none, the boss idling again.
    bool ReadyBullet();
    engine::Routine Pattern3Attack();
    void Pattern3ReadyEnd();
    // The bullet in the hand is ready to leave.
    void BulletReadyEnd();

    // --- evade glide, for clips on the boss itself ---
    void EvadePattern();
    engine::Routine Evade();

    // --- enemy base ---
    bool Dead() override;
    void GameEnd() override;

protected:
    // The bullet component a new bullet of the template gets.
    virtual GoblinBullet* AddBullet(engine::GameObject* root) = 0;

private:
    void ShowWarning(bool on);
    // The slash hit box.
    AttackEffectObject* SlashBox() const { return atkEffectList.empty() ? nullptr : atkEffectList[0]; }
};

// The goblin, a standing chapter boss.
class GoblinBossObj final : public GoblinBossFight {
public:
    GoblinBossObj() : GoblinBossFight("GoblinBossObj") {}

protected:
    GoblinBullet* AddBullet(engine::GameObject* root) override;
};

// On a goblin's animated child: hands the clip events of the goblin's fight, and the death's end,
// to the boss.
class GoblinEventRelay : public engine::Component, public engine::AnimationEventReceiver {
protected:
    void Forward(std::function<EnemyObject*()> boss, std::initializer_list<const char*> more = {});
};

class GoblinBossAnimator : public GoblinEventRelay {
public:
    GoblinBossObj* goblinBossObj = nullptr;

    void Awake() override;
};

// A goblin's thrown bullet: readied in the hand, then flying on its own body's arc and spinning
// until its lifetime ends; it hits the character once per throw.
class GoblinBullet : public AttackEffectObject, public engine::AnimationEventReceiver {
public:
    static constexpr float kLifetime = 2;

    engine::Animator* animator = nullptr;
    EnemyObject* enemyObject = nullptr;
    engine::TweenRotation* tweenRotation = nullptr;
    engine::Rigidbody2D* rigidbody = nullptr;
    engine::SpriteRenderer* bulletSprite = nullptr;
    engine::RoutineHandle timerCoroutine;
    bool outlineOn = false;
    std::array<engine::Color, 4> outlineColor{engine::Color{1, 0, 0, 1}, engine::Color{1, 0, 0, 1},
                                              engine::Color{1, 1, 1, 1}, engine::Color{1, 1, 1, 1}};
    std::array<int, 4> outlineSize{3, 1, 3, 1};
    int outlineIndex = 0;
    bool hit = false;

    void Awake() override;
    void OnDisable() override;
    void BulletReady();
    void BulletReadyEnd();
    // On: spin from the start and the lifetime runs. Off: lifetime stopped, spin reset, still.
    void SwitchTween(bool on);
    engine::Routine OffTimer();
    void ActiveEffect() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void DisableObj();
    void SetEnemyObject(EnemyObject* boss) { enemyObject = boss; }
    void SetStop(bool value) { stop = value; }
};

// The chapter goblin's bullet.
class GoblinBossBullet final : public GoblinBullet {};
