/*
 * Breaks the shield on a hit and then starts the timed routines that its raises have switched on.
 * One opens the sensor's area for a moment, where ordinary enemies are purified by chance and
 * bosses are struck; the other brings the shield back. Flashes are taken from purifyObjList and
 * put back there when their animation ends.
 */
#include "buffs/AllBarrierBuffObj.h"

#include "buffs/AllBarrierNearEnemySensor.h"
#include "buffs/AllBarrierPurificationObj.h"
#include "buffs/BuffHits.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyData.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/Collider2D.h"

void AllBarrierNearEnemySensor::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!checkStart || other == nullptr || allBarrierBuffObj == nullptr) return;
    engine::GameObject* object = other->gameObject();
    if (object->tag == "Enemy") {
        const int roll = engine::Random::Global().Range(0, 100);
        // With a purifyChance of 30, rolls below 30 purify and a roll of 30 does not. Bosses are
        // struck without a roll.
        if (roll >= purifyChance) return;
        auto* sensor = object->GetComponent<EnemyCollideSensor>();
        if (sensor != nullptr) allBarrierBuffObj->Purification(sensor->enemyObject);
    } else if (object->tag == "Boss") {
        AllBarrierBuffObj::StrikeBoss(*object);
    }
}

void AllBarrierBuffObj::Init(const EquipmentBuffData& data, SIDE ownerSide, engine::GameObject* targetObject, int newOverlap) {
    EquipmentBuffEffectObject::Init(data, ownerSide, targetObject, newOverlap);
    // Init resets what the raises set, so Upgrade and Upgrade2 have to be called after it.
    barrierRecover = false;
    purifyOn = false;
    recoverDelay = 0;
    if (effectObj != nullptr) {
        // Off and on again gives an effect that is already showing a fresh start.
        effectObj->SetActive(false);
        effectObj->SetActive(true);
    }
    buffhits::Play(animator, "14_fx_shield");
    buffhits::Play(animator_sub1, "14_fx_shield_01");
    buffhits::Play(animator_sub2, "14_fx_shield_02");
    purifyObjList.clear();
}

void AllBarrierBuffObj::BuffEffect() {
    // A broken shield ignores further hits until Recover sets buffOn again, so the routines start
    // once for each break.
    if (!buffOn) return;
    if (effectObj != nullptr) effectObj->SetActive(false);
    buffOn = false;
    if (purifyOn) StartCoroutine(PurifyEnemy());
    if (barrierRecover) StartCoroutine(Recover());
}

void AllBarrierBuffObj::Upgrade2(int chance) {
    purifyOn = true;
    purifyChance = chance;
    // The sensor rolls against its own copy of the chance, which has to be kept equal to this one.
    if (enemySensor != nullptr) enemySensor->SetChance(chance);
}

engine::Routine AllBarrierBuffObj::Recover() {
    co_await engine::WaitForSeconds(recoverDelay);
    if (effectObj != nullptr) effectObj->SetActive(true);
    buffOn = true;
}

engine::Routine AllBarrierBuffObj::PurifyEnemy() {
    if (enemySensor == nullptr) co_return;
    enemySensor->gameObject()->SetActive(true);
    enemySensor->CheckStart(true);
    co_await engine::WaitForSeconds(kPurifySeconds);
    // Checking ends before the object is switched off, so a trigger that comes after the moment
    // has passed does nothing.
    enemySensor->CheckStart(false);
    enemySensor->gameObject()->SetActive(false);
}

void AllBarrierBuffObj::StrikeBoss(engine::GameObject& bodyObject) {
    auto* sensor = bodyObject.GetComponent<EnemyCollideSensor>();
    const CharacterObject* character = buffhits::Character();
    if (sensor == nullptr || character == nullptr) return;
    sensor->PlayerAttacked(static_cast<float>(character->GetAdditionalAtk(kBossHit)), AttackEffectObject::AttackType::ADDITIONAL, 0,
                           1, true, true, -1, {0, 0});
}

void AllBarrierBuffObj::Purification(EnemyObject* enemy) {
    if (enemy == nullptr) return;
    // The flash is only a picture: when none can be had, the enemy is still purified.
    if (AllBarrierPurificationObj* flash = TakeFlash()) {
        flash->transform().SetPosition(enemy->transform().position() + engine::Vector3{0, 1, 0});
        flash->gameObject()->SetActive(true);
        flash->AnimationOn();
    }
    if (enemy->GetEnemyType() != EnemyData::EnemyType::BOSS) {
        enemy->ForcedDead();
    } else if (enemy->bodyObj != nullptr) {
        StrikeBoss(*enemy->bodyObj);
    }
}

void AllBarrierBuffObj::PurificationEnd(AllBarrierPurificationObj* flash) {
    if (flash == nullptr) return;
    flash->gameObject()->SetActive(false);
    // Only a flash that is switched off goes back on the list, ready for the next purification.
    purifyObjList.push_back(flash);
}

AllBarrierPurificationObj* AllBarrierBuffObj::TakeFlash() {
    // Inside the class the plain name finds this member, so the :: is needed to reach the shared
    // function.
    AllBarrierPurificationObj* flash = ::TakeFlash(purifyObjList, purifyPrefab, buffhits::StageRootObject());
    // Without its owner the flash could not hand itself back when its animation ends.
    if (flash != nullptr) flash->allBarrierBuffObj = this;
    return flash;
}
