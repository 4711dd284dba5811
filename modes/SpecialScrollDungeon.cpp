/*
 * Adds the stone icon of the day to the section inherited from the gold dungeon and sends its
 * starts to the lobby's scroll dungeon. MakeScrollParts must follow MakeParts and precede
 * SetTodayIcon, which writes to the sprite it makes.
 */
#include "modes/SpecialScrollDungeon.h"

#include "engine/GameObject.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "modes/SpecialDungeonUI.h"
#include "online/TimeServer.h"
#include "profile/Player.h"
#include "run/GameManager.h"

const char* SpecialScrollDungeon::TodayIconName(engine::DateTime serverTime) {
    // By the scroll dungeon's slot of the game day: Sunday (0) spreads over every slot.
    static constexpr const char* kIcons[] = {"randomStone", "weaponStone", "armorStone", "gloveStone",
                                             "bootsStone",  "ringStone",   "necklaceStone"};
    // The slot is used as an index unchecked, so it must stay within 0 to 6 and the names must
    // keep the slots' order; slot 3 gives gloveStone.
    return kIcons[GameManager::ScrollDungeonSlot(serverTime)];
}

void SpecialScrollDungeon::MakeScrollParts(engine::GameObject* root) {
    engine::GameObject* start = lobbyparts::Child(root, "ScrollButton");
    todayIcon = lobbyparts::Widget<engine::UISprite>(start, "TodayIcon", {0, 40, 0});
}

void SpecialScrollDungeon::SetTodayIcon() {
    const engine::DateTime now =
        TimeServer::instance != nullptr ? TimeServer::instance->GetServerTime() : engine::DateTime::Now();
    todayIcon->SetSpriteName(TodayIconName(now));
}

// The inherited label and red dot read their number through this.
int SpecialScrollDungeon::Count(const Player& player) const { return player.scrollDungeonCount; }

void SpecialScrollDungeon::Start(bool ads) {
    LobbyUI* lobby = specialDungeonUI != nullptr ? specialDungeonUI->lobbyUI : nullptr;
    if (lobby == nullptr) return;
    if (ads) {
        lobby->AdsScrollDungeonButtonClick();
    } else {
        lobby->ScrollDungeonButtonClick();
    }
}
