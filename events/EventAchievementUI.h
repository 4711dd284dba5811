#pragma once
#include "lobby/LobbyPanel.h"

// The coin event panel. Only its opening and closing are here yet.
class EventAchievementUI : public LobbyPanel {};
