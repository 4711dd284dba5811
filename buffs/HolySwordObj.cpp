#include "buffs/HolySwordObj.h"

#include "buffs/BuffHits.h"
#include "buffs/HolySwordBuffObj.h"
#include "buffs/SwordAim.h"
#include "character/AttackEffectObject.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyData.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/TweenScale.h"
#include "engine/physics/Collider2D.h"

void HolySwordObj::Init(EnemyObject* aim, int attack, float wait, bool falling) {
    target = aim;
    atk = attack;
    delay = wait;
    vertical = falling;
    shot = false;
    flown = 0;
    if (tweenScale != nullptr) {
        tweenScale->duration = delay * 0.95f;
        tweenScale->ResetToBeginning();
        tweenScale->PlayForward();
    }
}

void HolySwordObj::Shot() {
    StopCoroutine(shotRoutine);
    shotRoutine = StartCoroutine(DelayedShot());
}

engine::Routine HolySwordObj::DelayedShot() {
    co_await engine::WaitForSeconds(delay);
    shotRoutine = {};
    Aim();
    buffhits::MoveUnder(*gameObject(), buffhits::StageRootObject());
    shot = true;
    // A target on the sword's own place gives it nowhere to fly.
    if (direction.x == 0 && direction.y == 0) DisableObj();
}

void HolySwordObj::Aim() {
    const engine::Vector3 at = transform().position();
    if (vertical) {
        facing = -90;
        endPosition = at - engine::Vector3{0, kFall, 0};
        direction = {0, -1, 0};
    } else {
        const EnemyObject* aim = target.Get();
        const bool aimed = aim != nullptr && aim->gameObject()->activeInHierarchy();
        const SwordAim flight = aimed ? SwordAim::At(at, aim->transform().position(), kReach) : SwordAim::Ahead(at, kReach);
        endPosition = flight.endPosition;
        direction = flight.direction;
        facing = flight.facing;
    }
    if (spriteObj != nullptr) spriteObj->transform().SetRotation(facing);
}

void HolySwordObj::Update() {
    if (!shot) return;
    const float step = speed * engine::Time::deltaTime();
    transform().Translate(direction * step);
    flown += step;
    const engine::Vector3 at = transform().position();
    bool done = false;
    if (vertical) {
        done = at.y <= endPosition.y;
    } else {
        // A sword aimed at or behind its own place never passes its end; it ends at its reach instead.
        done = direction.x > 0 ? at.x >= endPosition.x : flown >= kReach;
    }
    if (done) DisableObj();
}

void HolySwordObj::DisableObj() {
    shot = false;
    StopCoroutine(shotRoutine);
    shotRoutine = {};
    if (buffRoot != nullptr) buffRoot->DisableSwordObj(this);
    gameObject()->SetActive(false);
}

void HolySwordObj::OnTriggerEnter2D(engine::Collider2D* other) {
    EnemyCollideSensor* sensor = buffhits::EnemySensorOf(other);
    CharacterObject* character = buffhits::Character();
    if (sensor == nullptr || character == nullptr) return;
    buffhits::PlaySound(kHitSound);
    const bool critical = character->CheckCritical();
    bool kill = false;
    int extra = 0;
    if (purification && engine::Random::Global().Range(0, 100) < chance) {
        if (sensor->enemyObject->GetEnemyType() == EnemyData::EnemyType::BOSS) {
            extra = character->GetAdditionalAtk(static_cast<float>(powerUp));
        } else {
            kill = true;
        }
        if (buffRoot != nullptr) buffRoot->Purification(other->transform().position() + engine::Vector3{0, 2, 0});
    }
    if (kill) {
        sensor->enemyObject->ForcedDead();
        return;
    }
    const float multiplier = critical ? character->GetCritialDatameEfficient() : 1;
    sensor->PlayerAttacked(static_cast<float>(atk) * multiplier, AttackEffectObject::AttackType::ADDITIONAL, critical ? 1 : 0, 1, true,
                           true, -1, {0, 0});
    if (extra > 0) {
        sensor->PlayerAttacked(static_cast<float>(extra), AttackEffectObject::AttackType::ADDITIONAL, 0, 1, true, true, -1, {0, 0});
    }
}
