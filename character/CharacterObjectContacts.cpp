// What the sensors tell the character: the enemies in reach of its attacks, and the enemies and
// breakable blocks its body touches, which a dash hits.
#include "buffs/BuffData.h"
#include "character/AttackSensor.h"
#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "run/BlockObject.h"

#include <algorithm>

namespace {

// Both ints are keys looked up in buffObjDic by CheckMeleeSensor, and kMultiReach is the range it
// sets for either of them.
constexpr int kMulti2 = 15;
constexpr int kMulti3 = 16;
constexpr float kMultiReach = 6.3f;

// Compares by handle, so an item already listed is not added twice. The result tells the caller
// whether the list grew, which AddMeleeInrangeEnemy uses to ignore a repeated report.
template <typename T>
bool Add(std::vector<engine::Handle<T>>& list, T* item) {
    if (std::find(list.begin(), list.end(), engine::Handle<T>(item)) != list.end()) return false;
    list.emplace_back(item);
    return true;
}

// Erases the one matching entry and keeps the order of the rest. An item that was not listed is no
// error and gives false.
template <typename T>
bool Remove(std::vector<engine::Handle<T>>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), engine::Handle<T>(item));
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

bool IsEnemyBody(const engine::GameObject* object) { return object->tag == "Enemy" || object->tag == "Boss"; }

// Gives null for another tag, for a tagged object without a BlockObject and for a block of a type
// other than BREAK, so the callers need a single null test.
BlockObject* BreakableBlock(const engine::GameObject* object) {
    if (object->tag != "Block") return nullptr;
    auto* block = object->GetComponent<BlockObject>();
    return block && block->GetBlockType() == BlockData::BlockType::BREAK ? block : nullptr;
}

}  // namespace

void CharacterObject::AddInrangeEnemy(EnemyObject* enemy) {
    Add(inrangeEnemy, enemy);
    if (!inrangeEnemy.empty()) attackOn = true;
}

void CharacterObject::RemoveInrangeEnemy(EnemyObject* enemy) {
    Remove(inrangeEnemy, enemy);
    // The flag drops only with the last enemy: with two listed, the first removal leaves attackOn
    // set.
    if (inrangeEnemy.empty()) attackOn = false;
}

void CharacterObject::AddRangedInrangeEnemy(EnemyObject* enemy) {
    Add(rangedInrangeEnemy, enemy);
    if (!rangedInrangeEnemy.empty()) rangeAtkOn = true;
}

void CharacterObject::RemoveRangedInrangeEnemy(EnemyObject* enemy) {
    Remove(rangedInrangeEnemy, enemy);
    if (rangedInrangeEnemy.empty()) rangeAtkOn = false;
}

void CharacterObject::AddMeleeInrangeEnemy(EnemyObject* enemy) {
    // A repeated report has to end here. With one enemy listed the size test below would pass
    // again and restart the attack repeat in the middle of its cycle.
    if (!Add(meleeInrangeEnemy, enemy)) return;
    // Only the first enemy in reach starts the auto attack over.
    if (meleeInrangeEnemy.size() == 1) {
        if (runHooks) runHooks->RestartAttackRepeat();
        meleeAtkOn = true;
    }
}

void CharacterObject::RemoveMeleeInrangeEnemy(EnemyObject* enemy) {
    Remove(meleeInrangeEnemy, enemy);
    // An enemy destroyed while in reach never leaves by itself.
    if (meleeInrangeEnemy.size() == 1 && !meleeInrangeEnemy.front().Get()) meleeInrangeEnemy.clear();
    if (meleeInrangeEnemy.empty()) meleeAtkOn = false;
}

// Takes the enemy off the list but leaves meleeAtkOn alone, even when the list is now empty;
// RemoveMeleeInrangeEnemy is the one that drops the flag.
void CharacterObject::DeadEnemyCheck(EnemyObject* enemy) { Remove(meleeInrangeEnemy, enemy); }

void CharacterObject::CheckMeleeSensor() {
    if (!meleeAttackSensor) return;
    // The two keys are tested separately, so with both present the sensor reaches up and down. The
    // ranges are set first and RefreshRange follows once for both.
    if (buffObjDic.contains(kMulti2)) meleeAttackSensor->SetUpRange(kMultiReach);
    if (buffObjDic.contains(kMulti3)) meleeAttackSensor->SetDownRange(kMultiReach);
    meleeAttackSensor->RefreshRange();
}

void CharacterObject::OnTriggerEnter2D(engine::Collider2D* other) {
    // While dashOn is set, neither enter nor exit changes the list, so the enemies touched as the
    // dash began stay listed throughout it.
    if (dashOn || !IsEnemyBody(other->gameObject())) return;
    if (auto* sensor = other->gameObject()->GetComponent<EnemyCollideSensor>()) Add(enemyCollideSensorList, sensor);
}

void CharacterObject::OnTriggerExit2D(engine::Collider2D* other) {
    if (dashOn || !IsEnemyBody(other->gameObject())) return;
    if (auto* sensor = other->gameObject()->GetComponent<EnemyCollideSensor>()) Remove(enemyCollideSensorList, sensor);
}

void CharacterObject::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // The same freeze as for the enemies: a block touched before the dash stays listed although
    // the body leaves it during the dash.
    if (dashOn) return;
    if (BlockObject* block = BreakableBlock(collision.gameObject())) Add(breakBlockCollideSensorList, block);
}

void CharacterObject::OnCollisionExit2D(const engine::Collision2D& collision) {
    if (dashOn) return;
    if (BlockObject* block = BreakableBlock(collision.gameObject())) Remove(breakBlockCollideSensorList, block);
}
