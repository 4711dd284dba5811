#pragma once
#include "buffs/EquipmentBuffEffectObject.h"
#include "engine/Routine.h"

class FireImpactBuffEffectObj;

// A fire shock around the character on the first enemy hit of a swing, by chance; while a shock
// and its cool-down run (buffActive) a swing fires nothing and draws no chance.
class FireImpactBuffObj : public EquipmentBuffEffectObject {
public:
    static constexpr int kSound = 69;
    static constexpr float kLead = 0.03f;
    static constexpr float kShown = 0.2f;
    static constexpr float kSecondAfter = 0.4f;
    static constexpr float kCooltime = 0.6f;

    // One or more gives each firing a second shock a unit ahead.
    int buffCount = 0;
    FireImpactBuffEffectObj* shock = nullptr;

    void BuffEffect() override;
    void BuffEnd() override { buffActive = false; }
    void Upgrade(int upPower, int upDebuff);
    void Upgrade2(int upPower) { buffCount = upPower; }

private:
    engine::Routine BuffOn(float cooltime);
    void ShowShock(float x);
};
