/*
 * Runs a timed buff as one coroutine: it raises attack speed and defence, sets the armour and
 * state flags, fires the knockback ring, waits, then undoes the changes to the character and
 * reports the skill finished.
 */
#include "character/ReinforceSkillObj.h"

#include "character/CharacterObject.h"
#include "character/PlayerKnockbackAttack.h"
#include "engine/GameObject.h"
#include "engine/anim/ParticleSystem.h"

#include <utility>

namespace {
constexpr float kDefenceUp = 30;
}  // namespace

void ReinforceSkillObj::Init(std::shared_ptr<CharacterSkillData> row) {
    SkillObject::Init(std::move(row));
    // The ring takes its owner from characterObject, so that has to be set before Init runs.
    if (knockbackEffect) knockbackEffect->SetCharacterObject(characterObject);
    on = false;
}

void ReinforceSkillObj::UseSkill() { StartCoroutine(Reinforce()); }

engine::Routine ReinforceSkillObj::Reinforce() {
    CharacterObject& c = *characterObject;
    // This use's own share, taken back at its end.
    const auto speedUp = static_cast<float>(skillPower);
    if (effectObj) effectObj->SetActive(true);
    c.AddBuffAtkSpeed(speedUp);
    c.buffDef += kDefenceUp;
    // Called after each change of the speed buff, here and at the end.
    c.SetAttackSpeed();
    c.superAmorOn = true;
    c.skillNormalState = true;
    if (knockbackEffect) {
        knockbackEffect->Init({0, 0, 0}, 0, {3, 3}, 0.1f, 0);
        knockbackEffect->gameObject()->SetActive(true);
        knockbackEffect->ActiveEffect();
    }
    if (reinforceEffect) reinforceEffect->SetActive(true);
    if (reinforceParticle) reinforceParticle->Play();

    co_await engine::WaitForSeconds(static_cast<float>(skillDuration));

    if (reinforceEffect) reinforceEffect->SetActive(false);
    c.AddBuffAtkSpeed(-speedUp);
    // Subtracting keeps what others added during the wait: 10 becomes 40, another buff makes it
    // 45, and 15 remains.
    c.buffDef -= kDefenceUp;
    c.SetAttackSpeed();
    c.superAmorOn = false;
    c.skillNormalState = false;
    c.FinishSkill();
}
