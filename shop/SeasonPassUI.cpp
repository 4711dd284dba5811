/*
 * Counts the free rewards still to be taken, from the player's claim flags up to the panel's
 * level.
 */
#include "shop/SeasonPassUI.h"

#include "online/LoginManager.h"
#include "profile/Player.h"
#include "shop/SeasonPassData.h"

void SeasonPassUI::SetItemRedDot() {
    itemRedDots = 0;
    const Player* player = LoginManager::player.get();
    if (player == nullptr || player->seasonPassData == nullptr) return;
    const std::vector<bool>& taken = player->seasonPassData->getFreeItemCheck;
    for (int l = 1; l <= level; ++l) {
        const auto at = static_cast<std::size_t>(l);
        // A level beyond the flags counts as untaken: level 3 with flags {false, true} gives 2.
        if (at >= taken.size() || !taken[at]) ++itemRedDots;
    }
}
