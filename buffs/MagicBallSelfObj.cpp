/*
 * Turns the pair of balls each physics step and makes a hit of each enemy contact a ball reports.
 * Init sets damage, chance and base speed, SetRotation sets the angle and starts the clip, and
 * BallHit deals the damage. Subclasses supply the clip, debuff, sound and landing action.
 */
#include "buffs/MagicBallSelfObj.h"

#include "buffs/BuffHits.h"
#include "buffs/StageBuffEffectObject.h"
#include "character/AttackEffectObject.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyCollideSensor.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"

void MagicBallSelfObj::Init(int attack, int elementChance) {
    // The speed falls back to the base here, so a raise has to be applied after Init.
    baseRotateSpeed = rotateSpeed = kBaseSpeed;
    atk = attack;
    chance = elementChance;
    rotationOn = true;
}

void MagicBallSelfObj::SetRotation(float z) {
    rotationOn = false;
    transform().SetLocalRotation(z);
    rotationOn = true;
    buffhits::Play(animator, Clip());
}

void MagicBallSelfObj::AddRotateSpeed(int addSpeed) {
    // Worked out from the base, so calls replace each other: 20 gives 100 + 100 * 20 / 100 = 120,
    // and a second 20 still gives 120.
    rotateSpeed = baseRotateSpeed + baseRotateSpeed * static_cast<float>(addSpeed) / 100.0f;
}

void MagicBallSelfObj::AddBallScale(int addScale) {
    const float scale = 1 + static_cast<float>(addScale) / 100.0f;
    for (engine::GameObject* ball : magicBallObjs) {
        if (ball != nullptr) ball->transform().SetLocalScale({scale, scale, 1});
    }
}

void MagicBallSelfObj::FixedUpdate() {
    if (!rotationOn) return;
    transform().SetLocalRotation(transform().localRotation() + rotateSpeed * engine::Time::fixedDeltaTime());
    for (engine::GameObject* ball : magicBallObjs) {
        // The balls inherit the holder's turn; resetting their world rotation keeps them upright.
        if (ball != nullptr) ball->transform().SetRotation(0);
    }
}

void MagicBallSelfObj::BallHit(engine::Collider2D* other) {
    if (other == nullptr || !buffhits::IsEnemyTag(*other->gameObject())) return;
    auto* sensor = other->gameObject()->GetComponent<EnemyCollideSensor>();
    if (sensor == nullptr) return;
    CharacterObject* character = buffhits::Character();
    bool landed = false;
    if (sensor->enemyObject != nullptr && character != nullptr) {
        // The character's element bonus raises the chance before the roll, and only a landing
        // counts as a use of the element.
        landed = StageBuffEffectObject::RollInclusive(StageBuffEffectObject::RaisedChance(chance, character->buffElementChance));
        if (landed) buffhits::UseElement(*character);
    }
    const bool critical = character != nullptr && character->CheckCritical();
    const float damage = static_cast<float>(atk) * (critical ? character->GetCritialDatameEfficient() : 1.0f);
    sensor->PlayerAttacked(damage, AttackEffectObject::AttackType::ADDITIONAL, critical ? 1 : 0, 1, true, true,
                           landed ? DebuffUid() : -1, {0, 0});
    if (const int sound = HitSound()) buffhits::PlaySound(sound);
    if (landed) Landed(*sensor);
    hitEffects.Show(other->transform().position());
}
