/*
 * Fills one preview item, finding or making its background, icon and count label on the first call
 * and reusing them afterwards.
 */
#include "modes/HardModeRewardItemObj.h"

#include "client/SpriteManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/PanelParts.h"

void HardModeRewardItemObj::SetData(const std::string& iconName, int rarity, int quantity) {
    engine::GameObject* root = gameObject();
    // The parts are bound here, so SetData needs no earlier setup call on the component.
    if (bgSprite == nullptr) bgSprite = lobbyparts::Widget<engine::UISprite>(root, "BG");
    if (iconSprite == nullptr) iconSprite = lobbyparts::Widget<engine::UISprite>(root, "Icon");
    if (quantityLabel == nullptr) quantityLabel = lobbyparts::Widget<engine::UILabel>(root, "QuantityLabel", {30, -30, 0});
    iconSprite->SetSpriteName(iconName);
    quantityLabel->SetText(std::to_string(quantity));
    bgSprite->SetSpriteName(SpriteManager::GetRarityBgName(rarity));
}
