/*
 * Turns a stored icon or frame uid into the sprite name to show, and duplicates table rows for
 * holders that keep their own ownership flag.
 */
#include "lobby/PlayerInfoIconData.h"

#include "data/DBManager.h"

namespace {

std::string RowIconName(const std::string& uid) {
    if (uid.empty() || DBManager::instance == nullptr) return {};
    const auto row = DBManager::instance->GetPlayerInfoIconData(uid);
    return row != nullptr ? row->iconName : std::string();
}

}  // namespace

std::string PlayerInfoIconData::IconNameOf(const std::string& uid, const char* fallback) {
    // RowIconName gives an empty name for an empty uid, an absent manager or a missing row, so
    // each failure falls to the next step; last, the fallback uid itself serves as the sprite
    // name.
    if (std::string name = RowIconName(uid); !name.empty()) return name;
    if (std::string name = RowIconName(fallback); !name.empty()) return name;
    return fallback;
}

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
