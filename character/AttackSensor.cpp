/*
 * Sizes a trigger box in front of the character and reports the enemies that enter or leave it,
 * through the character's Add and Remove methods that attackType selects. SetRange sets the length
 * and drops the extra reaches, so SetUpRange and SetDownRange come after it, and RefreshRange then
 * applies them to the box. The character and the box are looked up on first use and kept.
 */
#include "character/AttackSensor.h"

#include "character/CharacterObject.h"
#include "character/EnemyBody.h"
#include "engine/physics/Collider2D.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"

namespace {

constexpr float kBaseHeight = 2.4f;

}  // namespace

CharacterObject* AttackSensor::Character() {
    if (!characterObject) characterObject = GetComponentInParent<CharacterObject>();
    return characterObject;
}

engine::BoxCollider2D* AttackSensor::Box() {
    if (!boxCollider2D) boxCollider2D = GetComponent<engine::BoxCollider2D>();
    return boxCollider2D;
}

void AttackSensor::SetRange(float value) {
    range = value;
    upRange = downRange = 0;
    // A range of 3 puts the centre at x 1; the near edge stays at -0.5 whatever the range.
    transform().SetLocalPosition({range * 0.5f - 0.5f, 1, 0});
    if (engine::BoxCollider2D* box = Box()) box->SetSize({range, kBaseHeight});
    if (spriteObj) spriteObj->transform().SetLocalScale({range, 2, 1});
}

void AttackSensor::RefreshRange() {
    if (engine::BoxCollider2D* box = Box()) box->SetSize({range, upRange + kBaseHeight + downRange});
    // With upRange 2 alone the box is 4.4 high and its centre moves from 1 to 2, so the lower edge
    // stays at -0.2.
    float y = 1;
    if (upRange > 0 && downRange <= 0) y = 1 + upRange * 0.5f;
    else if (downRange > 0 && upRange <= 0) y = 1 - downRange * 0.5f;
    transform().SetLocalPosition({range * 0.5f - 0.5f, y, 0});
}

void AttackSensor::OnTriggerEnter2D(engine::Collider2D* other) {
    EnemyObject* enemy = EnemyOfBody(other);
    CharacterObject* character = Character();
    if (!enemy || !character) return;
    // A dead enemy is added only if deadHit is set. Leaving has no such test, so one that died
    // inside is still removed.
    if (enemy->dead && !enemy->deadHit) return;
    switch (attackType) {
        case AttackType::NONE: character->AddInrangeEnemy(enemy); break;
        case AttackType::MELEE: character->AddMeleeInrangeEnemy(enemy); break;
        case AttackType::RANGE: character->AddRangedInrangeEnemy(enemy); break;
    }
}

void AttackSensor::OnTriggerExit2D(engine::Collider2D* other) {
    EnemyObject* enemy = EnemyOfBody(other);
    CharacterObject* character = Character();
    if (!enemy || !character) return;
    switch (attackType) {
        case AttackType::NONE: character->RemoveInrangeEnemy(enemy); break;
        case AttackType::MELEE: character->RemoveMeleeInrangeEnemy(enemy); break;
        case AttackType::RANGE: character->RemoveRangedInrangeEnemy(enemy); break;
    }
}
