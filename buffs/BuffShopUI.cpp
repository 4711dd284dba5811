#include "buffs/BuffShopUI.h"

#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "online/StartScreenParts.h"
#include "run/GameUI.h"

void BuffShopUI::Awake() {
    if (ui != nullptr) return;
    ui = StartScreenParts::Panel("UI", gameObject(), 25);
    closeButton = StartScreenParts::Button("CloseButton", ui, {0, -400, 0}, "word_confirm");
    closeButton->onClick.Add(engine::Action::Of(this, &BuffShopUI::UIOff));
    ui->SetActive(false);
}

// The offers come with the stage buff rows; until then the shop opens with its close button only.
void BuffShopUI::SetBuff(bool) {}

void BuffShopUI::SetMultiBuff() {}

void BuffShopUI::UIOn(const engine::Action& action) {
    closeAction = action;
    if (ui != nullptr) ui->SetActive(true);
    if (gameUI != nullptr) gameUI->AddEscActionList(engine::Action::Of(this, &BuffShopUI::UIOff));
}

bool BuffShopUI::IsOpen() const { return ui != nullptr && ui->activeSelf(); }

void BuffShopUI::UIOff() {
    // A second close (the button and the back key in one frame) must not resume the run twice.
    if (!IsOpen()) return;
    ui->SetActive(false);
    shopOn = false;
    if (gameUI != nullptr) {
        gameUI->DelEscActionList(engine::Action::Of(this, &BuffShopUI::UIOff));
        gameUI->RewardFinish();
    }
    // Taken out first: the action may open the shop again with an action of its own.
    const engine::Action action = std::move(closeAction);
    closeAction = {};
    action();
}
