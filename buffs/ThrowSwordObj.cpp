#include "buffs/ThrowSwordObj.h"

#include "buffs/BuffHits.h"
#include "buffs/ElementLightningObj.h"
#include "buffs/StageBuffData.h"
#include "buffs/SwordAim.h"
#include "buffs/ThrowSwordBuffObj.h"
#include "character/CharacterObject.h"
#include "data/DBManager.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/TweenScale.h"
#include "engine/physics/Collider2D.h"

namespace {

constexpr int kLightningRow = 3;

}  // namespace

void ThrowSwordObj::Init(EnemyObject* aim, int attack, float wait, int swordElement, int elementChance) {
    target = aim;
    atk = attack;
    delay = wait;
    element = swordElement;
    chance = elementChance;
    shot = false;
    flown = 0;
    if (tweenScale != nullptr) {
        tweenScale->duration = delay * 0.95f;
        tweenScale->ResetToBeginning();
        tweenScale->PlayForward();
    }
}

void ThrowSwordObj::Shot() {
    StopCoroutine(shotRoutine);
    shotRoutine = StartCoroutine(DelayedShot());
}

engine::Routine ThrowSwordObj::DelayedShot() {
    buffhits::PlaySound(kWaitSound);
    co_await engine::WaitForSeconds(delay);
    shotRoutine = {};
    Aim();
    buffhits::MoveUnder(*gameObject(), buffhits::StageRootObject());
    shot = true;
    buffhits::PlaySound(kShotSound);
    // A target on the sword's own place gives it nowhere to fly.
    if (direction.x == 0 && direction.y == 0) DisableObj();
}

void ThrowSwordObj::Aim() {
    const engine::Vector3 at = transform().position();
    const EnemyObject* aim = target.Get();
    const bool aimed = aim != nullptr && aim->gameObject()->activeInHierarchy();
    const SwordAim flight = aimed ? SwordAim::At(at, aim->transform().position(), kReach) : SwordAim::Ahead(at, kReach);
    endPosition = flight.endPosition;
    direction = flight.direction;
    facing = flight.facing;
    if (aimed && spriteObj != nullptr) spriteObj->transform().SetRotation(facing);
}

void ThrowSwordObj::Update() {
    if (!shot) return;
    const float step = speed * engine::Time::deltaTime();
    transform().Translate(direction * step);
    flown += step;
    // A sword aimed at or behind its own place never passes its end; it ends at its reach instead.
    const bool done = direction.x > 0 ? transform().position().x >= endPosition.x : flown >= kReach;
    if (done) DisableObj();
}

void ThrowSwordObj::DisableObj() {
    shot = false;
    StopCoroutine(shotRoutine);
    shotRoutine = {};
    if (buffRoot != nullptr) buffRoot->DisableSwordObj(this);
    gameObject()->SetActive(false);
}

void ThrowSwordObj::LightningEffectOff() {
    if (lightningEffectObj != nullptr) lightningEffectObj->SetActive(false);
}

void ThrowSwordObj::OnTriggerEnter2D(engine::Collider2D* other) {
    EnemyCollideSensor* sensor = buffhits::EnemySensorOf(other);
    if (sensor == nullptr) return;
    CharacterObject* character = buffhits::Character();
    int debuff = -1;
    if (chance >= engine::Random::Global().Range(0, 100)) {
        debuff = element;
        if (character != nullptr) buffhits::UseElement(*character);
    }
    buffhits::ExtraHit(*sensor, static_cast<float>(atk), true, debuff);
    buffhits::PlaySound(kHitSound);
    if (element == kLightning && lightningEffectObj != nullptr && !lightningEffectObj->activeSelf() && character != nullptr) {
        const DBManager* store = DBManager::instance;
        const auto row = store != nullptr ? store->GetStageBuffData(kLightningRow) : nullptr;
        if (auto* chain = lightningEffectObj->GetComponent<ElementLightningObj>(); chain != nullptr && row != nullptr) {
            buffhits::MoveUnder(*lightningEffectObj, buffhits::StageRootObject());
            lightningEffectObj->transform().SetPosition(other->transform().position());
            lightningEffectObj->SetActive(true);
            chain->Init(sensor->enemyObject, character->GetElementAtk(static_cast<float>(row->power)), row->target);
            chain->Active();
        }
    }
    hitEffects.Show(other->transform().position());
}
