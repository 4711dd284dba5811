#pragma once
#include "lobby/LobbyPanel.h"

// The piggy bank popup. Only its opening and closing are here yet.
class PiggyBankPackageUI : public LobbyPanel {};
