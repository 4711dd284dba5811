/*
 * Counts melee hits and, when the count reaches the row's threshold, launches swords at the enemy
 * GetXFarEnemy returns. Swords and purification flashes come from idle lists; a launched sword
 * carries a pointer back here, through which it is returned and asks for a flash. The two raise
 * classes at the end find the held sword buff and change its settings, which reach a sword only
 * when it is launched.
 */
#include "buffs/HolySwordBuffObj.h"

#include "buffs/BuffData.h"
#include "buffs/BuffHits.h"
#include "buffs/EquipmentBuffData.h"
#include "buffs/HolySwordObj.h"
#include "buffs/HolySwordPurificationObj.h"
#include "buffs/HolySwordUpBuffObj.h"
#include "buffs/IdlePool.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/anim/TweenScale.h"
#include "run/GameManager.h"


void HolySwordBuffObj::BuffEffect() {
    const CharacterObject* character = buffhits::Character();
    if (character == nullptr || equipmentBuffData == nullptr || GameManager::instance == nullptr) return;
    ++hitCount;
    // With chance1 at 3, hits 1 and 2 stop here and the third launches, after which the count
    // starts again from 0.
    if (hitCount < equipmentBuffData->chance1) return;
    EnemyObject* aim = GameManager::instance->GetXFarEnemy();
    // Without an enemy on screen the count stays, so the next hit tries again.
    if (aim == nullptr) return;
    const float height = engine::Random::Global().Range(kLowest, kHighest);
    const auto damage = static_cast<float>(buffhits::ThrowingAttack(*character, GetPower()));
    ActiveSword(aim, {-1, height, 0}, damage, false);
    // The extra sword starts at the target's x and at height 4, with the same damage as the flying
    // one.
    if (addSword) ActiveSword(aim, {aim->transform().position().x, kFallHeight, 0}, damage, true);
    hitCount = 0;
}

void HolySwordBuffObj::ActiveSword(EnemyObject* aim, engine::Vector3 startPosition, float atk, bool vertical) {
    buffhits::PlaySound(kSound);
    HolySwordObj* sword = TakeSword();
    if (sword == nullptr) return;
    float goal = kFlyScale;
    if (vertical) {
        // A falling sword is placed in stage space, so it does not follow the character; the
        // flying one starts at an offset local to this buff object.
        buffhits::MoveUnder(*sword->gameObject(), buffhits::StageRootObject());
        sword->transform().SetPosition(startPosition);
        goal = kFallScale;
    } else {
        sword->transform().SetParent(&transform(), false);
        sword->transform().SetLocalPosition(startPosition);
    }
    if (sword->tweenScale != nullptr) sword->tweenScale->to = {goal, goal, goal};
    sword->gameObject()->SetActive(true);
    sword->Init(aim, static_cast<int>(atk), delay, vertical);
    // The raise values are copied on every launch because a reused sword still holds those of its
    // last flight.
    sword->purification = purification;
    sword->chance = purificationChance;
    sword->powerUp = powerUp;
    sword->Shot();
}

void HolySwordBuffObj::DisableSwordObj(HolySwordObj* sword) { ReturnIdle(unusedSwordObj, sword); }

HolySwordObj* HolySwordBuffObj::TakeSword() {
    HolySwordObj* sword = TakeIdle(unusedSwordObj, swordPrefab, gameObject());
    // Set for new and reused swords alike, since Retire and the purification flash both need it.
    if (sword != nullptr) sword->buffRoot = this;
    return sword;
}

void HolySwordBuffObj::Purification(engine::Vector3 position) {
    buffhits::PlaySound(kPurifySound);
    if (HolySwordPurificationObj* flash = ShowFlash(purifyObjList, purifyPrefab, position)) flash->holySwordBuffObj = this;
}

// The flash is hidden before it is listed, so a listed flash is free to be shown again.
void HolySwordBuffObj::PurificationEnd(HolySwordPurificationObj* flash) {
    if (flash == nullptr) return;
    flash->gameObject()->SetActive(false);
    purifyObjList.push_back(flash);
}

void HolySwordPurificationObj::AnimationEnd() {
    if (holySwordBuffObj != nullptr) holySwordBuffObj->PurificationEnd(this);
}

namespace {

HolySwordBuffObj* Swords(const EquipmentBuffEffectObject& raise) {
    return raise.HeldBase<HolySwordBuffObj>(static_cast<int>(BuffData::EFFECT::HOLYSWORD));
}

}  // namespace

void HolySwordUpBuffObj::BuffEffect() {
    // Only the first raise goes on to change the swords; without a held sword buff nothing
    // happens.
    if (!FirstRaise()) return;
    if (HolySwordBuffObj* swords = Swords(*this); swords != nullptr && equipmentBuffData != nullptr)
        swords->Upgrade(GetPower(), equipmentBuffData->chance1);
}

void HolySwordUp2BuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    if (HolySwordBuffObj* swords = Swords(*this)) swords->Upgrade2();
}
