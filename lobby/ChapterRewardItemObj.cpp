/*
 * Fills one preview cell with an icon and a number, passing over any widget it lacks.
 */
#include "lobby/ChapterRewardItemObj.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

void ChapterRewardItemObj::SetInfo(const std::string& iconName, int number) {
    if (iconSprite != nullptr) iconSprite->SetSpriteName(iconName);
    if (numLabel != nullptr) numLabel->SetText(std::to_string(number));
}
