/*
 * Passes a sprite name to the icon's sprite, if it has one.
 */
#include "buffs/BuffCombiIcon.h"

#include "engine/ui/UISprite.h"

void BuffCombiIcon::SetSprite(const std::string& spriteName) {
    if (iconSprite != nullptr) iconSprite->SetSpriteName(spriteName);
}
