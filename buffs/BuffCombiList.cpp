/*
 * Fills a recipe row from icon names, hiding unused icons and sizing the background to the count.
 */
#include "buffs/BuffCombiList.h"

#include "buffs/BuffCombiIcon.h"
#include "engine/GameObject.h"
#include "engine/ui/UISprite.h"

#include <algorithm>

void BuffCombiList::SetIcon(const std::vector<std::string>& iconNames) {
    const int count = static_cast<int>(iconNames.size());
    // Two icons give 2 * 96 + 14 = 206 wide; three or more stay at 302.
    if (bgSprite != nullptr) bgSprite->SetDimensions(std::min(count, 3) * kIconWidth + kBackgroundMargin, kIconWidth);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const bool shown = i < iconNames.size();
        icons[i]->gameObject()->SetActive(shown);
        if (shown) icons[i]->SetSprite(iconNames[i]);
    }
}
