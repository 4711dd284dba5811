#pragma once
#include "buffs/MasterExplosionObj.h"

#include <vector>

class IceMasterBuffObj;

// The ice-flower explosion of the ice master; its hits may put ice on the enemies in turn.
class IceMasterEffectObj : public MasterExplosionObj {
public:
    IceMasterBuffObj* iceMasterBuffObj = nullptr;
    std::vector<engine::Animator*> armAnimator;
    std::vector<engine::Animator*> armSubAnimator;

protected:
    StageBuffEffectObject* Owner() const override;
    int DebuffUid() const override { return 2; }
    void PlayClips() override;
};
