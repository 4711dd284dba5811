#pragma once
#include "buffs/FlashBuffObj.h"

// Part of every hit is paid with skill points; the character's damage entry does the sum and
// flashes the shield.
class ManaShieldBuffObj : public FlashBuffObj {};
