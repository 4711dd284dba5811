/*
 * Gives the buff objects their shared helpers: finding the running game's objects, filtering
 * enemies, dealing hits and starting side effects such as sounds or chain lightning. A collider
 * goes through EnemySensorOf, and the sensor it yields goes to StrikeHit or ExtraHit, which differ
 * in attack type and share CriticalHit for the critical roll. The object lookups start at
 * GameManager::instance and yield null without it, so their results need a check.
 */
#include "buffs/BuffHits.h"

#include "buffs/BuffData.h"
#include "buffs/ElementLightningObj.h"
#include "buffs/StageBuffData.h"
#include "character/AttackEffectObject.h"
#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "character/SubSkillObject.h"
#include "client/SoundManager.h"
#include "data/DBManager.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "enemies/EnemyParts.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "run/GameManager.h"
#include "run/GameSceneManager.h"
#include "run/RunLayers.h"
#include "run/StageRoot.h"

#include <initializer_list>

namespace buffhits {

namespace {

// The layers enemy bodies lie on: the bosses' on the default one, with the ground.
constexpr int kDefaultLayer = 0;
// Both the query mask and the layers that buff pieces meet come from this list, so a new enemy
// body layer is added here once.
constexpr std::initializer_list<int> kEnemyBodyLayers{kDefaultLayer, enemyparts::kBodyLayer, enemyparts::kKickingBodyLayer};

GameSceneManager* Scene() { return GameManager::instance != nullptr ? GameManager::instance->gameSceneManager : nullptr; }

}  // namespace

CharacterObject* Character() { return GameManager::instance != nullptr ? GameManager::instance->playerObj : nullptr; }

engine::GameObject* StageRootObject() {
    const StageRoot* root = GameManager::instance != nullptr ? GameManager::instance->TheStageRoot() : nullptr;
    return root != nullptr ? root->gameObject() : nullptr;
}

engine::GameObject* ObjectRoot() {
    const GameSceneManager* scene = Scene();
    return scene != nullptr ? scene->objectRoot : nullptr;
}

engine::GameObject* EnemyRootObject() { return GameManager::instance != nullptr ? GameManager::instance->EnemyRoot() : nullptr; }

// The object keeps its parent when there is no root.
void MoveUnder(engine::GameObject& object, engine::GameObject* root) {
    if (root != nullptr) object.transform().SetParent(&root->transform(), true);
}

EnemyObject* EnemyOf(engine::GameObject* object) { return object != nullptr ? object->GetComponent<EnemyObject>() : nullptr; }

bool IsEnemyTag(const engine::GameObject& object) { return object.tag == "Enemy" || object.tag == "Boss"; }

// One bit per layer: the default layer 0 sets the value 1, and a layer 8 would set 256.
int EnemyBodyLayers() {
    int mask = 0;
    for (const int layer : kEnemyBodyLayers) mask |= 1 << layer;
    return mask;
}

// The balls circle and the swords fly or grow at every step: kept out of Box2D's tree, their hit
// areas cost no re-insertion and no pair search, nor the character's body, which most of them ride,
// a pass over all its colliders each time one of them moves.
void QuietPieceLayer() {
    runlayers::MeetOnly(kPieceLayer, kEnemyBodyLayers);
    engine::Physics2D::SetQueriedLayer(kPieceLayer);
}

// Returns a sensor only when its enemyObject is set, so callers may dereference that without a
// check, as the lightning burst does.
EnemyCollideSensor* EnemySensorOf(engine::Collider2D* collider) {
    if (collider == nullptr || !IsEnemyTag(*collider->gameObject())) return nullptr;
    auto* sensor = collider->gameObject()->GetComponent<EnemyCollideSensor>();
    return sensor != nullptr && sensor->enemyObject != nullptr ? sensor : nullptr;
}

namespace {

// Rolls the critical once for the hit and scales the damage before passing it on; without a
// character the hit goes through as a normal one.
void CriticalHit(EnemyCollideSensor& sensor, float damage, AttackEffectObject::AttackType type, bool magic, int debuffUid,
                 engine::Vector2 knockback) {
    const CharacterObject* character = Character();
    const bool critical = character != nullptr && character->CheckCritical();
    if (critical) damage *= character->GetCritialDatameEfficient();
    sensor.PlayerAttacked(damage, type, critical ? 1 : 0, 1, true, magic, debuffUid, knockback);
}

}  // namespace

// Goes out as ADDITIONAL and without knockback, whereas StrikeHit uses NONE and lets the caller
// set the knockback.
void ExtraHit(EnemyCollideSensor& sensor, float damage, bool magic, int debuffUid) {
    CriticalHit(sensor, damage, AttackEffectObject::AttackType::ADDITIONAL, magic, debuffUid, {0, 0});
}

void StrikeHit(EnemyCollideSensor& sensor, float damage, bool magic, int debuffUid, engine::Vector2 knockback) {
    CriticalHit(sensor, damage, AttackEffectObject::AttackType::NONE, magic, debuffUid, knockback);
}

int ThrowingAttack(const CharacterObject& character, int power) {
    return character.GetAdditionalAtk(static_cast<float>(power)) * ((character.buffThrowingDamage + 100) / 100);
}

// Zero counts as owned; only a negative overlap means the run lacks the buff.
bool RunOwns(const CharacterObject& character, int uid) {
    return character.runHooks != nullptr && character.runHooks->StageBuffOverlap(uid) >= 0;
}

// Does nothing without a character or run hooks.
void ReportShot(int buffUid, const char* what) {
    const CharacterObject* character = Character();
    if (character != nullptr && character->runHooks != nullptr) character->runHooks->BuffShot(buffUid, what);
}

// Either sub skill slot may be empty. It is called once per element use: the lightning burst does
// so for each enemy it shocks, not once per burst.
void UseElement(CharacterObject& character) {
    for (SubSkillObject* sub : {character.subSkillObject1, character.subSkillObject2}) {
        if (sub != nullptr) sub->CheckTrigger(CharacterSubSkillData::TRIGGER::USEELEMENT);
    }
    character.ActiveEquipmentBuff(static_cast<int>(BuffData::EFFECT::METEORSHOWER));
}

// Places the holder and starts its chain from this enemy with the attack and target value of stage
// buff row 3. False means a lookup failed and the holder is untouched: it is neither moved nor
// switched on.
bool StartChain(engine::GameObject& holder, EnemyObject& enemy, engine::Vector3 at) {
    constexpr int kLightningRow = 3;
    auto* chain = holder.GetComponent<ElementLightningObj>();
    const CharacterObject* character = Character();
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetStageBuffData(kLightningRow) : nullptr;
    if (chain == nullptr || character == nullptr || row == nullptr) return false;
    holder.transform().SetPosition(at);
    holder.SetActive(true);
    chain->Init(&enemy, character->GetElementAtk(static_cast<float>(row->power)), row->target);
    chain->Active();
    return true;
}

void Play(engine::Animator* animator, std::string_view clip) {
    if (animator != nullptr) animator->Play(clip, -1, 0);
}

// Without a sound manager the call is silently skipped.
void PlaySound(int number) {
    if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, number);
}

}  // namespace buffhits
