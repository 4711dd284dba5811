/*
 * Gives a boost its magnet field, its pause at a boss, its block breaking and its finish. The free
 * functions keep no state of their own: the stack count that MagnetOn returns has to be handed
 * back to MagnetOff, and BossPause works through the run hooks and the stage root. FieldBox is the
 * part that remembers, listing by id the colliders its box already covered when it came on.
 */
#include "character/BoostField.h"

#include "buffs/BuffData.h"
#include "character/AttackSensor.h"
#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "character/ColliderArea.h"
#include "character/FrontSensor.h"
#include "character/FrontSensorRules.h"
#include "character/MagnetSelfObj.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "run/BlockObject.h"
#include "run/StageRoot.h"

#include <algorithm>

namespace boostfield {

namespace {
constexpr float kBossPause = 1;
constexpr float kRestScale = 1.5f;
constexpr int kMagnetEffect = static_cast<int>(BuffData::EFFECT::MAGNET);

// Searches by effect because the buffs are keyed by uid; 0 when no MAGNET buff is held.
int MagnetOverlap(const CharacterObject& character) {
    for (const auto& [uid, row] : character.characterBuffDic)
        if (row && row->effect == BuffData::EFFECT::MAGNET) return row->overlap;
    return 0;
}

void ShowMagnetBuff(const CharacterObject& character, bool shown) {
    auto it = character.buffObjDic.find(kMagnetEffect);
    if (it != character.buffObjDic.end() && it->second) it->second->SetActive(shown);
}
}  // namespace

StageRoot* StageOf(const CharacterObject* character) {
    engine::GameObject* root = character && character->runHooks ? character->runHooks->StageRoot() : nullptr;
    return root ? root->GetComponent<StageRoot>() : nullptr;
}

void SetMeleeSensor(const CharacterObject& character, bool on) {
    if (character.meleeAttackSensor) character.meleeAttackSensor->gameObject()->SetActive(on);
}

int MagnetOn(const CharacterObject& character, MagnetSelfObj* magnet) {
    const int overlap = MagnetOverlap(character);
    const int stacks = overlap > 0 ? overlap : 0;
    if (stacks > 0) ShowMagnetBuff(character, false);
    if (magnet) {
        magnet->overlap = stacks + 1;
        // No stack gives a scale of 2; two stacks give 3 * 0.5 + 1.5 = 3.
        const float scale = static_cast<float>(stacks + 1) * 0.5f + kRestScale;
        magnet->transform().SetLocalScale({scale, scale, 1});
        magnet->gameObject()->SetActive(true);
    }
    return stacks;
}

void MagnetOff(const CharacterObject& character, MagnetSelfObj* magnet, int stacks) {
    if (magnet) {
        magnet->overlap = 0;
        magnet->transform().SetLocalScale({kRestScale, kRestScale, 1});
        magnet->gameObject()->SetActive(false);
    }
    // Only a picture that MagnetOn hid is shown again, hence the test on the count it returned.
    if (stacks > 0) ShowMagnetBuff(character, true);
}

engine::Routine BossPause(CharacterObject* character) {
    if (character && character->runHooks) character->runHooks->SetPlayerRootBossDash(false);
    if (StageRoot* stage = StageOf(character)) stage->DashEnd();
    co_await engine::WaitForSeconds(kBossPause);
    if (character && character->runHooks) character->runHooks->SetPlayerRootBossDash(true);
    // The stage is looked up again, so one replaced during the wait is not reached through an old
    // pointer.
    if (StageRoot* stage = StageOf(character)) stage->DashStart();
}

void BreakBlock(CharacterObject* character, engine::Collider2D* other) {
    if (!character || !other || other->gameObject()->tag != "Block") return;
    auto* block = other->gameObject()->GetComponent<BlockObject>();
    if (block && block->GetBlockType() == BlockData::BlockType::BREAK)
        block->Collide(character, block->transform().position());
}

void Release(CharacterObject& character) {
    character.skillOn = false;
    character.attackDisable = false;
    character.jumpDisable = false;
    // The front sensor was deaf through the boost and forgot what stood in the way, and a
    // breakable block the boost broke sent it no word: the run goes on, and whatever still stands
    // there is sensed again at the next step.
    const FrontSensor* front = character.frontSensor;
    // The way is opened only when the sensor is on and lists nothing, and not while the character
    // is stopped at a boss, which is a block of its own.
    if (character.isBlocked && front != nullptr && front->sensorOn && front->CollideList.empty() &&
        !(character.bossOn && character.stopBoss)) {
        frontsensor::WayLeft(character);
    }
    // The flags are cleared first, so the normal state is entered without the boost's locks.
    character.SetNormalState();
    SetMeleeSensor(character, true);
}

void FieldBox::Take(engine::BoxCollider2D* collider) {
    box = collider;
    SetOn(false, false);
}

void FieldBox::SetOn(bool on, bool metBefore) {
    // Asking for the state the box already has changes nothing, so a list gathered at the start
    // survives a repeated call.
    if (!box || box->enabled() == on) return;
    inside.clear();
    box->SetEnabled(on);
    if (!on || !metBefore || !box->isActiveAndEnabled()) return;
    // Ids are kept rather than pointers, so a collider destroyed while listed leaves nothing
    // dangling.
    for (engine::Collider2D* other : InBoxArea(*box)) inside.push_back(other->Id());
}

bool FieldBox::MetBefore(const engine::Collider2D* other) const {
    return other && std::find(inside.begin(), inside.end(), other->Id()) != inside.end();
}

void FieldBox::Left(const engine::Collider2D* other) {
    if (other) inside.erase(std::remove(inside.begin(), inside.end(), other->Id()), inside.end());
}

}  // namespace boostfield
