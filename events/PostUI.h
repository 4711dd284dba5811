#pragma once
#include "lobby/LobbyPanel.h"

// The mail box. Only its opening and closing are here yet.
class PostUI : public LobbyPanel {};
