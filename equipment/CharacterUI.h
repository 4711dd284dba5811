#pragma once
#include "lobby/LobbyPanel.h"

// The character panel. Only its opening and closing are here yet.
class CharacterUI : public LobbyPanel {};
