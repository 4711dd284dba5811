#pragma once
#include "buffs/EquipmentBuffEffectObject.h"
#include "engine/Math.h"

#include <string>
#include <vector>

class EnemyObject;
class HolySwordObj;
class HolySwordPurificationObj;

// Every few melee hits a sword of light shows behind the character and, after the row's delay,
// flies at the farthest enemy on screen through everything in its way. Its raises let the swords
// purify and add a second, larger sword falling on the target.
class HolySwordBuffObj : public EquipmentBuffEffectObject {
public:
    static constexpr float kLowest = 0.5f;
    static constexpr float kHighest = 2;
    static constexpr float kFallHeight = 4;
    static constexpr float kFlyScale = 1.5f;
    static constexpr float kFallScale = 2;
    static constexpr int kSound = 61;
    static constexpr int kPurifySound = 71;

    engine::GameObject* effectObj2 = nullptr;
    std::vector<HolySwordObj*> unusedSwordObj;
    std::string swordPrefab;
    std::string purifyPrefab;
    std::vector<HolySwordPurificationObj*> purifyObjList;
    int hitCount = 0;
    int powerUp = 0;
    bool purification = false;
    int purificationChance = 0;
    bool addSword = false;

    // One counted melee hit.
    void BuffEffect() override;
    void BuffEnd() override {}
    void ActiveSword(EnemyObject* aim, engine::Vector3 startPosition, float atk, bool vertical);
    void DisableSwordObj(HolySwordObj* sword);
    void Upgrade(int bossPowerUp, int chance) {
        powerUp = bossPowerUp;
        purificationChance = chance;
        purification = true;
    }
    void Upgrade2() { addSword = true; }
    void Purification(engine::Vector3 position);
    void PurificationEnd(HolySwordPurificationObj* flash);

private:
    HolySwordObj* TakeSword();
};
