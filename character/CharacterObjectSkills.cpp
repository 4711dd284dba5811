// The character's main skill: the button starts it, passive kinds fire on skill-point gains and
// melee hits, and every kind finishes through FinishSkill.
#include "character/CharacterObject.h"

#include "character/CharacterRunHooks.h"
#include "character/FrontSensor.h"
#include "character/SkillObject.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"

#include <limits>

namespace {
// These kinds act on their own triggers; a button press reaches them too, but must not leave the
// skill marked running, or their triggers would never fire again.
bool IsAutomatic(const CharacterSkillData& row) {
    using EFFECT = CharacterSkillData::EFFECT;
    return row.effect == EFFECT::AUTOREINFORCEATTACK || row.effect == EFFECT::AUTOBUFFSHOP ||
           row.effect == EFFECT::AUTOSWORDAURA;
}
}  // namespace

bool CharacterObject::SkillReady() const {
    if (runHooks && !runHooks->SkillAble()) return false;
    if (!skillObject || !skillObject->skillData || change) return false;
    return !skillOn || skillObject->skillData->updatable;
}

void CharacterObject::ActiveSkill() {
    if (!SkillReady()) return;
    const CharacterSkillData& row = *skillObject->skillData;
    AllAttackOff();
    nowAction = NOWACTION::NONE;
    if (IsAutomatic(row)) {
        skillObject->UseSkill();
        return;
    }
    skillOn = true;
    skillObject->UseSkill();
    SkillUsed();
}

void CharacterObject::FinishSkill() {
    skillOn = false;
    if (skillObject) skillObject->EndSkill();
    attackDisable = jumpDisable = false;
    if (runHooks && skillObject) runHooks->SkillEnded(skillObject->effect);
    if (runHooks && runHooks->Cleared()) return;
    // In the air the landing decides the pose: asking the front sensor would start the run's pose
    // mid-jump when the way is clear.
    if (!isGrounded) return;
    if (frontSensor && frontSensor->CheckFrontBlocked()) PlayState("Idle");
}

void CharacterObject::SkillUsed() {
    if (runHooks && skillObject) runHooks->SkillUsed(skillObject->effect);
}

bool CharacterObject::BarrierSkillTakes(engine::Decimal& damage) {
    if (!skillOn || !skillObject || skillObject->skillCount <= 0) return false;
    if (skillObject->effect != static_cast<int>(CharacterSkillData::EFFECT::BARRIER)) return false;
    const engine::Decimal whole = damage.Truncate();
    const engine::Decimal cap(std::numeric_limits<int>::max());
    const int drawn = whole > cap ? std::numeric_limits<int>::max() : whole.ToInt32();
    const int uncovered = skillObject->UseSkillPower(drawn);
    if (skillObject->skillCount == 0) FinishSkill();
    if (uncovered <= 0) return true;
    damage = engine::Decimal(uncovered) + (damage - whole) + (whole - engine::Decimal(drawn));
    return false;
}

void CharacterObject::PassiveSkillOn() {
    if (skillObject && skill.passive && !skillOn) skillObject->UseSkill();
}

void CharacterObject::PassiveSkillOn(EnemyObject* target) {
    if (skillObject && skill.passive && !skillOn) skillObject->UseSkill(target ? target->gameObject() : nullptr);
}
