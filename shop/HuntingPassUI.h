#pragma once
#include "lobby/LobbyPanel.h"

// The hunting pass tab of the pass root. Only its opening and closing are here yet.
class HuntingPassUI : public LobbyPanel {};
