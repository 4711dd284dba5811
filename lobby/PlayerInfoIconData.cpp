#include "lobby/PlayerInfoIconData.h"

PlayerInfoIconData PlayerInfoIconData::CopyOf(const PlayerInfoIconData& data) {
    PlayerInfoIconData copy;
    copy.uid = data.uid;
    copy.name = data.name;
    copy.explain = data.explain;
    copy.iconType = data.iconType;
    copy.iconName = data.iconName;
    copy.rarity = data.rarity;
    copy.condition = data.condition;
    copy.count = data.count;
    return copy;
}
