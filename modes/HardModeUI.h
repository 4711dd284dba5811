#pragma once
#include "lobby/LobbyPanel.h"

// The hard mode panel. Only its opening and closing are here yet.
class HardModeUI : public LobbyPanel {};
