/*
 * Throws a pooled bomb from the character's side and takes it back when it retires. EffectOn sets
 * randomRoot, which Retire needs to return the bomb to the idle list.
 */
#include "buffs/RandomEffectBombObj.h"

#include "buffs/BuffHits.h"
#include "buffs/IdlePool.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

void RandomEffectBomb::Init(int attack, float fuse) {
    JumpAttackSubObj::Init(attack, fuse);
    // Follows the base Init, so that the freed rotation is what remains.
    if (body != nullptr) body->SetConstraints(engine::Rigidbody2D::Constraints::None);
}

void RandomEffectBomb::Retire() {
    if (randomRoot != nullptr) randomRoot->DisableJumpAttackSubObj(this);
}

void RandomEffectBombObj::EffectOn() {
    const CharacterObject* character = buffhits::Character();
    if (character == nullptr) return;
    // The attack is worked out at the throw, so later changes to the character do not alter this
    // bomb.
    const int attack = buffhits::ThrowingAttack(*character, kPower);
    RandomEffectBomb* bomb = TakeIdle(unusedRandomEffectBombObj, effectObj, gameObject());
    if (bomb == nullptr) return;
    bomb->randomRoot = this;
    bomb->transform().SetParent(&transform(), false);
    bomb->transform().SetLocalPosition({0.5f, 1, 0});
    bomb->gameObject()->SetActive(true);
    bomb->Init(attack, kFuse);
    buffhits::PlaySound(RandomEffectBomb::kThrowSound);
    bomb->Shot();
    if (bomb->body != nullptr) {
        // Stops a reused bomb first, or its old speed would add to the impulse.
        bomb->body->SetVelocity({0, 0});
        bomb->body->AddForce(kThrow, engine::Rigidbody2D::ForceMode::Impulse);
    }
}

void RandomEffectBombObj::DisableJumpAttackSubObj(RandomEffectBomb* bomb) { ReturnIdle(unusedRandomEffectBombObj, bomb); }
