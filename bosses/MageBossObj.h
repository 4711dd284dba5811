#pragma once
#include "bosses/FramedBoss.h"
#include "enemies/EnemyObject.h"
#include "run/StageItemObject.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string>
#include <vector>

namespace engine {
class Animator;
class ParticleSystem;
class TweenPosition;
}  // namespace engine

// The mage's fight, which the chapter mage and its tournament edition share: a floating boss over
// a running stage. Each cycle: a throw series (its body glides from spot to spot and throws a
// volley from every spot but one, or charges one big piercing shot), then a groggy window in which
// it drifts in with a dash pick-up below it and stage and character stop when the character
// reaches it, then it vanishes and comes back home.
class MageBossFight : public FramedBoss {
public:
    static constexpr int kKillAchievement = 40;  // KILLBOSS2
    // A series starts with the body gliding to the charge place and a wait there.
    static constexpr engine::Vector3 kChargePlace{0, -0.4f, 0};
    static constexpr float kChargeGlide = 0.2f;
    static constexpr float kChargeWait = 1.3f;
    // Volley bullets leave this far ahead of their spot.
    static constexpr engine::Vector3 kVolleyOffset{-0.5f, 0, 0};

    explicit MageBossFight(const char* className) : FramedBoss(className) {}

    // --- content ---
    std::string bulletObj;
    engine::TweenPosition* pattern1TweenPosition = nullptr;
    engine::ParticleSystem* teleportEffect = nullptr;
    // The body's stops in the boss's own space; entry 2 is the big shot's.
    std::vector<engine::Vector3> attackBodyPositions;
    // The throw spots in the boss root's space.
    std::vector<engine::Vector3> attackPositions;
    engine::GameObject* groggyDashItemObj = nullptr;
    float standbyTime = 1;
    std::array<int, 2> p1ThrowNum{2, 4};
    float p1MoveSpeed = 0.3f;
    float p1ThrowDelay = 0.5f;
    float p1ThrowSpeed = 8;
    float p1BigChance = 30;
    int p1BigChargeMaxCount = 1;
    float groggyTime = 4;
    float returnTime = 1;
    float p1BigChargeScale = 3;
    float p1BigChargeTime = 1;
    float p1BigThrowSpeed = 6;
    float p1AfterDelay = 0.5f;

    // --- state ---
    engine::RoutineHandle chargeCorotine;
    int lastAttackPosition = -1;
    int attackCount = 0;
    bool moveStop = false;
    bool bossRootMoveOn = false;
    int p1BigChargeCount = 0;
    // The slots start at 0, as the mage leaves them at Init.
    BossFrame::SoundSlot throwSoundNum{96, 0};
    BossFrame::SoundSlot groggySoundNum{97, 0};
    BossFrame::SoundSlot teleportSoundNum{98, 0};

    static void Configure(MageBossFight& boss, const nlohmann::json& data);
    static const std::vector<std::string>& ContentFields();

    void Awake() override;
    void Update() override;
    void Init() override;
    void AppearEnd();
    void PatternStart();

    // --- throw series ---
    void Pattern1Start();
    engine::Routine Pattern1Charge();
    void Shot(int positionIndex);
    void Pattern1BigShotCharge();
    int GetRandomPosition() const;

    // --- groggy window ---
    void PatternGroggy();
    engine::Routine Groggy();
    void NearPlayer();
    void GroggyEnd();
    engine::Routine ReturnPosition();
    engine::Routine MoveGroggyStartY();

    // --- clip events the clips may call ---
    void Pattern1Attack();
    void Pattern1End();
    void Pattern1ReAttack() { Pattern1Start(); }
    void Pattern1SetPosition();

    // --- enemy base ---
    bool Dead() override;
    void GameEnd() override;

protected:
    // A bullet of the pool at a place in the boss root's space, aimed by the row's angle.
    engine::GameObject* Bullet(engine::Vector3 place, float scale, float range, float speed, bool pierce, bool fire);
    void GlideBody(engine::Vector3 to, float seconds);
    // The row's range, which the volleys fly.
    float RowRange() const;
    // A bullet speed with the run's bullet speed buff.
    float Buffed(float speed) const;

private:
    void PlayEffect(engine::Vector3 place);
    // Stage and character run again, as after the window.
    void ReleaseStage();
};

// The mage, a floating chapter boss.
class MageBossObj final : public MageBossFight {
public:
    MageBossObj() : MageBossFight("MageBossObj") {}
};

// The dash pick-up under a groggy mage: taking it fires the character's dash.
class MageDashItem : public StageItemObject {
public:
    engine::Animator* effectAnimator = nullptr;

    void OnEnable() override;
    void GetItem() override;
};

class MageBossItemDashObj final : public MageDashItem {};

// The mage's trigger that notices the character.
class MageBossNearSensor : public engine::Component {
public:
    MageBossObj* mageBossObj = nullptr;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
