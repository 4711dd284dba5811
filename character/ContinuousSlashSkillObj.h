#pragma once
#include "character/SkillObject.h"

class SkillAttackObj;

// A flurry in front of the character: the enemies its area collects while the visual fades take
// ten hits of skillPower each when the fade ends.
class ContinuousSlashSkillObj : public SkillObject {
public:
    SkillAttackObj* skillAttackObj = nullptr;

    void Awake() override;
    void UseSkill() override;
    // Bound to the finished event of the visual's alpha tween.
    void TweenEnd();
};
