#pragma once
#include "buffs/MasterExplosionObj.h"

#include <vector>

class LightningMasterBuffObj;

// The thunderbolt of the lightning master; its hits may put lightning on the enemies in turn.
class LightningMasterEffectObj : public MasterExplosionObj {
public:
    LightningMasterBuffObj* lightningMasterBuffObj = nullptr;
    std::vector<engine::Animator*> lineAnimator1;
    std::vector<engine::Animator*> lineAnimator2;
    std::vector<engine::Animator*> lineAnimator3;

protected:
    StageBuffEffectObject* Owner() const override;
    int DebuffUid() const override { return 3; }
    void PlayClips() override;
    void NoHitEffect() override;
};
