/*
 * Shows the wait for the chosen equipment and passes on the claim when it is over. SetTimer is the
 * entry point: it compares the end with server time and either shows the open box at once or
 * starts a countdown whose end action calls TimerEnd. Both ways lead to timerEnd, which
 * GetButtonClick needs before it calls StartBonusUI::GetItem.
 */
#include "events/StartBonusRewardUI.h"

#include "engine/GameObject.h"
#include "engine/ui/UISprite.h"
#include "events/StartBonusUI.h"
#include "lobby/PanelParts.h"
#include "online/Timer.h"
#include "profile/Player.h"

namespace {

void Ready(engine::UIButton* button, engine::UISprite* sprite, bool ready) {
    const char* name = ready ? "common_box_102" : "common_box_103";
    if (sprite != nullptr) sprite->SetSpriteName(name);
    if (button != nullptr) button->SetNormalSprite(name);
}

}  // namespace

void StartBonusRewardUI::Awake() {
    engine::GameObject* root = gameObject();
    boxSprite = lobbyparts::Widget<engine::UISprite>(root, "Box", {0, 100, 0});
    endTimer = lobbyparts::Widget<Timer>(root, "Timer", {0, -100, 0});
    getButton = lobbyparts::Button(root, "GetButton", this, &StartBonusRewardUI::GetButtonClick, {0, -380, 0});
    getButtonSprite = engine::TakeOrAdd<engine::UISprite>(getButton->gameObject());
}

void StartBonusRewardUI::SetTimer(engine::DateTime end) {
    // Clears the claim latch, so each new SetTimer allows one more press.
    getItem = false;
    // An end equal to the current server time already counts as over.
    timerEnd = Player::ServerTime() >= end;
    Ready(getButton, getButtonSprite, timerEnd);
    if (boxSprite != nullptr) boxSprite->SetSpriteName(timerEnd ? "lobby_icon_giftbox_open" : "lobby_icon_giftbox");
    if (endTimer == nullptr) return;
    if (timerEnd) {
        endTimer->TimerSwitch(false);
        endTimer->SetFinish();
        return;
    }
    endTimer->SetEndTime(end);
    // The countdown may outlast this page, so its action holds a handle and does nothing once the
    // page is gone.
    endTimer->SetEndAction([self = engine::Handle<StartBonusRewardUI>(this)] {
        if (StartBonusRewardUI* page = self.Get()) page->TimerEnd();
    });
    endTimer->TimerSwitch(true);
}

void StartBonusRewardUI::TimerEnd() {
    timerEnd = true;
    Ready(getButton, getButtonSprite, true);
    if (boxSprite != nullptr) boxSprite->SetSpriteName("lobby_icon_giftbox_open");
}

void StartBonusRewardUI::GetButtonClick() {
    if (!timerEnd || getItem) return;
    getItem = true;
    if (startBonusUI != nullptr) startBonusUI->GetItem();
}
