#pragma once
#include "lobby/LobbyPanel.h"

// The monthly package offer. Only its opening and closing are here yet.
class MonthlyAmountPackageUI : public LobbyPanel {};
