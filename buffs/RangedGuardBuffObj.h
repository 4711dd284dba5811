#pragma once
#include "buffs/StageBuffEffectObject.h"

// Ranged hits are cut by the power a stack; the character's damage entry does the sum.
class RangedGuardBuffObj : public StageBuffEffectObject {};
