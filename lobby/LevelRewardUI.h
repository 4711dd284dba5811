#pragma once
#include "lobby/LobbyPanel.h"

// The level reward panel. Only its opening and closing are here yet.
class LevelRewardUI : public LobbyPanel {};
