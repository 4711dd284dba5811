#pragma once
#include "buffs/BuffData.h"
#include "buffs/EquipmentBuffEffectObject.h"
#include "buffs/MeteorBuffObj.h"

// The random effect's meteor: the stage meteor's fall and blast, launched from above and behind
// the character, always landing its element on what its blast holds.
class RandomEffectUpMeteorObj : public MeteorBuffObj {
public:
    static constexpr float kPower = 150;
    BuffData::EFFECT effectType = BuffData::EFFECT::METEORF;

    void Start() override;
    void EffectOn();

private:
    bool ready = false;
    const char* FallClip() const override;
    int BlastBase(const CharacterObject& character) const override;
    std::optional<int> BlastChance() const override { return std::nullopt; }
};

// The random effect's raise: it lets the meteor come up, as the random effect's rarest outcome.
class RandomEffectUpBuffObj : public EquipmentBuffEffectObject {
public:
    RandomEffectUpMeteorObj* randomEffectUpMeteorObj = nullptr;

    void Init(const EquipmentBuffData& data, SIDE side, engine::GameObject* target, int overlap) override;
    void BuffEffect() override;
    void BuffEnd() override {}
};
