/*
 * Using the skill shows the effect and sets skillCount to skillPower, dropping any remainder.
 */
#include "character/BarrierSkillObj.h"

#include "engine/GameObject.h"

void BarrierSkillObj::Awake() {
    if (effectObj) effectObj->SetActive(false);
}

void BarrierSkillObj::UseSkill() {
    if (effectObj) effectObj->SetActive(true);
    skillCount = skillPower;
}
