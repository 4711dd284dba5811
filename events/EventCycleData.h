#pragma once

// The current entry of the server's event cycle. Only what the profile's guard reads is here
// yet; the cycle schedule comes with the events subsystem.
class EventCycleData {
public:
    int eventUid = -1;
    // 1 coin event, 2 event dungeon, 3 seven-day event; 0 none running.
    int eventType = 0;
};
