#pragma once
#include "buffs/EquipmentBuffEffectObject.h"

// An option that grants the run a stage buff once, as if bought, at its creation.
class GrantStageBuffObj : public EquipmentBuffEffectObject {
public:
    void BuffEffect() override;
    void BuffEnd() override {}

protected:
    // The stage buff uid to grant; none (0) grants nothing.
    virtual int GrantedUid() const = 0;
};
