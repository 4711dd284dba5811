/*
 * Flies a sword bullet, damages the enemy it meets and decides how the bullet goes back to its
 * owner. Init starts a flight, Update moves it until its range is spent, and the trigger deals the
 * hit and may split the bullet in two. A split bullet reports to its parentBullet instead of a
 * weapon. A bullet that has split switches off at once but returns to its weapon only when both of
 * its split bullets are off.
 */
#include "buffs/AddRangeAtkObj.h"

#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "character/WeaponObj.h"
#include "enemies/EnemyCollideSensor.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Collider2D.h"

#include <algorithm>

namespace {

constexpr int kDamageTypeNone = 0;
constexpr int kDamageTypeCritical = 1;
constexpr float kSplitScale = 0.7f;
constexpr float kSplitSpeed = 10;

bool IsEnemyTag(const engine::GameObject& object) { return object.tag == "Enemy" || object.tag == "Boss"; }

}  // namespace

void AddRangeAtkObj::Init(engine::Vector3 direction_, float power_, engine::Vector2 range_, float speed_, float) {
    // The flight is measured from here, so the bullet must be in its place before Init is called.
    startPosition = transform().position();
    direction = direction_;
    power = power_;
    range = range_;
    speed = speed_;
    // Clears what an earlier flight left. SetDivision and SetDebuff therefore have to come after
    // Init, or their settings are lost.
    pierce = false;
    division = false;
    hitEnemyList.clear();
    debuffUid = 0;
    debuffChance = 0;
}

void AddRangeAtkObj::AnimationOn() {
    if (swordWindAnimator) swordWindAnimator->Play("12_swordwind", -1, 0);
    for (engine::Animator* sprite : {swordWindSpriteAnimator1, swordWindSpriteAnimator2}) {
        if (sprite) sprite->Play("12_swordwind_sprite", -1, 0);
    }
}

void AddRangeAtkObj::Update() {
    transform().Translate(direction * (speed * engine::Time::deltaTime()));
    // Range counts along x to the right only: from x 2 with range 8 the flight ends at x 10. A
    // slanted split bullet travels a longer path to the same end.
    if (transform().position().x < startPosition.x + range.x) return;
    // A split bullet at the end of its flight ends as on a hit, so that its bullet goes back once
    // both have ended; a bullet that flew its range has not split, so it goes back at once.
    if (parentBullet != nullptr) {
        parentBullet->ReturnDivisionBullet(gameObject());
    } else if (weaponObj != nullptr) {
        weaponObj->ReturnBullet(this);
    } else {
        gameObject()->SetActive(false);
    }
}

void AddRangeAtkObj::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !IsEnemyTag(*other->gameObject())) return;
    // Split bullets appear right at the enemy just hit; without this they could strike it at once
    // and end there.
    if (ignoreTarget && ignoreTarget == other->gameObject()) return;
    EnemyCollideSensor* sensor = other->gameObject()->GetComponent<EnemyCollideSensor>();
    // A split bullet has no weapon of its own and reaches the character through its parent's.
    WeaponObj* scheme = weaponObj ? weaponObj : (parentBullet ? parentBullet->weaponObj : nullptr);
    CharacterObject* character = scheme ? scheme->characterObject : nullptr;

    // The list keeps one sensor from being damaged twice in the same flight.
    if (sensor && std::find(hitEnemyList.begin(), hitEnemyList.end(), sensor) == hitEnemyList.end()) {
        int debuff = -1;
        if (debuffUid != 0) {
            const int roll = engine::Random::Global().Range(0, 100);
            const int elementChance = character ? character->buffElementChance : 0;
            // The element bonus is a percentage of the debuff's own chance: 30 with a bonus of 50
            // gives 30 + 30 * 50 / 100 = 45, and a roll of 45 still passes.
            if (debuffChance + debuffChance * elementChance / 100 >= roll) debuff = debuffUid;
        }
        hitEnemyList.push_back(sensor);
        if (hitEffect) {
            if (character && character->runHooks) {
                // Under the stage root the effect outlives the bullet, which is switched off below
                // and would hide a child along with it.
                if (engine::GameObject* root = character->runHooks->StageRoot())
                    hitEffect->transform().SetParent(&root->transform(), true);
            }
            // The effect takes the enemy's x but the bullet's height.
            hitEffect->transform().SetPosition({other->transform().position().x, transform().position().y, 0});
            hitEffect->SetActive(true);
            if (auto* particles = hitEffect->GetComponent<engine::ParticleSystem>()) particles->Play();
        }
        const bool critical = character && character->CheckCritical();
        const float damage = critical ? power * character->GetCritialDatameEfficient() : power;
        sensor->PlayerAttacked(damage, AttackEffectObject::AttackType::NONE, critical ? kDamageTypeCritical : kDamageTypeNone,
                               1, true, false, debuff, {0, 0});
    }

    if (division) Split(other->gameObject());

    if (weaponObj && !parentBullet) {
        weaponObj->HitBullet(other->gameObject());
        // A bullet that split is only switched off here. Its split bullets still reach the weapon
        // through it, so ReturnBullet waits for ReturnDivisionBullet.
        if (division) gameObject()->SetActive(false);
        else weaponObj->ReturnBullet(this);
    } else if (parentBullet) {
        parentBullet->ReturnDivisionBullet(gameObject());
    }
}

void AddRangeAtkObj::Split(engine::GameObject* enemy) {
    // The split bullets get the unspent range plus 3: a bullet from x 0 with range 10 that hits at
    // x 4 leaves 6, so each gets 9.
    const float remaining = std::max(0.0f, startPosition.x + range.x - transform().position().x);
    const engine::Vector3 offsets[] = {{0.15f, 0.1f, 0}, {0.15f, 0, 0}};
    const engine::Vector3 directions[] = {{0.87f, 0.5f, 0}, {1, 0, 0}};
    // The offsets and directions share this index, so both arrays must be as long as
    // divisionBullet.
    for (size_t i = 0; i < divisionBullet.size(); ++i) {
        AddRangeAtkObj* split = divisionBullet[i];
        if (!split) continue;
        split->transform().SetParent(transform().parent(), false);
        split->transform().SetLocalScale({kSplitScale, kSplitScale, kSplitScale});
        split->transform().SetLocalPosition(transform().localPosition() + offsets[i]);
        split->parentAtkObj = this;
        split->gameObject()->SetActive(true);
        // Comes after the placing, as Init records the start position. It also clears division, so
        // a split bullet does not split again.
        split->Init(directions[i], power, {remaining + 3, 0}, kSplitSpeed, 0);
        split->SetIgnoreTarget(enemy);
        split->AnimationOn();
    }
}

void AddRangeAtkObj::ReturnDivisionBullet(engine::GameObject* subBullet) {
    if (subBullet) subBullet->SetActive(false);
    for (AddRangeAtkObj* split : divisionBullet) {
        // While either split bullet is still flying, the parent stays out of the weapon's hands.
        if (split && split->gameObject()->activeSelf()) return;
    }
    if (weaponObj) weaponObj->ReturnBullet(this);
}
