#pragma once
#include "buffs/FlashBuffObj.h"

// Every jump of the character makes it invincible for a moment; the buff's visual flashes. The character's jump and damage entry do the work.
class AgilityBuffObj : public FlashBuffObj {};
