#pragma once
#include "lobby/LobbyPanel.h"

// The tournament panel. Only its opening and closing are here yet.
class TournamentUI : public LobbyPanel {};
