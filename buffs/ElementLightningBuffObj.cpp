/*
 * A struck enemy becomes the start of a lightning chain run by the linked ElementLightningObj.
 * buffActive is shared by BuffEffect and BuffEnd: once a chain starts, further hits are ignored
 * until BuffEnd hides the effect and clears the flag. Init gives the chain a pointer back to this
 * buff.
 */
#include "buffs/ElementLightningBuffObj.h"

#include "buffs/BuffHits.h"
#include "buffs/ElementLightningObj.h"
#include "character/CharacterObject.h"
#include "data/DBManager.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"

namespace {

constexpr int kLightningUid = 3;
constexpr int kSoundLightning = 54;

}  // namespace

void ElementLightningBuffObj::Init(const StageBuffData& data, SIDE ownerSide, engine::GameObject* carrier, int newOverlap) {
    StageBuffEffectObject::Init(data, ownerSide, carrier, newOverlap);
    if (lightning != nullptr) lightning->parantObj = this;
    // The character's chain strikes where the enemies are, so it moves with the stage, not with
    // the character; an enemy's copy keeps its unused chain with it.
    engine::GameObject* root = buffhits::StageRootObject();
    // The parent check makes the move happen once: after it the effect is no longer a child of
    // this object, so another Init leaves it where it is.
    if (effectObj != nullptr && root != nullptr && buffhits::EnemyOf(carrier) == nullptr &&
        effectObj->transform().parent() == &transform()) {
        effectObj->transform().SetParent(&root->transform(), true);
    }
}

void ElementLightningBuffObj::BuffEffect(engine::GameObject* enemyObject) {
    EnemyObject* enemy = buffhits::EnemyOf(enemyObject);
    CharacterObject* character = buffhits::Character();
    if (enemy == nullptr || lightning == nullptr || character == nullptr || buffActive) return;
    // Power and target come from the row with kLightningUid, not from the data this buff was given
    // in Init.
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetStageBuffData(kLightningUid) : nullptr;
    if (row == nullptr) return;
    // Set only after every early return. If it were set earlier, a missing row would leave the
    // flag on with no chain running, and later hits would be turned away.
    buffActive = true;
    if (effectObj != nullptr) {
        // The effect is placed on the struck enemy and shown before the chain is set up and
        // started.
        effectObj->transform().SetPosition(enemyObject->transform().position());
        effectObj->SetActive(true);
    }
    lightning->Init(enemy, character->GetElementAtk(static_cast<float>(row->power)), row->target);
    lightning->Active();
    buffhits::PlaySound(kSoundLightning);
}

void ElementLightningBuffObj::BuffEnd() {
    if (effectObj != nullptr) effectObj->SetActive(false);
    buffActive = false;
}
