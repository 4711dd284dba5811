/*
 * Checks the account's content unlocks first, then hands the start to the lobby's own starters and
 * passes back whether they started.
 */
#include "app/ModeStarts.h"

#include "lobby/LobbyUI.h"
#include "modes/SpecialDungeonUI.h"
#include "online/TimeServer.h"
#include "profile/Player.h"

bool StartInfinite() {
    LobbyUI::lastRefusal.clear();
    if (!LobbyUI::ContentUnlocked(static_cast<int>(Player::UnlockContents::INFINITEDUNGEON))) {
        LobbyUI::lastRefusal = "locked";
        return false;
    }
    if (LobbyUI::PlayInfiniteMode()) return true;
    LobbyUI::lastRefusal = "no stage";
    return false;
}

bool StartDungeon(const std::string& kind) {
    LobbyUI::lastRefusal.clear();
    if (!LobbyUI::ContentUnlocked(static_cast<int>(Player::UnlockContents::SPECIALDUNGEON))) {
        LobbyUI::lastRefusal = "locked";
        return false;
    }
    if (kind == "daily") {
        // The effects are chosen ahead of the start; without a time server that choice is skipped
        // and the start still goes on.
        if (TimeServer::instance != nullptr) SpecialDungeonUI::ChooseDayEffects(TimeServer::instance->GetServerTime());
        return LobbyUI::StartDailyDungeon();
    }
    // Any text other than "daily" or "gold" starts the scroll dungeon.
    return kind == "gold" ? LobbyUI::StartGoldDungeon() : LobbyUI::StartScrollDungeon();
}
