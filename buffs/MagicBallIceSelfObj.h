#pragma once
#include "buffs/MagicBallSelfObj.h"

// The ice balls' holder: a landing carries ice, and every hit sounds.
class MagicBallIceSelfObj : public MagicBallSelfObj {
public:
    static constexpr int kHitSound = 59;

protected:
    const char* Clip() const override { return "06_fx_magic_ball_ice"; }
    int DebuffUid() const override { return 2; }
    int HitSound() const override { return kHitSound; }
};
