#include "buffs/ElementLightningObj.h"

#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "character/SkillObject.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/Decimal.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "run/GameManager.h"

namespace {

constexpr int kElementMasterUid = 36;
constexpr int kLightning = 4;  // the damage type
constexpr float kJumpReach = 8;
constexpr float kLastTargetWait = 0.15f;

EnemyObject* EnemyOfCollider(const engine::Collider2D* collider) {
    if (collider == nullptr || collider->gameObject()->tag != "Enemy") return nullptr;
    const auto* sensor = collider->gameObject()->GetComponent<EnemyCollideSensor>();
    return sensor != nullptr ? sensor->enemyObject : nullptr;
}

}  // namespace

void ElementLightningObj::Init(EnemyObject* first, int atkValue, int targets) {
    target = first;
    atk = atkValue;
    targetNum = targets;
    const CharacterObject* character = parantSkillObj != nullptr ? parantSkillObj->characterObject : nullptr;
    if (character == nullptr && GameManager::instance != nullptr) character = GameManager::instance->playerObj;
    const CharacterRunHooks* run = character != nullptr ? character->runHooks : nullptr;
    atkBuff = run != nullptr && run->StageBuffOverlap(kElementMasterUid) >= 0 ? character->buffElementDamage : 0;
    chain = 0;
    chaseOn = false;
}

void ElementLightningObj::Active() {
    if (!delayedOffCoroutine.IsNone()) StopCoroutine(delayedOffCoroutine);
    delayedOffCoroutine = {};
    Strike();
}

void ElementLightningObj::Update() {
    if (chaseOn) Strike();
}

void ElementLightningObj::Strike() {
    chaseOn = false;
    EnemyObject* struck = target.Get();
    if (struck == nullptr) {
        DelayedOff(kLastTargetWait);
        return;
    }
    engine::Decimal damage = engine::Decimal(atk) + engine::Decimal(atk) * engine::Decimal(atkBuff) / engine::Decimal(100);
    if (struck->IsBoss()) damage = damage / engine::Decimal(2);
    struck->Damaged(damage.ToFloat(), kLightning, true, false, -1);
    ++chain;
    if (chain >= targetNum) {
        End();
        return;
    }
    beforeTarget = struck->gameObject();
    target.Reset();
    if (EnemyObject* next = NextTarget()) {
        target = next;
        chaseOn = true;
        return;
    }
    DelayedOff(kLastTargetWait);
}

EnemyObject* ElementLightningObj::NextTarget() const {
    engine::GameObject* from = beforeTarget.Get();
    if (from == nullptr) return nullptr;
    const EnemyObject* last = from->GetComponent<EnemyObject>();
    const engine::Vector3 at = from->transform().position();
    EnemyObject* nearest = nullptr;
    float nearestDistance = 0;
    for (const engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll({at.x, at.y}, kJumpReach)) {
        EnemyObject* enemy = EnemyOfCollider(collider);
        if (enemy == nullptr || enemy == last) continue;
        const float distance = engine::Vector3::Distance(enemy->transform().position(), at);
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = enemy;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void ElementLightningObj::End() {
    chaseOn = false;
    if (parantSkillObj != nullptr) parantSkillObj->LightningEffectEnd();
}

void ElementLightningObj::DelayedOff(float delay) {
    if (!delayedOffCoroutine.IsNone()) StopCoroutine(delayedOffCoroutine);
    delayedOffCoroutine = StartCoroutine(DelayedOffRoutine(delay));
}

engine::Routine ElementLightningObj::DelayedOffRoutine(float delay) {
    co_await engine::WaitForSeconds(delay);
    delayedOffCoroutine = {};
    End();
}
