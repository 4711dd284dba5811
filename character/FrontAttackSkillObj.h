#pragma once
#include "character/SkillObject.h"

class SkillAttackObj;

namespace engine {
class TweenPosition;
}

// A wave travels forward from the character, collecting the enemies it passes, and strikes them
// all when its tween ends.
class FrontAttackSkillObj : public SkillObject {
public:
    engine::TweenPosition* tweenPosition = nullptr;
    bool skillOn = false;  // the range box's own flag is the one that counts

    void Awake() override;
    void Init(std::shared_ptr<CharacterSkillData> row) override;
    void UseSkill() override;
    // Bound to the end of the wave's position tween.
    void tweenEnd();

private:
    SkillAttackObj* RangeBox() const;
};
