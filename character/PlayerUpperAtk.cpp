/*
 * Deals the damage of a rising slash through trigger contacts. Init empties the lists, sizes and
 * places the box and opens damageOn; Inactive closes it. An entering collider is tried as a block,
 * then as a slime part, then as an enemy sensor. Two kinds of list work side by side: enemyList
 * and enemyKnockbackList lose an enemy when it leaves, while hitEnemyList and hitSlimeList keep
 * their targets until the next Init, which holds each one to a single hit.
 */
#include "character/PlayerUpperAtk.h"

#include "bosses/SmallSlimeBoss.h"
#include "character/CharacterObject.h"
#include "character/PlayerHit.h"
#include "enemies/EnemyCollideSensor.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/Time.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>

namespace {
constexpr int kFireImpact = 53;

template <typename T>
bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
template <typename T>
void Remove(std::vector<T*>& list, const T* item) {
    // Erases every occurrence; enemyList can hold a sensor twice, since each entry adds it.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

int PlayerUpperAtk::UpperHitEffectCount() const {
    // The count doubles as the index limit for hitCount, so the filled slots have to be the first
    // ones.
    return static_cast<int>(std::count_if(upperHitEffects.begin(), upperHitEffects.end(), [](auto* e) { return e != nullptr; }));
}

void PlayerUpperAtk::Init(engine::Vector3 direction_, float power_, engine::Vector2 range_, float speed_, float angle_) {
    AttackEffectObject::Init(direction_, power_, range_, speed_, angle_);
    enemyList.clear();
    enemyKnockbackList.clear();
    hitEnemyList.clear();
    slimeList.clear();
    hitSlimeList.clear();
    auto* box = GetComponent<engine::BoxCollider2D>();
    if (box) box->SetSize(range);
    // range.x 2 gives 1.5, which puts the left edge of an unscaled box 0.5 ahead of the parent's
    // origin; the height is left as it was.
    if (initPosition) transform().SetLocalPosition({range.x * 0.5f + 0.5f, transform().localPosition().y, 0});
    damageOn = true;
    // Needs the size and place set above: centre 5 and width 2 give 4.
    leftX = transform().position().x - (box ? box->size().x : range.x) / 2;
    hitCount = 0;
    playerhit::MoveUnderParent(hitEffect, *this);
    if (UpperHitEffectCount() == 3) {
        for (engine::GameObject* effect : upperHitEffects) playerhit::MoveUnderParent(effect, *this);
    }
    playerhit::MoveUnderParent(slashObj, *this);
    fireImpactOn = false;
}

void PlayerUpperAtk::Inactive() {
    damageOn = false;
    // The time scale is global, so ending the slash returns the whole game to normal speed,
    // whoever changed it.
    engine::Time::SetTimeScale(1);
    gameObject()->SetActive(false);
}

void PlayerUpperAtk::ShowUpperHitEffect(engine::Collider2D* other) {
    if (hitCount >= UpperHitEffectCount()) return;
    if (engine::GameObject* effect = upperHitEffects[static_cast<size_t>(hitCount)]) {
        effect->transform().SetPosition(other->transform().position());
        effect->SetActive(true);
        if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
    }
}

void PlayerUpperAtk::AdvanceHitCount() {
    const int effects = UpperHitEffectCount();
    // Three effects give 0, 1, 2, 0; the test avoids a remainder by zero when there are none.
    if (effects > 0) hitCount = (hitCount + 1) % effects;
}

void PlayerUpperAtk::HitSlime(engine::Collider2D* other, SmallSlimeBoss& slime) {
    slimeList.push_back(&slime);
    // slimeList records each entry, hitSlimeList decides whether it counts.
    if (Contains(hitSlimeList, &slime)) return;
    hitSlimeList.push_back(&slime);
    ShowUpperHitEffect(other);
    slime.Attacked(power, attackType, critical ? playerhit::kDamageTypeCritical : playerhit::kDamageTypeNone, 1, false,
                   {0, 0}, -1);
    AdvanceHitCount();
}

void PlayerUpperAtk::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !damageOn) return;
    if (playerhit::HitBlock(other, power)) return;
    const engine::GameObject& object = *other->gameObject();
    const bool enemyTag = playerhit::IsEnemyTag(object);
    EnemyCollideSensor* sensor = enemyTag ? playerhit::SensorOf(other) : nullptr;
    // A slime boss part: an enemy's collider without a sensor, or a part of the boss.
    if ((enemyTag && !sensor) || object.tag == "EnemyParts") {
        if (SmallSlimeBoss* slime = playerhit::SlimePartOf(other)) HitSlime(other, *slime);
        return;
    }
    if (!sensor) return;
    enemyList.push_back(sensor);
    // enemyList is filled before this test so that OnTriggerExit2D also finds an enemy that
    // re-enters after its hit.
    if (Contains(hitEnemyList, sensor)) return;
    hitEnemyList.push_back(sensor);
    ShowUpperHitEffect(other);

    // Stays zero for a sensor without an enemy, which still takes the damage below.
    engine::Vector2 k{0, 0};
    if (sensor->enemyObject) {
        if (!hitEffectOn && characterObject && characterObject->attackEffectOn) {
            hitEffectOn = true;
            playerhit::PlayHitEffects(*this, other, characterObject, 0.15f, 0.15f);
        }
        if (critical) playerhit::PlaySound(characterObject, playerhit::kSoundCritical);
        if (!Contains(enemyKnockbackList, sensor)) {
            enemyKnockbackList.push_back(sensor);
            k = playerhit::Knockback(*this, *sensor, speedKnockback + 1);
        }
        if (!fireImpactOn) {
            fireImpactOn = true;
            if (characterObject) characterObject->ActiveEquipmentBuff(kFireImpact);
        }
    }

    const int damageType = critical ? playerhit::kDamageTypeCritical : playerhit::kDamageTypeNone;
    const float multi = playerhit::Multi1Power(characterObject, power, 1);
    // A negative result means a single hit. Otherwise that power is dealt twice, the second time
    // with AttackType::NONE and no push.
    if (multi >= 0) {
        sensor->PlayerAttacked(multi, attackType, damageType, 1, false, false, -1, k);
        sensor->PlayerAttacked(multi, AttackType::NONE, damageType, 1, true, false, -1, {0, 0});
    } else {
        sensor->PlayerAttacked(power, attackType, damageType, 1, false, false, -1, k);
    }
    playerhit::FireDeath(characterObject, *sensor);
    AdvanceHitCount();
}

void PlayerUpperAtk::OnTriggerExit2D(engine::Collider2D* other) {
    EnemyCollideSensor* sensor = playerhit::SensorOf(other);
    if (!sensor || !Contains(enemyList, sensor)) return;
    Remove(enemyList, sensor);
    Remove(enemyKnockbackList, sensor);
}
