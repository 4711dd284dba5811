/*
 * Moves a shot forward each frame and deals its damage on contact. Init empties the hit list and
 * clears the critical flag, so a critical has to be set after it. Update switches the object off
 * once it has covered range.x, and OnTriggerEnter2D hits a given sensor at most once between two
 * calls of Init.
 */
#include "character/PlayerLongAtk.h"

#include "character/CharacterObject.h"
#include "character/PlayerHit.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/Time.h"

#include <algorithm>

void PlayerLongAtk::Init(engine::Vector3 direction_, float power_, engine::Vector2 range_, float speed_, float angle_) {
    AttackEffectObject::Init(direction_, power_, range_, speed_, angle_);
    hitEnemyList.clear();
    critical = false;
}

void PlayerLongAtk::Update() {
    transform().Translate(direction * (speed * engine::Time::deltaTime()));
    if (transform().position().x >= startPosition.x + range.x) gameObject()->SetActive(false);
}

void PlayerLongAtk::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !playerhit::IsEnemyTag(*other->gameObject())) return;
    EnemyCollideSensor* sensor = playerhit::SensorOf(other);
    if (!sensor) return;
    CharacterObject* shooter = userObj ? userObj->GetComponent<CharacterObject>() : nullptr;
    if (std::find(hitEnemyList.begin(), hitEnemyList.end(), sensor) == hitEnemyList.end()) {
        hitEnemyList.push_back(sensor);
        if (critical) playerhit::PlaySound(shooter, playerhit::kSoundCritical);
        const float userX = userObj ? userObj->transform().position().x : startPosition.x;
        const float distance = other->transform().position().x - userX;
        // The push fades from nearly 2 beside the shooter to 1 at full range: with range.x 10, an
        // enemy 2 away gives 1.8. A zero range skips the division.
        const float factor = range.x != 0 ? 2 - distance / range.x : 1;
        const int damageType = critical ? playerhit::kDamageTypeCritical : playerhit::kDamageTypeNone;
        sensor->PlayerAttacked(power, attackType, damageType, 1, false, false, -1, playerhit::Knockback(*this, *sensor, factor));
        playerhit::FireDeath(shooter, *sensor);
    }
    // Outside the list check, so a sensor already hit also stops a shot that doesn't pierce.
    if (!pierce) gameObject()->SetActive(false);
}
