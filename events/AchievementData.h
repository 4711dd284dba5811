/*
 * Holds one quest row together with the name tables of its two enums. A row is plain data: the
 * player's progress is kept elsewhere and found through the row's category, condition and uid. The
 * reward text has to be split by SetRewardItem before the three reward lists can be read.
 */
#pragma once
#include "data/EnumNames.h"

#include <string>
#include <vector>

// One quest (daily, weekly, achievement or main quest): what it counts, how far, and its rewards.
class AchievementData {
public:
    // The numbers are keys: AchievementUI::Counter looks up the player's count by the condition's
    // value, so renumbering an entry would make quests read another condition's count. END repeats
    // the last value, 45, and is not a further condition.
    enum class ClearCondition {
        NONE = 0,
        LOGIN = 1,
        KILLENEMY = 2,
        KILLBOSS = 3,
        BUYSHOPDAILYITEM = 4,
        BUYGOLDPASS = 5,
        USESTAMINA = 6,
        USEGOLD = 7,
        USERANDOMBOX = 8,
        GETEQUIPMENT = 9,
        GETSCROLL = 10,
        GETSKILLBOOK = 11,
        CLEARSTAGE = 12,
        PLAYTOURNAMENT = 13,
        PLAYSPECIALDUNGEON = 14,
        EQUIPMENTUPGRADE = 15,
        EQUIPMENTFUSE = 16,
        PLAYERLEVEL = 17,
        TOURNAMENTTIER = 18,
        ABILITYUP = 19,
        GETRARITYEQUIPMENT = 20,
        EQUIPRARITYSET = 21,
        CHANGESKILLBOOKOPTION = 22,
        PLAYSTAGE = 23,
        CLEARDAILY = 24,
        CLEARWEAKLY = 25,
        USEABILITYBOOK = 26,
        EQUIPMENTLEVELHIGHEST = 27,
        ABILITYHIGHEST1 = 28,
        ABILITYHIGHEST2 = 29,
        ABILITYHIGHEST3 = 30,
        ABILITYHIGHEST4 = 31,
        KILLENEMY1 = 32,
        KILLENEMY2 = 33,
        KILLENEMY3 = 34,
        KILLENEMY4 = 35,
        KILLENEMY5 = 36,
        KILLENEMY6 = 37,
        KILLENEMY7 = 38,
        KILLBOSS1 = 39,
        KILLBOSS2 = 40,
        KILLBOSS3 = 41,
        KILLBOSS4 = 42,
        KILLBOSS5 = 43,
        KILLBOSS6 = 44,
        PURCHASECASH = 45,
        END = 45
    };
    enum class Category { NONE = 0, DAILY = 1, WEEKLY = 2, ACHIEVEMENT = 3, MAIN = 4 };

    // Key of the claimed state in the player's state tables.
    int uid = 0;
    // A text code; the translated text is formatted with the goal as its argument.
    std::string explain;
    ClearCondition clearCondition = ClearCondition::NONE;
    Category category = Category::NONE;
    // The count to reach. For GETRARITYEQUIPMENT and EQUIPRARITYSET it is a rarity step instead,
    // so 7 means legend.
    int clearNum = 0;
    int seasonExp = 0;
    int rewardGold = 0;
    std::string rewardItemString;
    // These three lists run in parallel: index i in each describes the same reward.
    std::vector<std::string> rewardItemUid;
    std::vector<int> rewardItemRarity;
    std::vector<int> rewardItemNum;
    int linked = 0;

    int GetRewardJewel() const { return rewardJewel; }
    void SetRewardJewel(int value) { rewardJewel = value; }
    // Splits the reward text into uid, rarity and count triples; "-" or empty gives one empty reward.
    void SetRewardItem();

private:
    int rewardJewel = 0;
};

template <>
struct EnumNames<AchievementData::ClearCondition> {
    // Names stand in the order of the enum values, 0 to 45, so names[12] is "CLEARSTAGE". A new
    // condition needs its name at the matching position and a larger array size.
    static constexpr std::array<std::string_view, 46> names{"NONE", "LOGIN", "KILLENEMY", "KILLBOSS", "BUYSHOPDAILYITEM", "BUYGOLDPASS", "USESTAMINA", "USEGOLD", "USERANDOMBOX", "GETEQUIPMENT", "GETSCROLL", "GETSKILLBOOK", "CLEARSTAGE", "PLAYTOURNAMENT", "PLAYSPECIALDUNGEON", "EQUIPMENTUPGRADE", "EQUIPMENTFUSE", "PLAYERLEVEL", "TOURNAMENTTIER", "ABILITYUP", "GETRARITYEQUIPMENT", "EQUIPRARITYSET", "CHANGESKILLBOOKOPTION", "PLAYSTAGE", "CLEARDAILY", "CLEARWEAKLY", "USEABILITYBOOK", "EQUIPMENTLEVELHIGHEST", "ABILITYHIGHEST1", "ABILITYHIGHEST2", "ABILITYHIGHEST3", "ABILITYHIGHEST4", "KILLENEMY1", "KILLENEMY2", "KILLENEMY3", "KILLENEMY4", "KILLENEMY5", "KILLENEMY6", "KILLENEMY7", "KILLBOSS1", "KILLBOSS2", "KILLBOSS3", "KILLBOSS4", "KILLBOSS5", "KILLBOSS6", "PURCHASECASH"};
};

template <>
struct EnumNames<AchievementData::Category> {
    static constexpr std::array<std::string_view, 5> names{"NONE", "DAILY", "WEEKLY", "ACHIEVEMENT", "MAIN"};
};
