#pragma once
#include "data/ItemData.h"
#include "events/AchievementData.h"

#include <string>

// A profile icon or frame and the profile counter that unlocks it.
class PlayerInfoIconData {
public:
    enum class IconType { NONE = 0, PROFILEICON = 1, PROFILEFRAME = 2, END = 3 };

    std::string uid;
    std::string name;
    std::string explain;
    IconType iconType = IconType::NONE;
    std::string iconName;
    ItemData::Rarity rarity = ItemData::Rarity::NONE;
    AchievementData::ClearCondition condition = AchievementData::ClearCondition::NONE;
    int count = 0;
    bool haveItem = false;

    // The icon and frame shown for an empty or unknown choice.
    static constexpr const char* kDefaultIcon = "profileIcon1";
    static constexpr const char* kDefaultFrame = "profileIconFrame1";

    // A copy of the row part (not the owned flag).
    static PlayerInfoIconData CopyOf(const PlayerInfoIconData& data);
    // The sprite of the row of uid; the default row's when uid is empty or has no row.
    static std::string IconNameOf(const std::string& uid, const char* fallback);
};

template <>
struct EnumNames<PlayerInfoIconData::IconType> {
    static constexpr std::array<std::string_view, 3> names{"NONE", "PROFILEICON", "PROFILEFRAME"};
};
