/*
 * Holds the steps hit boxes take once they touch a collider: tell what it is, work out the push
 * and extra power, show the effects, and set off buffs and sub skills. The functions keep no state
 * between calls and work on the box, character and sensor they are given. SensorOf may give null,
 * so its result must be checked before it is passed on by reference.
 */
#include "character/PlayerHit.h"

#include "bosses/SmallSlimeBoss.h"
#include "buffs/BuffData.h"
#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "character/SubSkillObject.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/Decimal.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "run/BlockObject.h"

#include <algorithm>

namespace playerhit {

namespace {
constexpr int kMulti1 = static_cast<int>(BuffData::EFFECT::MULTI1);
constexpr int kDeath = static_cast<int>(BuffData::EFFECT::DEATH);

void PlayAt(engine::GameObject* effect, engine::Vector3 position) {
    if (!effect) return;
    // Placed before it is switched on, so an inactive effect does not come up at its last place.
    effect->transform().SetPosition(position);
    effect->SetActive(true);
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
}
}  // namespace

bool IsEnemyTag(const engine::GameObject& object) { return object.tag == "Enemy" || object.tag == "Boss"; }

EnemyCollideSensor* SensorOf(engine::Collider2D* collider) {
    return collider ? collider->gameObject()->GetComponent<EnemyCollideSensor>() : nullptr;
}

// The enemy's ground check picks which push of the box applies. The upward part stays as it is:
// (4, 2) with xFactor 1.1 becomes (4.4, 2).
engine::Vector2 Knockback(const AttackEffectObject& box, const EnemyCollideSensor& sensor, float xFactor) {
    engine::Vector2 k = sensor.CheckGround() ? box.knockback : box.airKnockback;
    k.x *= xFactor;
    return k;
}

// The collider must not be null, as its position is read unchecked; the character and each effect
// of the box may be missing and are then skipped.
void PlayHitEffects(AttackEffectObject& box, engine::Collider2D* collider, CharacterObject* character,
                    float shakeTime, float shakeStrength) {
    if (character && character->runHooks) character->runHooks->CameraShakeStart(shakeTime, shakeStrength);
    const engine::Vector3 at = collider->transform().position();
    PlayAt(box.hitEffect, at);
    PlayAt(box.hitEffect2, at);
    if (box.slashObj) {
        box.slashObj->transform().SetPosition(at);
        box.slashObj->transform().SetRotation(engine::Random::Global().Range(30.0f, 120.0f));
        box.slashObj->SetActive(true);
    }
    if (box.slashAnimator) {
        box.slashAnimator->gameObject()->SetActive(true);
        // Time 0 starts the state from its beginning even if it is still playing from the hit
        // before.
        box.slashAnimator->Play("FX_Comm_Hit_02", -1, 0);
    }
}

SmallSlimeBoss* SlimePartOf(engine::Collider2D* collider) {
    if (!collider) return nullptr;
    engine::GameObject* object = collider->gameObject();
    // A sensor settles the answer even when its link is null; the parents are searched only for a
    // collider without one.
    if (auto* sensor = object->GetComponent<EnemyCollideSensor>()) return sensor->smallSlimeBoss;
    return object->GetComponentInParent<SmallSlimeBoss>();
}

bool HitBlock(engine::Collider2D* collider, float power) {
    if (!collider || collider->gameObject()->tag != "Block") return false;
    // A collider tagged Block is reported as handled even with no BlockObject above it, so the
    // caller goes no further with it.
    if (auto* block = collider->gameObject()->GetComponentInParent<BlockObject>()) block->Attacked(power);
    return true;
}

float Multi1Power(const CharacterObject* character, float power, float criticalFactor) {
    // The -1 tells a missing buff apart from a power of 0, which a held buff gives when its data
    // row is missing.
    if (!character || !character->buffObjDic.count(kMulti1)) return -1;
    auto row = character->characterBuffDic.find(kMulti1);
    const int p = row != character->characterBuffDic.end() && row->second ? row->second->power : 0;
    // The row's power is a percentage of the hit: power 200 with p 30 and criticalFactor 1.5 gives
    // 200 * 30 / 100 * 1.5 = 90. The steps run in Decimal and only the result returns to float.
    return (engine::Decimal::FromFloat(power) * engine::Decimal(p) / engine::Decimal(100) *
            engine::Decimal::FromFloat(criticalFactor))
        .ToFloat();
}

void PlaySound(const CharacterObject* character, int index) {
    if (character && character->runHooks) character->runHooks->PlaySoundEffect(index);
}

void MoveUnderParent(engine::GameObject* effect, const AttackEffectObject& box) {
    // Under the box's parent the effect no longer moves with the box or goes inactive with it; the
    // true keeps its world position through the change.
    if (effect) effect->transform().SetParent(box.transform().parent(), true);
}

engine::GameObject* EnemyObjectOf(const EnemyCollideSensor& sensor) {
    return sensor.enemyObject ? sensor.enemyObject->gameObject() : nullptr;
}

void TriggerSubSkills(CharacterObject* character, AttackEffectObject::AttackType attackType) {
    using TRIGGER = CharacterSubSkillData::TRIGGER;
    if (!character) return;
    // Either slot may be empty. Attack types other than the two tested below trigger nothing.
    for (SubSkillObject* sub : {character->subSkillObject1, character->subSkillObject2}) {
        if (!sub) continue;
        if (attackType == AttackEffectObject::AttackType::JUMPMELEE) sub->CheckTrigger(TRIGGER::JUMPATTACK);
        else if (attackType == AttackEffectObject::AttackType::MELEE) sub->CheckTrigger(TRIGGER::NORMALATTACK);
    }
}

void FireDeath(CharacterObject* character, const EnemyCollideSensor& sensor) {
    // Without a linked enemy nothing fires, so ActiveBuff gets no null target from here.
    if (!character || !sensor.enemyObject || !character->buffObjDic.count(kDeath)) return;
    character->ActiveBuff(kDeath, EnemyObjectOf(sensor));
}

size_t SlashSlots(const std::vector<engine::GameObject*>& slash, const std::vector<engine::Animator*>& animator,
                  const std::vector<engine::ParticleSystem*>& spark) {
    // The shortest array sets the limit, so an index below it is valid in all three: sizes 3, 2
    // and 4 leave slots 0 and 1.
    return std::min({slash.size(), animator.size(), spark.size()});
}

// The slot is not checked here and must be below the count from SlashSlots. An entry in a slot may
// be null, which skips just that part.
void PlaySlashSlot(const std::vector<engine::GameObject*>& slash, const std::vector<engine::Animator*>& animator,
                   const std::vector<engine::ParticleSystem*>& spark, size_t slot, engine::Vector3 origin) {
    engine::Random& random = engine::Random::Global();
    const float a = random.Range(1.0f, 3.0f);
    const float b = random.Range(0.0f, 2.0f);
    const float angle = random.Range(30.0f, 120.0f);
    // Spark and slash share this point, 1 to 3 units right of the origin and 0 to 2 above it; from
    // (5, 0) it falls between x 6 and 8.
    const engine::Vector3 at = origin + engine::Vector3{a, b, 0};
    if (spark[slot]) spark[slot]->Play(at);
    if (engine::GameObject* picture = slash[slot]) {
        picture->transform().SetPosition(at);
        picture->transform().SetRotation(angle);
        picture->SetActive(true);
    }
    if (engine::Animator* slashAnimator = animator[slot]) {
        slashAnimator->gameObject()->SetActive(true);
        slashAnimator->Play("FX_Comm_Hit_02", -1, 0);
    }
}

}  // namespace playerhit
