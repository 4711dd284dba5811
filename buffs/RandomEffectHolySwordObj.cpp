/*
 * Sends one sword at the enemy GetXFarEnemy picks, and recycles swords and flashes through two
 * idle lists. EffectOn chooses the target, the height and the attack, and ActiveSword takes a
 * sword, arms it and shoots it. The sword reports back through buffRoot when it retires or
 * purifies, and a flash reports back through owner when its animation ends. Both links have to be
 * set on launch, because without them the callbacks do nothing and the object never rejoins its
 * list.
 */
#include "buffs/RandomEffectHolySwordObj.h"

#include "buffs/BuffHits.h"
#include "buffs/HolySwordBuffObj.h"
#include "buffs/IdlePool.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/Collider2D.h"
#include "run/GameManager.h"

SwordAim RandomEffectHolySword::FlightTo(engine::Vector3 at, engine::Vector3 to) const {
    SwordAim aim = SwordAim::At(at, to, kReach);
    // It flies to the target's place, not past it.
    aim.endPosition = to;
    return aim;
}

void RandomEffectHolySword::OnShot() { buffhits::PlaySound(kShotSound); }

void RandomEffectHolySword::Retire() {
    if (buffRoot != nullptr) buffRoot->DisableSwordObj(this);
}

// Whole-number arithmetic drops the fraction: an atk of 33 gives 4950 / 100 = 49.
int RandomEffectHolySword::BossExtra(const CharacterObject&) const { return atk * 150 / 100; }

void RandomEffectHolySword::ShowPurification(engine::Vector3 position) {
    if (buffRoot != nullptr) buffRoot->Purification(position);
}

void RandomEffectHolySword::OnTriggerEnter2D(engine::Collider2D* other) {
    // The base handler gets the contact before the target check, so the sword is still in play
    // when its last contact is handled.
    PurifyingSwordObj::OnTriggerEnter2D(other);
    const EnemyCollideSensor* sensor = buffhits::EnemySensorOf(other);
    // Other enemies leave the sword flying, and so does a contact with the target before the shot.
    if (shot && sensor != nullptr && sensor->enemyObject == target.Get()) DisableObj();
}

void RandomEffectHolySwordPurificationObj::AnimationEnd() {
    if (owner != nullptr) owner->PurificationEnd(this);
}

void RandomEffectHolySwordObj::EffectOn() {
    const CharacterObject* character = buffhits::Character();
    EnemyObject* aim = GameManager::instance != nullptr ? GameManager::instance->GetXFarEnemy() : nullptr;
    // Without a target the outcome passes in silence, as the sound belongs to ActiveSword.
    if (character == nullptr || aim == nullptr) return;
    const float height = engine::Random::Global().Range(kLowest, kHighest);
    ActiveSword(aim, {-1, height, 0}, buffhits::ThrowingAttack(*character, kPower), false);
}

void RandomEffectHolySwordObj::ActiveSword(EnemyObject* aim, engine::Vector3 startPosition, int atk, bool) {
    buffhits::PlaySound(kSound);
    RandomEffectHolySword* sword = TakeIdle(unusedSwordObj, effectObj, gameObject());
    if (sword == nullptr) return;
    sword->buffRoot = this;
    // The parent comes first, so the start position is an offset from this object: one unit back
    // and 0.5 to 2 up when EffectOn calls.
    sword->transform().SetParent(&transform(), false);
    sword->transform().SetLocalPosition(startPosition);
    sword->gameObject()->SetActive(true);
    // Target, attack and the 0.3 wait go in before Shot, as do the purification settings, which
    // are copied anew at every launch so that a reused sword follows the current ones.
    sword->Init(aim, atk, kWait);
    sword->purification = purification;
    sword->chance = purificationChance;
    sword->Shot();
}

void RandomEffectHolySwordObj::DisableSwordObj(RandomEffectHolySword* sword) { ReturnIdle(unusedSwordObj, sword); }

void RandomEffectHolySwordObj::Purification(engine::Vector3 position) {
    buffhits::PlaySound(HolySwordBuffObj::kPurifySound);
    // ShowFlash may yield nothing, in which case only the sound is heard.
    if (RandomEffectHolySwordPurificationObj* flash = ShowFlash(purifyObjList, purifyPrefab, position)) flash->owner = this;
}

void RandomEffectHolySwordObj::PurificationEnd(RandomEffectHolySwordPurificationObj* flash) {
    if (flash == nullptr) return;
    flash->gameObject()->SetActive(false);
    // The flash is switched off before it joins the idle list, ready for the next purification.
    purifyObjList.push_back(flash);
}
