#pragma once
#include "engine/Component.h"

// Marks the dash attack's effect object on a template; it acts on nothing.
class DashAttackSkillEffectObj : public engine::Component {};
