#pragma once
#include "buffs/EquipmentBuffEffectObject.h"
#include "engine/Routine.h"

class MeteorObj;

// Counts the character's element landings: every few, one meteor falls ahead, fire, ice and
// lightning in turn; with its raise a shower of them instead.
class MeteorShowerBuffObj : public EquipmentBuffEffectObject {
public:
    static constexpr float kNoDrop = 9999;
    int checkCount = 0;
    float powerUp = 0;
    bool showerOn = false;
    int dropNum = 0;
    float dropDelay = 10;
    int numUp = 0;
    MeteorObj* meteorFireObj = nullptr;
    MeteorObj* meteorIceObj = nullptr;
    MeteorObj* meteorLightningObj = nullptr;
    float lastDropX = kNoDrop;
    // The next element: 0 fire, 1 ice, 2 lightning.
    int lastDropType = 0;
    bool showerActive = false;

    void Init(const EquipmentBuffData& data, SIDE side, engine::GameObject* target, int overlap) override;
    // One element landing.
    void BuffEffect() override;
    void BuffEnd() override {}
    void Upgrade(int num, float delaySeconds) {
        dropNum = num;
        dropDelay = delaySeconds;
        showerOn = true;
    }
    void Upgrade2(int extra) { numUp = extra; }

private:
    engine::Routine MeteorShower(int num, float wait);
    void DropNext();
};

// The meteor shower drops a shower at each count instead of one meteor.
class MeteorShowerUpBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};

// More meteors in each shower.
class MeteorShowerUp2BuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}
};
