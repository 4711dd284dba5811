#pragma once
#include "lobby/LobbyPanel.h"

// The stage pass tab of the pass root. Only its opening and closing are here yet.
class StagePassUI : public LobbyPanel {};
