#include "enemies/EnemyCollideSensor.h"

#include "enemies/EnemyObject.h"

void EnemyCollideSensor::PlayerAttacked(float damage, AttackEffectObject::AttackType attackType, int damageType,
                                        int hitCount, bool /*onlyDamage*/, bool magic, int debuffUid,
                                        engine::Vector2 knockback) {
    if (!enemyObject) return;
    enemyObject->knockBackSpeed = 12;
    enemyObject->PlayerAttacked(damage, attackType, damageType, hitCount, magic, knockback, debuffUid);
}

bool EnemyCollideSensor::CheckGround() const { return enemyObject && enemyObject->isGround; }
