#pragma once
#include "buffs/StageBuffEffectObject.h"

// The kunai master: on its first frame it lets the up and down shots held bounce once; shots
// bought after it take that from their own purchase.
class KunaiMasterBuffObj : public StageBuffEffectObject {
public:
    bool useBuff = false;

    void Update() override;
    void BuffEffect() override;
    void BuffEnd() override {}
};
