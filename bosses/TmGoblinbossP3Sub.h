#pragma once
#include "engine/Component.h"

// The tournament goblin boss's dash piece: an enemy melee box it owns hurts the character.
class TmGoblinbossP3Sub : public engine::Component {};
