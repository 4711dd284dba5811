#pragma once
#include "lobby/LobbyPanel.h"

// The seven-day event panel. Only its opening and closing are here yet.
class EventAchievementWeekUI : public LobbyPanel {};
