#pragma once
#include "buffs/MagicBallBuffObj.h"

// The ice balls.
class MagicBallIceBuffObj : public MagicBallBuffObj {};
