#pragma once
#include "lobby/LobbyPanel.h"

// The event dungeon panel. Only its opening and closing are here yet.
class EventDungeonUI : public LobbyPanel {};
