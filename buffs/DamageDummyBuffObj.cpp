/*
 * A hit starts one coroutine that drops the decoy, sets the stage to BACKSTEP and puts it back to
 * RUN 0.43 s later. Two flags share the name decoyOn: the one here blocks a second drop while the
 * step runs, the one on PlayerDecoyObj marks the decoy as armed. The explosion flag is also held
 * on both objects, set by Upgrade and cleared by Init. The trigger handler of DamageDummyExplosion
 * is defined here too, and strikes with the attack stored at the latest drop.
 */
#include "buffs/DamageDummyBuffObj.h"

#include "buffs/BuffHits.h"
#include "buffs/DamageDummyExplosion.h"
#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "character/FrontSensor.h"
#include "character/PlayerDecoyObj.h"
#include "enemies/EnemyCollideSensor.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "run/StageRoot.h"

namespace {

StageRoot* Stage(const CharacterObject& character) {
    engine::GameObject* root = character.runHooks != nullptr ? character.runHooks->StageRoot() : nullptr;
    return root != nullptr ? root->GetComponent<StageRoot>() : nullptr;
}

}  // namespace

void DamageDummyExplosion::OnTriggerEnter2D(engine::Collider2D* other) {
    if (EnemyCollideSensor* sensor = buffhits::EnemySensorOf(other))
        sensor->PlayerAttacked(atk, AttackEffectObject::AttackType::NONE, 0, 1, true, true, -1, {0, 0});
}

void DamageDummyBuffObj::Init(const EquipmentBuffData& data, SIDE ownerSide, engine::GameObject* targetObject, int newOverlap) {
    EquipmentBuffEffectObject::Init(data, ownerSide, targetObject, newOverlap);
    // Init clears the explosion on both objects, so an Upgrade only counts if it comes after Init.
    decoyOn = false;
    explosion = false;
    if (playerDecoyObj != nullptr) playerDecoyObj->explosion = false;
    // Once dropped, the decoy stays where it was while the stage scrolls.
    if (effectObj != nullptr) buffhits::MoveUnder(*effectObj, buffhits::StageRootObject());
}

void DamageDummyBuffObj::BuffEffect() {
    CharacterObject* character = Character();
    if (decoyOn || character == nullptr) return;
    if (character->m_Anim != nullptr) character->m_Anim->Play("Idle");
    // The decoy no longer hangs under this object after Init, so each drop has to bring it to the
    // current position first.
    if (effectObj != nullptr) effectObj->transform().SetPosition(transform().position());
    StopCoroutine(decoyCoroutine);
    decoyCoroutine = StartCoroutine(DecoyCoroutine());
}

engine::Routine DamageDummyBuffObj::DecoyCoroutine() {
    CharacterObject* character = Character();
    if (character == nullptr) co_return;
    // Set before the first wait, so that hits during the step back return early in BuffEffect.
    decoyOn = true;
    if (playerDecoyObj != nullptr) {
        if (playerDecoyObj->damageDummyExplosion != nullptr) {
            // The blast's attack is taken anew at each drop, so it follows the character's attack
            // at that moment.
            if (auto* blast = playerDecoyObj->damageDummyExplosion->GetComponent<DamageDummyExplosion>())
                blast->SetAtk(static_cast<float>(character->GetAdditionalAtk(1)));
        }
    }
    if (effectObj != nullptr) effectObj->SetActive(true);
    if (playerDecoyObj != nullptr) {
        playerDecoyObj->gameObject()->SetActive(true);
        // The decoy appears unarmed and is armed kArmAfter later, so the hit that dropped it does
        // not find it armed at once.
        playerDecoyObj->decoyOn = false;
    }
    if (character->frontSensor != nullptr) character->frontSensor->SensorOff();
    // These states, the invincibility and the sensor are undone one by one after the second wait;
    // anything added here needs its counterpart there.
    character->frontIgnore = character->evadeOn = true;
    character->SetInvincibleOn(true);
    if (StageRoot* stage = Stage(*character)) stage->SetMoveMode(StageRoot::MOVETYPE::BACKSTEP);
    if (character->runHooks != nullptr) character->runHooks->CharacterFrontEmpty(true);
    if (dustObj != nullptr) {
        dustObj->gameObject()->SetActive(true);
        dustObj->Play();
    }
    co_await engine::WaitForSeconds(kArmAfter);
    if (playerDecoyObj != nullptr) playerDecoyObj->decoyOn = true;
    // The waits add up: armed at 0.2 s, and the step ends at 0.2 + 0.23 = 0.43 s. The decoy itself
    // stays out after that.
    co_await engine::WaitForSeconds(kStepRest);
    character->frontIgnore = character->evadeOn = false;
    character->SetInvincibleOn(false);
    if (character->frontSensor != nullptr) character->frontSensor->SensorOn();
    if (StageRoot* stage = Stage(*character)) stage->SetMoveMode(StageRoot::MOVETYPE::RUN);
    // The front is checked last, once the sensor is on and the stage is set to RUN again, so the
    // check works on the restored state.
    if (character->frontSensor != nullptr) character->frontSensor->CheckFrontBlocked();
    if (dustObj != nullptr) {
        dustObj->Stop();
        dustObj->gameObject()->SetActive(false);
    }
    decoyOn = false;
    decoyCoroutine = {};
}

void DamageDummyBuffObj::BuffEnd() {
    if (effectObj != nullptr) effectObj->SetActive(false);
    if (playerDecoyObj != nullptr) {
        playerDecoyObj->decoyOn = false;
        playerDecoyObj->gameObject()->SetActive(false);
    }
}

void DamageDummyBuffObj::Upgrade() {
    explosion = true;
    if (playerDecoyObj != nullptr) playerDecoyObj->explosion = true;
}
