/*
 * Builds a separate row from an existing one, field by field, leaving the source untouched.
 */
#include "buffs/StageBuffData.h"

StageBuffData StageBuffData::CopyOf(const StageBuffData& data) {
    // The copy starts from the defaults, so a field added to StageBuffData needs its own line
    // below or the copy will keep the default.
    StageBuffData copy;
    copy.uid = data.uid;
    copy.name = data.name;
    copy.explain = data.explain;
    copy.effect = data.effect;
    copy.iconName = data.iconName;
    copy.power = data.power;
    copy.target = data.target;
    copy.duration = data.duration;
    copy.delay = data.delay;
    copy.maxOverlap = data.maxOverlap;
    copy.chance1 = data.chance1;
    copy.chance2 = data.chance2;
    copy.price = data.price;
    copy.prefabIndex = data.prefabIndex;
    copy.buffRarity = data.buffRarity;
    copy.probability = data.probability;
    copy.unlock = data.unlock;
    return copy;
}
