#pragma once
#include "modes/DailyDungeonEffectObj.h"

// The effect objects of the daily dungeon effects that the run applies as modifiers when it starts:
// each kind has its class, which carries no behaviour of its own. The combat ration, which acts
// during the run, is CombatRationObj.
class RunFastObj final : public DailyDungeonEffectObj {};
class GiganticObj final : public DailyDungeonEffectObj {};
class AirWalkObj final : public DailyDungeonEffectObj {};
class SkillMasterObj final : public DailyDungeonEffectObj {};
class WizardObj final : public DailyDungeonEffectObj {};
class WindyDayObj final : public DailyDungeonEffectObj {};
class DoomsDayObj final : public DailyDungeonEffectObj {};
class BerserkerObj final : public DailyDungeonEffectObj {};
class RubberBootsObj final : public DailyDungeonEffectObj {};
class WinterClothesObj final : public DailyDungeonEffectObj {};
class FireproofSuitObj final : public DailyDungeonEffectObj {};
class IntuitionObj final : public DailyDungeonEffectObj {};
class IronWallDefenseObj final : public DailyDungeonEffectObj {};
class ConcentratedFireObj final : public DailyDungeonEffectObj {};
class BinaryChoiceObj final : public DailyDungeonEffectObj {};
