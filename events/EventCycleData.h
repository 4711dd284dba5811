#pragma once
#include "engine/DateTime.h"

// One entry of the server's event cycle, read from the title data's cycle schedule.
class EventCycleData {
public:
    // The kinds of event, shared by the cycle, the lobby's event schedule and the profile's record.
    // The cycle carries COIN and DUNGEON; WEEK is only ever the profile's own first event.
    enum class EventType { NONE = 0, COIN = 1, DUNGEON = 2, WEEK = 3, BINGO = 4, ATTENDANCE = 5 };
    static bool IsType(int type, EventType kind) { return type == static_cast<int>(kind); }
    // The profile's event uid of its seven-day event, which no cycle lists.
    static constexpr int kWeekEventUid = 1;

    // -1 when no cycle event runs.
    int eventUid = -1;
    int eventName = 0;
    // An EventType number; 0 when none runs.
    int eventType = 0;
    int eventIndex = 0;
    int eventReward = 0;
    engine::DateTime eventStartDate;
    engine::DateTime eventEndDate;
};
