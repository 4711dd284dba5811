#pragma once
#include "lobby/LobbyPanel.h"

// The achievement panel. Only its opening and closing are here yet.
class AchievementUI : public LobbyPanel {};
