#include "character/DashSkillObj.h"

#include "buffs/BuffData.h"
#include "character/AttackSensor.h"
#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "character/FrontSensor.h"
#include "character/MagnetSelfObj.h"
#include "character/PlayerHit.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "run/BlockObject.h"
#include "run/StageRoot.h"

namespace {
constexpr engine::Vector2 kDashKnockback{18, 6};
constexpr float kInvincibleAfterDash = 1.5f;
constexpr float kBossPause = 1;
constexpr float kForcedEndInvincible = 1;
constexpr int kMagnetEffect = static_cast<int>(BuffData::EFFECT::MAGNET);

StageRoot* StageOf(const CharacterObject* character) {
    engine::GameObject* root = character && character->runHooks ? character->runHooks->StageRoot() : nullptr;
    return root ? root->GetComponent<StageRoot>() : nullptr;
}

float DashDuration(const CharacterObject* character) {
    const StageRoot* stage = StageOf(character);
    return stage ? stage->dashDuration : 1.0f;
}

int MagnetOverlap(const CharacterObject& character) {
    for (const auto& [uid, row] : character.characterBuffDic)
        if (row && row->effect == BuffData::EFFECT::MAGNET) return row->overlap;
    return 0;
}

void ShowMagnetBuff(const CharacterObject& character, bool shown) {
    auto it = character.buffObjDic.find(kMagnetEffect);
    if (it != character.buffObjDic.end() && it->second) it->second->SetActive(shown);
}

void SetMeleeSensor(const CharacterObject& character, bool on) {
    if (character.meleeAttackSensor) character.meleeAttackSensor->gameObject()->SetActive(on);
}
}  // namespace

void DashSkillObj::Start() {
    haveMagnetBuff = 0;
    on = false;
    effectN = 0;
}

void DashSkillObj::UseSkill() {
    StopCoroutine(dashCoroutine);
    dashCoroutine = StartCoroutine(DashRoutine());
}

engine::Routine DashSkillObj::DashRoutine() {
    CharacterObject* character = characterObject;
    if (!character) co_return;
    if (effectObj) effectObj->SetActive(true);
    SetMeleeSensor(*character, false);
    if (character->runHooks) character->runHooks->Dash(0);
    if (character->frontSensor) character->frontSensor->SensorOff();
    on = true;

    const int magnet = MagnetOverlap(*character);
    haveMagnetBuff = magnet > 0 ? magnet : 0;
    if (haveMagnetBuff > 0) ShowMagnetBuff(*character, false);
    if (magnetObj) {
        magnetObj->overlap = haveMagnetBuff + 1;
        const float scale = static_cast<float>(haveMagnetBuff + 1) * 0.5f + 1.5f;
        magnetObj->transform().SetLocalScale({scale, scale, 1});
        magnetObj->gameObject()->SetActive(true);
    }

    const float duration = DashDuration(character);
    character->InvincibleOn(duration + kInvincibleAfterDash, 0);
    co_await engine::WaitForSeconds(duration);

    StopCoroutine(bossHitCoroutine);
    bossHitCoroutine = {};
    if (character->frontSensor) character->frontSensor->SensorOn();
    on = false;
    if (character->runHooks) character->runHooks->DashStop();
    if (effectObj) effectObj->SetActive(false);
    ResetMagnet();
    ReleaseCharacter();
}

void DashSkillObj::EndSkill() {
    StopCoroutine(dashCoroutine);
    dashCoroutine = {};
    SkillObject::EndSkill();
    // A forced end closes the dash the way its own end does: no more dash-power strikes, the way
    // ahead sensed again, no boss pause left to move the character root later.
    StopCoroutine(bossHitCoroutine);
    bossHitCoroutine = {};
    on = false;
    CharacterObject* character = characterObject;
    if (!character) return;
    if (character->frontSensor) character->frontSensor->SensorOn();
    if (character->runHooks) character->runHooks->DashStop();
    ResetMagnet();
    character->InvincibleOn(kForcedEndInvincible, -1);
    ReleaseCharacter();
}

void DashSkillObj::ResetMagnet() {
    if (magnetObj) {
        magnetObj->overlap = 0;
        magnetObj->transform().SetLocalScale({1.5f, 1.5f, 1});
        magnetObj->gameObject()->SetActive(false);
    }
    if (haveMagnetBuff > 0 && characterObject) ShowMagnetBuff(*characterObject, true);
}

void DashSkillObj::ReleaseCharacter() {
    CharacterObject& character = *characterObject;
    character.skillOn = false;
    character.windFieldOn = false;
    character.attackDisable = false;
    character.jumpDisable = false;
    character.SetNormalState();
    addDuration = 0;
    SetMeleeSensor(character, true);
}

engine::Routine DashSkillObj::BossHit() {
    CharacterObject* character = characterObject;
    if (character && character->runHooks) character->runHooks->SetPlayerRootBossDash(false);
    if (StageRoot* stage = StageOf(character)) stage->DashEnd();
    co_await engine::WaitForSeconds(kBossPause);
    if (character && character->runHooks) character->runHooks->SetPlayerRootBossDash(true);
    if (StageRoot* stage = StageOf(character)) stage->DashStart();
}

void DashSkillObj::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!on || !other || !characterObject || !playerhit::IsEnemyTag(*other->gameObject())) return;
    EnemyCollideSensor* sensor = playerhit::SensorOf(other);
    if (!sensor) return;
    if (sensor->enemyObject && sensor->enemyObject->IsBoss()) bossHitCoroutine = StartCoroutine(BossHit());
    sensor->PlayerAttacked(static_cast<float>(characterObject->GetDashAtk()), AttackEffectObject::AttackType::DASH,
                           playerhit::kDamageTypeNone, 1, false, false, -1, kDashKnockback);
    PlayHitVisual();
}

void DashSkillObj::PlayHitVisual() {
    const size_t slots = playerhit::SlashSlots(slashObj, slashAnimator, hitEffect);
    if (slots == 0) return;
    const size_t slot = static_cast<size_t>(effectN) % slots;
    effectN = static_cast<int>((slot + 1) % slots);
    playerhit::PlaySlashSlot(slashObj, slashAnimator, hitEffect, slot, transform().position());
}

void DashSkillObj::OnTriggerStay2D(engine::Collider2D* other) {
    if (!on || !other || !characterObject || other->gameObject()->tag != "Block") return;
    auto* block = other->gameObject()->GetComponent<BlockObject>();
    if (block && block->GetBlockType() == BlockData::BlockType::BREAK)
        block->Collide(characterObject, block->transform().position());
}
