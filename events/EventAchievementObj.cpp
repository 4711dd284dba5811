/*
 * Fills a coin mission's row with its coin reward and description, and hands a button press to the
 * owning panel, which makes the claim.
 */
#include "events/EventAchievementObj.h"

#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "events/EventAchievementUI.h"
#include "lobby/PanelParts.h"

void EventAchievementObj::SetData(std::shared_ptr<EventAchievementData> row, const std::string& coinIcon) {
    Bind();
    data = std::move(row);
    if (coinIconSprite == nullptr) coinIconSprite = lobbyparts::Widget<engine::UISprite>(gameObject(), "Coin", {150, 0, 0});
    if (coinLabel == nullptr) coinLabel = lobbyparts::Widget<engine::UILabel>(coinIconSprite->gameObject(), "Num", {0, -45, 0});
    coinIconSprite->SetSpriteName(coinIcon);
    // The coin icon is set before this return, so a row without data still gets it while its coin
    // number stays unwritten.
    if (data == nullptr) return;
    engine::SetText(coinLabel, std::to_string(data->clearCoin));
    Describe(data->explain, data->clearCondition, data->count);
}

void EventAchievementObj::GetButtonClick() {
    if (eventAchievementUI != nullptr && data != nullptr) eventAchievementUI->ClearAchievement(*data);
}
