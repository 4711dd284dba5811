#pragma once
#include <string>

// The modes' starts of `play --dungeon`, as the special dungeon panel's buttons start them: the day's
// two effects handed to a daily run, then the lobby's stamina starter. Refused ("locked", or the
// starter's refusal in `LobbyUI::lastRefusal`) while the account has not unlocked the dungeons.
bool StartDungeon(const std::string& kind);
// `play --infinite`: the infinite run as the infinite-mode panel's play button starts it; refused
// ("locked") while the account has not unlocked infinite mode.
bool StartInfinite();
