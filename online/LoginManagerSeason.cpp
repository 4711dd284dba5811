#include "online/LoginManager.h"

#include "profile/Player.h"
#include "shop/SeasonPassData.h"

void LoginManager::StartNewSeason() {
    if (nowSeasonPass == nullptr || player == nullptr) return;
    if (player->seasonPassData == nullptr) player->seasonPassData = std::make_shared<SeasonPassData>();
    player->seasonPassData->StartSeason(*nowSeasonPass);
}
