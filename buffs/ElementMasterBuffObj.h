#pragma once
#include "buffs/StageBuffEffectObject.h"

// The element damage bonus rises by the row's power, once at every switch-on.
class ElementMasterBuffObj : public StageBuffEffectObject {
public:
    void BuffEffect() override;
};
