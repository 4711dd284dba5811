#pragma once
#include "lobby/LobbyPanel.h"

// The event attendance panel. Only its opening and closing are here yet.
class EventAttendanceUI : public LobbyPanel {};
