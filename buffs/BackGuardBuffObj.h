#pragma once
#include "buffs/FlashBuffObj.h"

// Cuts the damage of hits from behind; the buff's visual flashes at each one. The character's jump and damage entry do the work.
class BackGuardBuffObj : public FlashBuffObj {};
