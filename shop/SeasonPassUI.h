#pragma once
#include "lobby/LobbyPanel.h"

// The season pass panel. Only its opening and closing are here yet.
class SeasonPassUI : public LobbyPanel {};
