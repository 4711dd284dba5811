#pragma once
#include "lobby/LobbyPanel.h"

// The discount package panel. Only its opening and closing are here yet.
class DiscountFreePackageUI : public LobbyPanel {};
