/*
 * Runs the rating popup: UIOn opens the first page and puts UIOff on the lobby's back-key list,
 * StarClick records the rating, and ConfirmButtonClick acts on it. UIOff and OnDestroy remove an
 * action built from the same object and method as the one added.
 */
#include "client/ReviewPopupObj.h"

#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"

void ReviewPopupObj::UIOn() {
    if (reviewUi != nullptr) reviewUi->SetActive(true);
    if (noreviewUi != nullptr) noreviewUi->SetActive(false);
    if (confirmButton != nullptr) confirmButton->SetNormalSprite("common_box_103");
    if (ui != nullptr) ui->SetActive(true);
    if (LobbyUI::instance != nullptr) LobbyUI::instance->AddEscActionList(engine::Action::Of(this, &ReviewPopupObj::UIOff));
}

void ReviewPopupObj::OnDestroy() {
    if (LobbyUI::instance != nullptr) {
        LobbyUI::instance->RemoveEscActionList(engine::Action::Of(this, &ReviewPopupObj::UIOff));
    }
}

void ReviewPopupObj::UIOff() {
    if (ui != nullptr) ui->SetActive(false);
    if (LobbyUI::instance != nullptr) {
        LobbyUI::instance->RemoveEscActionList(engine::Action::Of(this, &ReviewPopupObj::UIOff));
    }
}

void ReviewPopupObj::StarClick(int stars) {
    star = stars;
    for (int i = 0; i < static_cast<int>(starSprites.size()); ++i) {
        // For a rating of 3, sprites 0 to 2 turn white and sprites 3 and 4 turn black.
        if (starSprites[i] != nullptr) starSprites[i]->SetColor(i < star ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1});
    }
    if (confirmButton != nullptr) confirmButton->SetNormalSprite("common_box_102");
}

void ReviewPopupObj::ConfirmButtonClick() {
    if (star == 0) return;
    if (star <= 3) {
        if (reviewUi != nullptr) reviewUi->SetActive(false);
        if (noreviewUi != nullptr) noreviewUi->SetActive(true);
        // Returning before UIOff keeps the popup open and its back-key entry in place while the
        // second page shows.
        return;
    }
    LoginManager::ReviewOn();
    UIOff();
}
