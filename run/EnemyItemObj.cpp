/*
 * Carries an enemy's drop from its throw to its reward. SetValue readies it, MoveRight throws it
 * with physics, and after kPickupDelay the routine turns the body off and sets moveOn. FixedUpdate
 * then steers it to the character until it is near or touching, and GetItem grants the reward by
 * kind and returns the drop to the run. moveOn separates the two stages: while it is false the
 * drop neither homes nor can be collected.
 */
#include "run/EnemyItemObj.h"

#include "buffs/BuffData.h"
#include "character/CharacterObject.h"
#include "client/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "run/GameManager.h"

#include <algorithm>
#include <cmath>

namespace {
// A drop this close to its target point is collected without a touch test.
constexpr float kReach = 0.3f;
constexpr float kFallGravity = 3;
constexpr int kGoldAttack = static_cast<int>(BuffData::EFFECT::GOLDATTACK);

void PlaySound(int index) {
    if (SoundManager::instance) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, index);
}

CharacterObject* Character() { return GameManager::instance != nullptr ? GameManager::instance->playerObj : nullptr; }

// The equipment slot a scroll kind counts for.
int ScrollSlot(EnemyItemObj::EnemyItemType type) {
    using T = EnemyItemObj::EnemyItemType;
    // Kinds that belong to no slot give 0; GetItem asks only for the six listed here.
    switch (type) {
        case T::WEAPONSCROLL: return 1;
        case T::ARMORSCROLL: return 2;
        case T::GLOVESCROLL: return 3;
        case T::BOOTSSCROLL: return 4;
        case T::RINGSCROLL: return 5;
        case T::NECKLACESCROLL: return 6;
        default: return 0;
    }
}
}  // namespace

void EnemyItemObj::Awake() {
    if (iconSprite != nullptr) iconSprite->sortingOrder = 290;
    if (effectAnimator == nullptr) return;
    switch (enemyItemType) {
        case EnemyItemType::HP: effectAnimator->Play("item_heart"); break;
        case EnemyItemType::SP:
        case EnemyItemType::EXP: effectAnimator->Play("item_mana"); break;
        case EnemyItemType::GOLD: effectAnimator->Play("item_gold"); break;
        // Scrolls and the remaining kinds start no animation here.
        default: break;
    }
}

void EnemyItemObj::SetValue(int amount) {
    // The last flight left gravity at 0 and moveOn false or true, so both are set anew before the
    // next throw.
    if (rigidbody2D != nullptr) rigidbody2D->SetGravityScale(kFallGravity);
    moveOn = false;
    value = amount;
}

void EnemyItemObj::MoveRight(float force) { MoveRight(force, 10); }

void EnemyItemObj::MoveRight(float forceX, float forceY) {
    if (rigidbody2D != nullptr) {
        rigidbody2D->SetEnabled(true);  // rested out of the world through the last flight
        rigidbody2D->AddForce({forceX, forceY}, engine::Rigidbody2D::ForceMode::Impulse);
    }
    // A routine needs an active object. The impulse above has been applied by now, but the homing
    // flight will not begin from this call.
    if (!gameObject()->activeInHierarchy()) return;
    // A second throw restarts the delay, so an older routine cannot cut the new throw short.
    StopCoroutine(moveDelayRoutine);
    moveDelayRoutine = StartCoroutine(moveDelay());
}

engine::Routine EnemyItemObj::moveDelay() {
    co_await engine::WaitForSeconds(kPickupDelay);
    if (rigidbody2D != nullptr) {
        rigidbody2D->SetGravityScale(0);
        rigidbody2D->SetVelocity({0, 0});
        // It flies by its transform: a body there would only be put in place at every step.
        rigidbody2D->SetEnabled(false);
    }
    moveOn = true;
    // From here on it flies in the character's space, no longer carried by the map.
    if (CharacterObject* character = Character(); character != nullptr && character->transform().parent() != nullptr) {
        // The true keeps the world position, so the drop does not jump when it changes parent.
        transform().SetParent(character->transform().parent(), true);
    }
}

// Where the step would have found the drop's trigger touching the character: both where their
// transforms stand before the step, the drop at its new place.
bool EnemyItemObj::TouchesCharacter(CharacterObject& character) const {
    // Without a circle the drop can still be collected, through the kReach distance in
    // FixedUpdate.
    if (pickupCircle == nullptr) return false;
    const engine::Vector2 offset = pickupCircle->offset();
    const engine::Vector3 center = transform().TransformPoint({offset.x, offset.y, 0});
    const engine::Vector3 scale = transform().lossyScale();
    // The larger axis counts, without its sign, so a mirrored drop keeps a positive radius: radius
    // 0.5 at scale (-2, 1) gives 1.
    const float radius = pickupCircle->radius() * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return character.PickupAreaMeets({center.x, center.y}, radius, gameObject()->layer);
}

void EnemyItemObj::FixedUpdate() {
    if (!moveOn) return;
    CharacterObject* character = Character();
    if (character == nullptr) return;
    const engine::Vector3 at = character->transform().position();
    // Aims one unit above the character's position rather than at the position itself.
    const engine::Vector3 to{at.x, at.y + 1, at.z};
    const engine::Vector3 from = transform().position();
    const engine::Vector3 delta{to.x - from.x, to.y - from.y, to.z - from.z};
    const float d = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    // Returning here also keeps d well away from 0 for the division below.
    if (d < kReach) {
        GetItem();
        return;
    }
    // The share of the remaining way covered in this step. If a step covers 0.2 units and 2
    // remain, it is 0.1; the cap at 1 stops the drop at the target instead of letting it fly past.
    const float step = std::min(1.0f, kFlySpeed * engine::Time::fixedDeltaTime() / d);
    transform().SetPosition({from.x + delta.x * step, from.y + delta.y * step, from.z + delta.z * step});
    if (TouchesCharacter(*character)) GetItem();
}

void EnemyItemObj::GetItem() {
    // Cleared before anything is granted, so a second call in the same flight pays nothing.
    if (!moveOn) return;
    moveOn = false;
    GameManager* run = GameManager::instance;
    CharacterObject* character = Character();
    // Shown before the drop is returned below, while its position is still that of the pickup.
    if (character != nullptr) character->GetItemEffectOn(transform().position());
    if (run == nullptr) return;
    switch (enemyItemType) {
        case EnemyItemType::HP:
            PlaySound(85);
            if (character != nullptr) character->GetHPPotion(value);
            run->EnemyPotionObjOff(this);
            break;
        case EnemyItemType::SP:
            // No pool holds SP drops: the points are granted and the drop stays as it is.
            if (character != nullptr) character->GetSPPotion(value);
            break;
        case EnemyItemType::GOLD:
            PlaySound(84);
            // A boss's coin plays its sound and goes back to the pool, but adds no gold and
            // triggers no equipment buff here.
            if (!bossDrop) {
                // A coin is worth the run's goldPerCoin; the drop's own value is not read for
                // gold.
                run->AddGold(run->goldPerCoin);
                if (character != nullptr) character->ActiveEquipmentBuff(kGoldAttack);
            }
            run->EnemyGoldObjOff(this);
            break;
        case EnemyItemType::SCROLL:
            PlaySound(87);
            run->AddScrollNum(value);
            run->EnemyScrollObjOff(this);
            break;
        case EnemyItemType::WEAPONSCROLL:
        case EnemyItemType::ARMORSCROLL:
        case EnemyItemType::GLOVESCROLL:
        case EnemyItemType::BOOTSSCROLL:
        case EnemyItemType::RINGSCROLL:
        case EnemyItemType::NECKLACESCROLL:
            PlaySound(87);
            // A GLOVESCROLL drop with value 2 calls AddScroll(3, 2). These kinds go back by the
            // same call as the plain SCROLL.
            run->AddScroll(ScrollSlot(enemyItemType), value);
            run->EnemyScrollObjOff(this);
            break;
        case EnemyItemType::EXP:
            PlaySound(86);
            if (character != nullptr) character->GetExp(value);
            run->EnemyExpObjOff(this);
            break;
        case EnemyItemType::WINDFIELD:
            PlaySound(173);
            run->AddWindFieldItem(value);
            // Wind field drops go back by the same call as gold, so that call must accept both
            // kinds.
            run->EnemyGoldObjOff(this);
            break;
        case EnemyItemType::NONE: break;
    }
}
