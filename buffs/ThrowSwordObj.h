#pragma once
#include "buffs/FlyingSwordObj.h"
#include "buffs/HitEffectPool.h"

class ThrowSwordBuffObj;

// A thrown element sword: it flies through every enemy in its way until it has passed 15 units
// beyond where it set off, landing its element by its chance; a lightning sword starts a chain
// lightning on what it meets.
class ThrowSwordObj : public FlyingSwordObj {
public:
    static constexpr int kWaitSound = 61;
    static constexpr int kShotSound = 62;
    static constexpr int kLightning = 3;
    ThrowSwordBuffObj* buffRoot = nullptr;
    // Kept for the run: a sword thrown again reuses its particles.
    HitEffectPool hitEffects;
    int element = 0;
    engine::GameObject* lightningEffectObj = nullptr;
    int chance = 0;

    void Init(EnemyObject* aim, int attack, float wait, int swordElement, int elementChance);
    void LightningEffectOff();
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void OnWait() override;
    void OnShot() override;
    void Retire() override;
};
