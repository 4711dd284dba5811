/*
 * Writes a reward's icon name and ready-made quantity text into whichever of its widgets are
 * linked.
 */
#include "lobby/LevelRewardItemObj.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

void LevelRewardItemObj::SetData(const std::string& iconName, const std::string& quantityText) {
    if (iconSprite != nullptr) iconSprite->SetSpriteName(iconName);
    if (quantityLabel != nullptr) quantityLabel->SetText(quantityText);
}
