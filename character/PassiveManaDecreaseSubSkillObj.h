#pragma once
#include "character/CooltimeSubSkillObj.h"

class PassiveManaDecreaseSubSkillObj : public CooltimeSubSkillObj {
public:
    int useMana = 0;  // kept for the row's kind; skill points are the cool-down's
};
