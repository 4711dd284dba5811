#pragma once
#include "buffs/PurificationFlash.h"
#include "buffs/PurifyingSwordObj.h"
#include "engine/Component.h"
#include "engine/Math.h"

#include <string>
#include <vector>

class EnemyObject;
class RandomEffectHolySwordObj;

// The random effect's sword of light: it flies at its target's place, striking what it meets on
// the way, and retires as soon as it meets the target itself.
class RandomEffectHolySword : public PurifyingSwordObj {
public:
    static constexpr int kShotSound = 62;
    RandomEffectHolySwordObj* buffRoot = nullptr;

    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    SwordAim FlightTo(engine::Vector3 at, engine::Vector3 to) const override;
    void OnShot() override;
    void Retire() override;
    int BossExtra(const CharacterObject& character) const override;
    void ShowPurification(engine::Vector3 position) override;
};

// The flash over an enemy the random effect's sword purifies.
class RandomEffectHolySwordPurificationObj : public PurificationFlash {
public:
    RandomEffectHolySwordObj* owner = nullptr;

    void AnimationEnd() override;
};

// The random effect's holy sword outcome: one sword behind the character at the farthest enemy.
class RandomEffectHolySwordObj : public engine::Component {
public:
    static constexpr int kSound = 61;
    static constexpr int kPower = 200;
    static constexpr float kWait = 0.3f;
    static constexpr float kLowest = 0.5f;
    static constexpr float kHighest = 2;

    // The sword template.
    std::string effectObj;
    std::vector<RandomEffectHolySword*> unusedSwordObj;
    std::string purifyPrefab;
    std::vector<RandomEffectHolySwordPurificationObj*> purifyObjList;
    bool purification = false;
    int purificationChance = 20;

    void EffectOn();
    // The vertical flag is not used.
    void ActiveSword(EnemyObject* aim, engine::Vector3 startPosition, int atk, bool vertical);
    void DisableSwordObj(RandomEffectHolySword* sword);
    void Purification(engine::Vector3 position);
    void PurificationEnd(RandomEffectHolySwordPurificationObj* flash);
};
