#pragma once
#include "buffs/StageBuffEffectObject.h"

// The magic ball master: on its first frame it makes the balls held faster and bigger, by the
// row's first and second chance in percent; balls bought later are not raised.
class MagicBallMasterBuffObj : public StageBuffEffectObject {
public:
    bool used = false;

    void Update() override;
    void BuffEffect() override;
    void BuffEnd() override;
};
