#pragma once
#include "buffs/FlashBuffObj.h"

// Close-combat hits are cut by the power a stack; the character's damage entry does the sum.
class MeleeGuardBuffObj : public FlashBuffObj {};
