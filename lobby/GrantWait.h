#pragma once

// A claim asked of the lobby's grant (`LobbyUI::AskRewardItem`) whose answer has not come yet: while
// the grant record is busy the ask waits in line, and a second tap meanwhile would ask for the same
// reward again. The claim's mark ends the wait; a refused ask leaves no grant running or waiting,
// which ends it as well.
class GrantWait {
public:
    // The last ask still waits, so this tap is ignored.
    bool Waiting();
    void Asked() { asked = true; }
    void Answered() { asked = false; }

private:
    bool asked = false;
};
