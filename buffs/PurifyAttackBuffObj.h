#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

#include <string>
#include <vector>

class EnemyObject;
class PurifyAttackPurificationObj;

// A melee hit may purify the struck enemy outright; never a boss.
class PurifyAttackBuffObj : public EquipmentBuffEffectObject {
public:
    static constexpr int kSound = 71;
    std::string purifyPrefab;
    std::vector<PurifyAttackPurificationObj*> purifyObjList;

    void Init(const EquipmentBuffData& data, SIDE side, engine::GameObject* target, int overlap) override;
    void BuffEffect() override {}
    // The struck enemy's object.
    void BuffEffect(engine::GameObject* struck) override;
    void BuffEnd() override {}
    void Purification(EnemyObject* enemy);
    void PurificationEnd(PurifyAttackPurificationObj* flash);
};
