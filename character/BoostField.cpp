#include "character/BoostField.h"

#include "buffs/BuffData.h"
#include "character/AttackSensor.h"
#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "character/MagnetSelfObj.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "run/BlockObject.h"
#include "run/StageRoot.h"

namespace boostfield {

namespace {
constexpr float kBossPause = 1;
constexpr float kRestScale = 1.5f;
constexpr int kMagnetEffect = static_cast<int>(BuffData::EFFECT::MAGNET);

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
    if (stacks > 0) ShowMagnetBuff(character, true);
}

engine::Routine BossPause(CharacterObject* character) {
    if (character && character->runHooks) character->runHooks->SetPlayerRootBossDash(false);
    if (StageRoot* stage = StageOf(character)) stage->DashEnd();
    co_await engine::WaitForSeconds(kBossPause);
    if (character && character->runHooks) character->runHooks->SetPlayerRootBossDash(true);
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
    character.SetNormalState();
    SetMeleeSensor(character, true);
}

}  // namespace boostfield
