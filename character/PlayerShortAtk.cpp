/*
 * Runs a melee hit box from placement to switch-off and turns the colliders that enter it into
 * damage. Init sizes and places the box and clears the per-swing state, then ActiveEffect starts
 * the clock that Update checks. Init has to come first because it clears atkOn, without which
 * Update doesn't end the swing. Contacts are sorted into enemies, slime parts, blocks and enemy
 * shots, and HitEnemy deals the damage together with the buffs and skills it sets off.
 */
#include "character/PlayerShortAtk.h"

#include "bosses/SmallSlimeBoss.h"
#include "character/CharacterObject.h"
#include "character/PlayerHit.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyLongAtk.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>

namespace {
constexpr int kAttackExplosion = 72;
constexpr int kFireImpact = 53;
constexpr int kPurifyAttack = 127;
constexpr int kHitBullet = 77;
constexpr float kKnockbackFactor = 1.1f;
}  // namespace

void PlayerShortAtk::Init(engine::Vector3 direction_, float power_, engine::Vector2 range_, float speed_, float angle_) {
    AttackEffectObject::Init(direction_, power_, range_, speed_, angle_);
    auto* box = GetComponent<engine::BoxCollider2D>();
    if (box) box->SetSize(range);
    // With an unscaled, centred box the left edge lies 0.2 behind the parent's origin: range.x 2
    // gives a centre of 0.8, reaching from -0.2 to 1.8.
    if (initPosition) transform().SetLocalPosition({range.x * 0.5f - 0.2f, 1, 0});
    // Read after the move above, as it depends on the final world position: centre 5 and width 2
    // give 4.
    leftX = transform().position().x - (box ? box->size().x : range.x) / 2;
    hitEnemyList.clear();
    playerhit::MoveUnderParent(hitEffect, *this);
    playerhit::MoveUnderParent(hitEffect2, *this);
    playerhit::MoveUnderParent(slashEffect, *this);
    playerhit::MoveUnderParent(slashObj, *this);
    atkOn = false;
    fireImpactOn = false;
}

void PlayerShortAtk::ActiveEffect() {
    startTime = engine::Time::fixedTime();
    atkOn = true;
}

void PlayerShortAtk::Update() {
    if (atkOn && engine::Time::fixedTime() - startTime > speed) {
        atkOn = false;
        gameObject()->SetActive(false);
    }
}

void PlayerShortAtk::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    engine::GameObject* object = other->gameObject();
    if (playerhit::IsEnemyTag(*object)) {
        EnemyCollideSensor* sensor = playerhit::SensorOf(other);
        if (sensor && std::find(hitEnemyList.begin(), hitEnemyList.end(), sensor) != hitEnemyList.end()) return;
        // Slimes are looked up before the sensor is used, so a slime part that has a sensor still
        // takes the slime path.
        if (SmallSlimeBoss* slime = playerhit::SlimePartOf(other)) {
            HitSlime(*slime);
        } else if (sensor) {
            HitEnemy(other, *sensor);
        }
        return;
    }
    if (playerhit::HitBlock(other, power)) return;
    if (object->tag == "EnemyParts") {
        if (SmallSlimeBoss* slime = playerhit::SlimePartOf(other)) HitSlime(*slime);
        return;
    }
    // An enemy shot takes no damage here; it is handed to the kHitBullet buff.
    if (characterObject && object->GetComponent<EnemyLongAtk>()) characterObject->ActiveEquipmentBuff(kHitBullet, object);
}

void PlayerShortAtk::HitSlime(SmallSlimeBoss& slime) {
    const bool isCritical = characterObject && characterObject->CheckCritical();
    slime.Attacked(power, attackType, isCritical ? playerhit::kDamageTypeCritical : playerhit::kDamageTypeNone, 1, false,
                   {0, 0}, -1);
}

void PlayerShortAtk::HitEnemy(engine::Collider2D* other, EnemyCollideSensor& sensor) {
    if (std::find(hitEnemyList.begin(), hitEnemyList.end(), &sensor) != hitEnemyList.end()) return;
    if (!hitEffectOn && characterObject && characterObject->attackEffectOn) {
        hitEffectOn = true;
        playerhit::PlayHitEffects(*this, other, characterObject, 0.1f, 0.1f);
    }
    hitEnemyList.push_back(&sensor);

    const bool isCritical = characterObject && characterObject->CheckCritical();
    if (isCritical) {
        playerhit::PlaySound(characterObject, playerhit::kSoundCritical);
        characterObject->ActiveEquipmentBuff(kAttackExplosion, other->gameObject());
    }
    // Reset by Init, so this buff fires for the first enemy of a swing and not for the rest.
    if (!fireImpactOn) {
        fireImpactOn = true;
        if (characterObject) characterObject->ActiveEquipmentBuff(kFireImpact);
    }
    if (characterObject && characterObject->checkPassiveAttack) characterObject->PassiveSkillOn(sensor.enemyObject);

    // With speedKnockback 0.5 the factor is 1.65; at 0 it is 1.1.
    const engine::Vector2 k = playerhit::Knockback(*this, sensor, (speedKnockback + 1) * kKnockbackFactor);
    // characterObject needs no null test here: isCritical is true only when it is set.
    const float factor = isCritical ? characterObject->GetCritialDatameEfficient() : 1.0f;
    const int damageType = isCritical ? playerhit::kDamageTypeCritical : playerhit::kDamageTypeNone;
    // A result of zero or more replaces the single hit with two of that power, the critical factor
    // having been passed in; a negative one means one hit of power * factor.
    const float multi = playerhit::Multi1Power(characterObject, power, factor);
    if (multi >= 0) {
        sensor.PlayerAttacked(multi, attackType, damageType, 1, false, false, -1, k);
        // No push on the second blow, or the enemy would be knocked back twice.
        sensor.PlayerAttacked(multi, attackType, damageType, 1, true, false, -1, {0, 0});
    } else {
        sensor.PlayerAttacked(power * factor, attackType, damageType, 1, false, false, -1, k);
    }

    if (characterObject && sensor.enemyObject && sensor.enemyObject->CheckImmune(false))
        characterObject->JumpUpperAtkParticleOn(sensor.transform().position() + engine::Vector3{-0.2f, 0.4f, 0});
    playerhit::TriggerSubSkills(characterObject, attackType);
    playerhit::FireDeath(characterObject, sensor);
    if (characterObject && other->gameObject()->tag != "Boss" && attackType == AttackType::MELEE)
        characterObject->ActiveEquipmentBuff(kPurifyAttack, playerhit::EnemyObjectOf(sensor));
}
