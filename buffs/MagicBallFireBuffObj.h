#pragma once
#include "buffs/MagicBallBuffObj.h"

// The fire balls.
class MagicBallFireBuffObj : public MagicBallBuffObj {};
