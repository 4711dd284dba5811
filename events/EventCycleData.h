#pragma once
#include "engine/DateTime.h"

// One entry of the server's event cycle, read from the title data's cycle schedule.
class EventCycleData {
public:
    // -1 when no cycle event runs.
    int eventUid = -1;
    int eventName = 0;
    // 1 coin event, 2 event dungeon, 3 seven-day event; 0 none running.
    int eventType = 0;
    int eventIndex = 0;
    int eventReward = 0;
    engine::DateTime eventStartDate;
    engine::DateTime eventEndDate;
};
