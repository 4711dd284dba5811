#pragma once
#include "character/CharacterSkillData.h"
#include "engine/Component.h"

#include <memory>

class CharacterObject;

namespace engine {
class GameObject;
}

// Base of every skill kind: one component on the character template, bound to its skill row.
class SkillObject : public engine::Component {
public:
    CharacterObject* characterObject = nullptr;
    std::shared_ptr<CharacterSkillData> skillData;
    engine::GameObject* effectObj = nullptr;
    int effect = 0;
    int skillPower = 0;
    int skillDuration = 0;
    int skillCount = 0;
    bool on = false;
    float addDuration = 0;
    bool lightningActive = false;
    engine::GameObject* lightningEffectObj = nullptr;

    virtual void Init(std::shared_ptr<CharacterSkillData> row);
    virtual void UseSkill() = 0;
    virtual void UseSkill(engine::GameObject*) {}
    virtual void EndSkill();
    virtual int GetSkillCost() const { return skillData ? skillData->cost : 0; }
    virtual void LightningEffectEnd();
    void AddDuration(float seconds) { addDuration += seconds; }
    // Lowers the barrier count by n, not below 0; answers n minus the count it had.
    int UseSkillPower(int n);
};
