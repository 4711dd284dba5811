#pragma once
#include "engine/DateTime.h"

// One event of the server's event schedule, as the profile's joined-event refresh reads it. The
// schedule reader and the rest of the event fields come with the events subsystem.
class EventData {
public:
    int eventUid = 0;
    int eventName = 0;
    int eventType = 0;
    int eventIndex = 0;
    int eventReward = 0;
    engine::DateTime eventStartDate;
    engine::DateTime eventEndDate;
};
