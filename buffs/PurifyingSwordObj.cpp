/*
 * Resolves the sword's contact with an enemy as either an outright kill or a normal hit, with an
 * extra hit for a purified boss. Subclasses supply the size of that extra hit and the light.
 */
#include "buffs/PurifyingSwordObj.h"

#include "buffs/BuffHits.h"
#include "character/AttackEffectObject.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyData.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/Collider2D.h"

void PurifyingSwordObj::OnTriggerEnter2D(engine::Collider2D* other) {
    EnemyCollideSensor* sensor = buffhits::EnemySensorOf(other);
    CharacterObject* character = buffhits::Character();
    if (sensor == nullptr || character == nullptr) return;
    buffhits::PlaySound(kHitSound);
    const bool critical = character->CheckCritical();
    bool kill = false;
    int extra = 0;
    // The roll is made only while purification is on.
    if (purification && engine::Random::Global().Range(0, 100) < chance) {
        if (sensor->enemyObject->GetEnemyType() == EnemyData::EnemyType::BOSS) {
            extra = BossExtra(*character);
        } else {
            kill = true;
        }
        ShowPurification(other->transform().position() + engine::Vector3{0, 2, 0});
    }
    if (kill) {
        sensor->enemyObject->ForcedDead();
        // Leaves before any damage, so a killed enemy takes no hit and the critical result goes
        // unused.
        return;
    }
    const float multiplier = critical ? character->GetCritialDatameEfficient() : 1;
    sensor->PlayerAttacked(static_cast<float>(atk) * multiplier, AttackEffectObject::AttackType::ADDITIONAL, critical ? 1 : 0, 1, true,
                           true, -1, {0, 0});
    if (extra > 0) {
        // The critical multiplier is not applied here: attack 40 at 1.5 strikes for 60, then the
        // extra follows as its own hit.
        sensor->PlayerAttacked(static_cast<float>(extra), AttackEffectObject::AttackType::ADDITIONAL, 0, 1, true, true, -1, {0, 0});
    }
}
