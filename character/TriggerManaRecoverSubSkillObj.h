/*
 * Takes its whole behaviour from CooltimeSubSkillObj and adds nothing to it.
 */
#pragma once
#include "character/CooltimeSubSkillObj.h"

class TriggerManaRecoverSubSkillObj : public CooltimeSubSkillObj {
public:
};
