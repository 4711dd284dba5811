#include "modes/HardModeRewardItemObj.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/PanelParts.h"

const char* HardModeRewardItemObj::FrameOf(int rarity) {
    switch (rarity) {
        case 2: return "equipment_frame_green";
        case 3: return "equipment_frame_blue";
        case 4: return "equipment_frame_purple";
        case 5: return "equipment_frame_yellow";
        case 6: return "equipment_frame_red";
        default: return "equipment_frame_brown";
    }
}

void HardModeRewardItemObj::SetData(const std::string& iconName, int rarity, int quantity) {
    engine::GameObject* root = gameObject();
    if (bgSprite == nullptr) bgSprite = lobbyparts::Widget<engine::UISprite>(root, "BG");
    if (iconSprite == nullptr) iconSprite = lobbyparts::Widget<engine::UISprite>(root, "Icon");
    if (quantityLabel == nullptr) quantityLabel = lobbyparts::Widget<engine::UILabel>(root, "QuantityLabel", {30, -30, 0});
    iconSprite->SetSpriteName(iconName);
    quantityLabel->SetText(std::to_string(quantity));
    bgSprite->SetSpriteName(FrameOf(rarity));
}
