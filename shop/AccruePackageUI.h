#pragma once
#include "lobby/LobbyPanel.h"

// The accrued package panel. Only its opening and closing are here yet.
class AccruePackageUI : public LobbyPanel {};
