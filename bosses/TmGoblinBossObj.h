#pragma once
#include "bosses/GoblinBossObj.h"
#include "bosses/TmGoblinbossP3Sub.h"

#include <array>
#include <string>
#include <vector>

class SpriteAnimation;
class TmGoblinbossP4Sub;

namespace engine {
class TweenAlpha;
}

// The goblin of the tournament stages: the chapter goblin's fight, a minion sent with every throw,
// and a third pattern, a charge of the body with a row of goblin runners across the screen.
class TmGoblinBossObj final : public GoblinBossFight {
public:
    TmGoblinBossObj() : GoblinBossFight("TmGoblinBossObj") {}

    // --- content ---
    std::string p3SubBulletPrefab;
    std::vector<TmGoblinbossP4Sub*> p4Sub;
    engine::GameObject* p4DustRoot = nullptr;
    engine::GameObject* p4WarningObj = nullptr;
    engine::TweenAlpha* p4WarningTween = nullptr;
    std::vector<SpriteAnimation*> p4DustAnimation;
    float p4ReadyDelay = 0.2f;
    // Runners with an index below it start running one by one in the ready phase.
    float p4SkipCount = 0;
    float p4WarningDelay = 0.5f;
    float p4WarningTime = 1;
    std::array<float, 2> p4AttackSpeed{16, 20};
    float p4AttackGoalX = -20;

    // --- state ---
    std::vector<TmGoblinbossP3Sub*> p3SubBulletList;

    static constexpr engine::Vector3 kSubStart{12, -0.312f, 0};
    static constexpr float kEndWait = 0.5f;

    static void Configure(TmGoblinBossObj& boss, const nlohmann::json& data);
    static const std::vector<std::string>& ContentFields();

    void Awake() override;
    void Init() override;
    int GetNextPattern() override;
    void StartPattern(int pattern) override;
    // The throw, and a minion with it.
    void Pattern3() override;
    void Pattern3AddSubBullet();
    void Pattern3SubBulletReturn(TmGoblinbossP3Sub* sub);

    // --- pattern 3, the charge ---
    engine::Routine Pattern4ReadyOn();
    void Pattern4Warning();
    engine::Routine Pattern4AttackOn();
    void Pattern4AttackEnd();
    void Pattern4End();
    void Pattern4();

    // --- enemy base ---
    bool Dead() override;

protected:
    GoblinBullet* AddBullet(engine::GameObject* root) override;

private:
    TmGoblinbossP3Sub* MakeSub();
    // The charge's hit boxes, dust and runners off.
    void ChargeOff();
};

// The tournament goblin's animated child: the goblin's clip events, and the end of the charge's
// return.
class TmGoblinBossAnimator : public GoblinEventRelay {
public:
    TmGoblinBossObj* goblinBossObj = nullptr;

    void Awake() override;
};

// The tournament goblin's thrown bullet.
class TmGoblinBossP3Bullet final : public GoblinBullet {};

// One goblin runner of the charge, on the boss's body.
class TmGoblinbossP4Sub : public engine::Component {
public:
    // The attacker it reports.
    engine::GameObject* enemyObj = nullptr;
    engine::Animator* animator = nullptr;
    engine::GameObject* spriteRoot = nullptr;
    int atk = 0;

    // 1 "Idle", 2 "Run", 3 "RunAttack"; any other number nothing.
    void AninationOn(int number);
    void SetData(int attack) { atk = attack; }
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
