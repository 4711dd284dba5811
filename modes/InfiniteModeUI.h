#pragma once
#include "lobby/LobbyPanel.h"

// The infinite-mode panel. Only its opening and closing are here yet.
class InfiniteModeUI : public LobbyPanel {};
