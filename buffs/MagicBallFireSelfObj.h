#pragma once
#include "buffs/MagicBallSelfObj.h"

// The fire balls' holder: a landing carries fire.
class MagicBallFireSelfObj : public MagicBallSelfObj {
protected:
    const char* Clip() const override { return "06_fx_magic_ball_fire"; }
    int DebuffUid() const override { return 1; }
};
