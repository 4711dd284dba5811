// The character's passive main skill: skill-point gains and melee hits fire it.
#include "character/CharacterObject.h"

#include "character/SkillObject.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"

void CharacterObject::PassiveSkillOn() {
    if (skillObject && skill.passive && !skillOn) skillObject->UseSkill();
}

void CharacterObject::PassiveSkillOn(EnemyObject* target) {
    if (skillObject && skill.passive && !skillOn) skillObject->UseSkill(target ? target->gameObject() : nullptr);
}
