/*
 * Describes a single event mission as plain data, with the condition it counts, the target and the
 * payout, and gives the text name of each condition. The bingo board uses the condition's number
 * as the key of its progress counters and the uid as the key of a mission's own counter and state.
 */
#pragma once
#include "data/EnumNames.h"

#include <string>

// One mission of a coin or bingo event: what it counts, how far, and the coins it credits.
class EventAchievementData {
public:
    // The numbers matter beyond this enum: they serve as counter keys and as positions in the name
    // table below, so a new condition belongs at the end.
    enum class ClearCondition {
        NONE = 0,
        LOGIN = 1,
        KILLENEMY = 2,
        KILLBOSS = 3,
        BUYSHOPITEM = 4,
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
        EQUIPLEVEL = 23,
        GETJEWEL = 24,
        ALLCLEAR = 25,
        EQUIPCOMMON = 26,
        EQUIPUNCOMMON = 27,
        EQUIPRARE = 28,
        EQUIPHERO = 29,
        EQUIPHERO1 = 30,
        EQUIPHERO2 = 31,
        EQUIPLEGEND = 32,
        EQUIPLEGEND1 = 33,
        EQUIPLEGEND2 = 34,
        EQUIPLEGEND3 = 35,
        EQUIPMYTH = 36,
        EQUIPMYTH1 = 37,
        EQUIPLEVELSUM = 38,
        GETGOLD = 39,
        PLAYSTAGE = 40,
        USECHAPTERBOX = 41,
        USEFASTPATROL = 42,
        USEJEWEL = 43,
        USEABILITYBOOK = 44,
        PLAYLEAGUE = 45,
        // Shares its value with PLAYLEAGUE, so it marks the last condition and not one past it; a
        // loop over all conditions must include it.
        END = 45
    };

    int uid = 0;
    int index = 0;
    std::string name;
    std::string explain;
    ClearCondition clearCondition = ClearCondition::NONE;
    // The mission is reached once its counter is at least this number.
    int count = 0;
    // On the bingo board this amount is credited as tickets 1.
    int clearCoin = 0;
    int linked = 0;
};

template <>
struct EnumNames<EventAchievementData::ClearCondition> {
    // Each name sits at the position of its value, from NONE at 0 to PLAYLEAGUE at 45, which makes
    // 46 entries; END has no name of its own.
    static constexpr std::array<std::string_view, 46> names{"NONE", "LOGIN", "KILLENEMY", "KILLBOSS", "BUYSHOPITEM", "BUYGOLDPASS", "USESTAMINA", "USEGOLD", "USERANDOMBOX", "GETEQUIPMENT", "GETSCROLL", "GETSKILLBOOK", "CLEARSTAGE", "PLAYTOURNAMENT", "PLAYSPECIALDUNGEON", "EQUIPMENTUPGRADE", "EQUIPMENTFUSE", "PLAYERLEVEL", "TOURNAMENTTIER", "ABILITYUP", "GETRARITYEQUIPMENT", "EQUIPRARITYSET", "CHANGESKILLBOOKOPTION", "EQUIPLEVEL", "GETJEWEL", "ALLCLEAR", "EQUIPCOMMON", "EQUIPUNCOMMON", "EQUIPRARE", "EQUIPHERO", "EQUIPHERO1", "EQUIPHERO2", "EQUIPLEGEND", "EQUIPLEGEND1", "EQUIPLEGEND2", "EQUIPLEGEND3", "EQUIPMYTH", "EQUIPMYTH1", "EQUIPLEVELSUM", "GETGOLD", "PLAYSTAGE", "USECHAPTERBOX", "USEFASTPATROL", "USEJEWEL", "USEABILITYBOOK", "PLAYLEAGUE"};
};
