#include "online/LoginManager.h"

#include "lobby/LobbyUI.h"
#include "profile/Player.h"
#include "shop/SeasonPassData.h"
#include "shop/passes/SeasonPassUI.h"

void LoginManager::StartNewSeason() {
    if (nowSeasonPass == nullptr || player == nullptr) return;
    if (player->seasonPassData == nullptr) player->seasonPassData = std::make_shared<SeasonPassData>();
    SeasonPassData& pass = *player->seasonPassData;
    pass.StartSeason(*nowSeasonPass);
    // The new season drops the claimed flags; a panel whose catalog loaded before it still shows
    // rewards whose claims must find their flags.
    pass.GetItemNumCheck(pass.maxLevel);
    LobbyUI* lobby = LobbyUI::instance;
    if (lobby == nullptr || lobby->seasonPassUI == nullptr) return;
    SeasonPassUI& panel = *lobby->seasonPassUI;
    panel.level = pass.level;
    panel.buyPass = pass.buyPassSeason == pass.season && pass.buyPass > 0;
    lobby->CheckSeasonPassRedDot();
    panel.RefreshProduct();
}
