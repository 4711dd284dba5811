#pragma once
#include "engine/Component.h"
#include "engine/DateTime.h"

#include <vector>

class PostUI;

// Watches the title-news mails' start and end times while the lobby is up, so that mails appear
// and run out without the box being opened again.
class PostTimer : public engine::Component {
public:
    PostUI* postUI = nullptr;
    std::vector<engine::DateTime> endTimeList;
    bool timerOn = false;

    void Init();
    void Update() override;
    void CheckNextTimer();
};
