#pragma once
#include "lobby/LobbyPanel.h"

// The remove-ads package panel, part of the lobby screen. Only its opening and closing are here yet.
class RemoveAdsUI : public LobbyPanel {};
