/*
 * Launches pooled swords at the enemy that GetXFarEnemy picks. BuffEffect takes a sword, places
 * it, arms it with the attack, delay and element, and shoots it; the sword comes back through
 * DisableSwordObj when it retires.
 */
#include "buffs/ThrowSwordBuffObj.h"

#include "buffs/BuffHits.h"
#include "buffs/IdlePool.h"
#include "buffs/ThrowSwordObj.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "run/GameManager.h"


void ThrowSwordBuffObj::Init(const StageBuffData& data, SIDE ownerSide, engine::GameObject* targetObject, int newOverlap) {
    StageBuffEffectObject::Init(data, ownerSide, targetObject, newOverlap);
    // Counted from THROWSWORDF, which gives 1, so the effect values of the three elements must
    // stay consecutive and in this order.
    element = static_cast<int>(data.effect) - static_cast<int>(BuffData::EFFECT::THROWSWORDF) + 1;
}

void ThrowSwordBuffObj::BuffEffect() {
    const CharacterObject* character = buffhits::Character();
    if (!buffOn || character == nullptr || GameManager::instance == nullptr) return;
    EnemyObject* aim = GameManager::instance->GetXFarEnemy();
    if (aim == nullptr) return;
    const float height = engine::Random::Global().Range(kLowest, kHighest);
    const int attack = buffhits::ThrowingAttack(*character, GetPower());
    // Taken only after the checks for a character and an aim, so no sword leaves the pool without
    // being shot.
    ThrowSwordObj* sword = TakeSword();
    if (sword == nullptr) return;
    sword->transform().SetParent(&transform(), false);
    sword->transform().SetLocalPosition({-1, height, 0});
    sword->gameObject()->SetActive(true);
    sword->Init(aim, attack, delay, element, stageBuffData.chance1);
    sword->Shot();
    buffhits::ReportShot(stageBuffData.uid, "throwSword");
}

void ThrowSwordBuffObj::DisableSwordObj(ThrowSwordObj* sword) { ReturnIdle(unusedSwordObj, sword); }

ThrowSwordObj* ThrowSwordBuffObj::TakeSword() {
    ThrowSwordObj* sword = TakeIdle(unusedSwordObj, swordPrefab, gameObject());
    // Set on reused and new swords alike, because Retire finds its way back to the pool through
    // it.
    if (sword != nullptr) sword->buffRoot = this;
    return sword;
}
