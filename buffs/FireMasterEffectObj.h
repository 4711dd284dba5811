#pragma once
#include "buffs/MasterExplosionObj.h"

class FireMasterBuffObj;

// The fire explosion of the fire master; its hits may put fire on the enemies in turn.
class FireMasterEffectObj : public MasterExplosionObj {
public:
    FireMasterBuffObj* fireMasterBuffObj = nullptr;
    engine::Animator* rightAnimator = nullptr;
    engine::Animator* leftAnimator = nullptr;

protected:
    StageBuffEffectObject* Owner() const override;
    int DebuffUid() const override { return 1; }
    void PlayClips() override;
};
