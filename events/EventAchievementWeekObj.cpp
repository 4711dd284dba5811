/*
 * Fills a seven-day mission's row with its two rewards, an amount beside the Exp icon and a number
 * of jewels, and hands a button press to the week panel.
 */
#include "events/EventAchievementWeekObj.h"

#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "events/EventAchievementWeekData.h"
#include "events/EventAchievementWeekUI.h"
#include "lobby/GetItemListObj.h"
#include "lobby/PanelParts.h"

namespace {

constexpr int kExpIconSize = 110;
constexpr int kJewelIconSize = 86;

}  // namespace

void EventAchievementWeekObj::SetData(std::shared_ptr<EventAchievementWeekData> row, const std::string& expIcon) {
    Bind();
    data = std::move(row);
    engine::GameObject* root = gameObject();
    if (expIconSprite == nullptr) expIconSprite = lobbyparts::Widget<engine::UISprite>(root, "Exp", {100, 0, 0});
    if (expLabel == nullptr) expLabel = lobbyparts::Widget<engine::UILabel>(expIconSprite->gameObject(), "Num", {0, -45, 0});
    if (jewelIconSprite == nullptr) jewelIconSprite = lobbyparts::Widget<engine::UISprite>(root, "Jewel", {220, 0, 0});
    if (jewelLabel == nullptr) jewelLabel = lobbyparts::Widget<engine::UILabel>(jewelIconSprite->gameObject(), "Num", {0, -45, 0});
    expIconSprite->SetSpriteName(expIcon);
    if (!expIcon.empty()) GetItemListObj::FitIcon(*expIconSprite, kExpIconSize);
    // The widgets exist and the Exp icon is set by now; a row without data leaves the amounts and
    // description unwritten.
    if (data == nullptr) return;
    engine::SetText(expLabel, std::to_string(data->clearCoin));
    engine::SetText(jewelLabel, std::to_string(data->clearJewel));
    // The jewel keeps its current size, its longer side set.
    const int w = jewelIconSprite->width();
    const int h = jewelIconSprite->height();
    // Both sides must be positive because each can be the divisor below.
    if (w > 0 && h > 0) {
        // The longer side becomes 86 and the other follows in whole numbers: 100 by 50 turns into
        // 86 by 43. A square takes the second branch and ends at 86 by 86.
        if (w > h) {
            jewelIconSprite->SetDimensions(kJewelIconSize, kJewelIconSize * h / w);
        } else {
            jewelIconSprite->SetDimensions(kJewelIconSize * w / h, kJewelIconSize);
        }
    }
    Describe(data->explain, data->clearCondition, data->count);
}

void EventAchievementWeekObj::GetButtonClick() {
    if (eventAchievementWeekUI != nullptr && data != nullptr) eventAchievementWeekUI->ClearAchievement(*data);
}

// A row without data reports day 0.
int EventAchievementWeekObj::GetDay() const { return data != nullptr ? data->day : 0; }
