#pragma once
#include "character/AttackEffectObject.h"

#include <vector>

class CharacterObject;
class EnemyCollideSensor;
class SmallSlimeBoss;
class SpriteAnimation;

// The melee swing: combo steps, jump attacks, the jump-front attack. Hits each enemy once per
// activation, rolls the critical per enemy and lives `speed` seconds of fixed time.
class PlayerShortAtk : public AttackEffectObject {
public:
    CharacterObject* characterObject = nullptr;
    bool initPosition = false;
    std::vector<EnemyCollideSensor*> hitEnemyList;
    SpriteAnimation* slashAnimation = nullptr;
    bool normalAttack = false;
    float delay = 0;
    float startTime = 0;
    bool atkOn = false;
    bool fireImpactOn = false;

    void Init(engine::Vector3 direction, float power, engine::Vector2 range, float speed, float angle) override;
    void ActiveEffect() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void HitEnemy(engine::Collider2D* other, EnemyCollideSensor& sensor);
    void HitSlime(SmallSlimeBoss& slime);
};
