#pragma once
#include "lobby/LobbyPanel.h"

class HuntingPassUI;
class StagePassUI;

// The pass root panel. Only its opening and closing are here yet.
class PassRootUI : public LobbyPanel {
public:
    engine::GameObject* passUIRoot = nullptr;
    StagePassUI* stagePassUI = nullptr;
    HuntingPassUI* huntingPassUI = nullptr;
};
