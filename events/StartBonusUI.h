#pragma once
#include "lobby/LobbyPanel.h"

// The start-bonus panel. Only its opening and closing are here yet.
class StartBonusUI : public LobbyPanel {};
