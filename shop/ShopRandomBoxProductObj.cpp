#include "shop/ShopRandomBoxProductObj.h"

#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <climits>
#include <string>

void ShopRandomBoxProductObj::SetKey() {
    const Player* player = LoginManager::player.get();
    if (keyLabel != nullptr) keyLabel->SetText(std::to_string(player != nullptr ? player->GetItemNum(keyUid) : 0));
}

void ShopRandomBoxProductObj::BuyOneButton_onlyKey() {
    Player* player = LoginManager::player.get();
    if (player == nullptr || player->GetItemNum(keyUid) < 1) return;
    if (LobbyUI::SettingInt("inventory_equipment_max", INT_MAX) <= static_cast<int>(LoginManager::equipDic.Count())) {
        if (LobbyUI::instance != nullptr) {
            LobbyUI::instance->ShowTextPopup(MultiString::Text("message_equipment_full"), {0, 0, 0}, {0, 100, 0});
        }
        return;
    }
    player->AddItem(keyUid, -1);
    ++boxesOpened;
    SetKey();
}
