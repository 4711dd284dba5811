#pragma once
#include "lobby/LobbyPanel.h"

// The attendance panel. Only its opening and closing are here yet; closing it runs the lobby's
// monthly package offer, which waited for it.
class AttendanceUI : public LobbyPanel {
public:
    void UIOff() override;
};
