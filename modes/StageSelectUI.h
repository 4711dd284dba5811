#pragma once
#include "lobby/LobbyPanel.h"

// The stage select panel. Only its opening and closing are here yet.
class StageSelectUI : public LobbyPanel {};
