/*
 * Runs a box that pushes enemies and bosses away. Init sizes and places it, ActiveEffect sets how
 * long it stays on, and each sensor touched meanwhile receives the hit along with the box's
 * knock-back, its sideways part raised by a tenth.
 */
#include "character/PlayerKnockbackAttack.h"

#include "character/CharacterObject.h"
#include "character/PlayerHit.h"
#include "enemies/EnemyObject.h"
#include "enemies/EnemyCollideSensor.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/BoxCollider2D.h"

namespace {
constexpr float kKnockbackFactor = 1.1f;
}

void PlayerKnockbackAttack::Init(engine::Vector3 direction_, float power_, engine::Vector2 range_, float speed_,
                                 float angle_) {
    AttackEffectObject::Init(direction_, power_, range_, speed_, angle_);
    auto* box = GetComponent<engine::BoxCollider2D>();
    if (box) box->SetSize(range);
    // Half the width less 0.2 keeps the left edge 0.2 behind the parent's origin at any width,
    // given an unscaled, centred collider: range.x 3 puts the centre at 1.3, reaching from -0.2 to
    // 2.8.
    if (initPosition) transform().SetLocalPosition({range.x * 0.5f - 0.2f, 1, 0});
    // Worked out after the sizing and the move, since it reads both: a box 3 wide at world x 11.3
    // gives 9.8.
    leftX = transform().position().x - (box ? box->size().x : range.x) / 2;
}

void PlayerKnockbackAttack::ActiveEffect() {
    // A switch-off still pending from an earlier activation would cut this one short. The box's
    // speed serves here as its time on, in seconds.
    StopCoroutine(offRoutine);
    offRoutine = StartCoroutine(OffAfter(speed));
}

engine::Routine PlayerKnockbackAttack::OffAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    gameObject()->SetActive(false);
}

void PlayerKnockbackAttack::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !playerhit::IsEnemyTag(*other->gameObject())) return;
    EnemyCollideSensor* sensor = playerhit::SensorOf(other);
    if (!sensor) return;
    sensor->PlayerAttacked(power, attackType, playerhit::kDamageTypeNone, 1, false, false, -1,
                           playerhit::Knockback(*this, *sensor, kKnockbackFactor));
    if (characterObject && sensor->enemyObject && sensor->enemyObject->CheckImmune(false))
        characterObject->JumpUpperAtkParticleOn(sensor->transform().position() + engine::Vector3{-0.2f, 0.4f, 0});
}
