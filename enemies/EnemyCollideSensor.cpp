/*
 * Relays what reaches an enemy's body to the object that owns it. Player hits go to the linked
 * enemy, or to the slime boss when no enemy is linked, while debuffs, triggers and collisions go
 * to the enemy alone. Serve sets both the owner and the layers the sensor acts on, so the two
 * change together.
 */
#include "enemies/EnemyCollideSensor.h"

#include "bosses/SmallSlimeBoss.h"
#include "enemies/EnemyObject.h"
#include "engine/physics/Rigidbody2D.h"

void EnemyCollideSensor::Awake() {
    // An enemy linked beforehand is kept. With ignoreEnemyObj set, an EnemyObject among the
    // parents is not taken as the owner.
    if (!ignoreEnemyObj && enemyObject == nullptr) enemyObject = GetComponentInParent<EnemyObject>();
    Serve(enemyObject);
}

void EnemyCollideSensor::Serve(EnemyObject* enemy) {
    enemyObject = enemy;
    // Its enters go to the enemy's check alone.
    ActOnLayers(enemy != nullptr ? enemy->ColliderCheckLayers() : 0);
}

void EnemyCollideSensor::PlayerAttacked(float damage, AttackEffectObject::AttackType attackType, int damageType,
                                        int hitCount, bool /*onlyDamage*/, bool magic, int debuffUid,
                                        engine::Vector2 knockback) {
    // The enemy comes first when both links are set.
    if (enemyObject != nullptr) {
        enemyObject->knockBackSpeed = 12;
        enemyObject->PlayerAttacked(damage, attackType, damageType, hitCount, magic, knockback, debuffUid);
    } else if (smallSlimeBoss != nullptr) {
        smallSlimeBoss->Attacked(damage, attackType, damageType, hitCount, magic, knockback, debuffUid);
    }
}

void EnemyCollideSensor::AddDebuff(int debuffUid) {
    // A uid of -1 means the hit carries no debuff.
    if (enemyObject != nullptr && debuffUid != -1) enemyObject->AddDebuff(debuffUid);
}

bool EnemyCollideSensor::CheckGround() const { return enemyObject != nullptr && enemyObject->isGround; }

bool EnemyCollideSensor::CheckGroundType() const {
    return enemyObject != nullptr && enemyObject->m_rigidbody != nullptr && enemyObject->m_rigidbody->gravityScale() > 0;
}

bool EnemyCollideSensor::GetFreezeOn() const { return enemyObject != nullptr && enemyObject->freezeOn; }

void EnemyCollideSensor::OnTriggerEnter2D(engine::Collider2D* other) {
    if (enemyObject != nullptr) enemyObject->ColliderCheck(other);
}

void EnemyCollideSensor::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (enemyObject != nullptr) enemyObject->CollisionCheck(collision);
}
