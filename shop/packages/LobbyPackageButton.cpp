/*
 * Turns a tap on a lobby package button into the opening of its popup. The button only plays a
 * sound and passes its uid to the tab, which picks the popup from the lobby. A popup that is not
 * there, or a uid with no case, makes the tap do nothing more.
 */
#include "shop/packages/LobbyPackageButton.h"

#include "client/SoundManager.h"
#include "lobby/LobbyUI.h"
#include "shop/packages/FirstBuyPackageUI.h"
#include "shop/packages/MonthlyAmountPackageUI.h"
#include "shop/packages/PiggyBankPackageUI.h"
#include "shop/passes/GrowthPackageUI.h"
#include "shop/passes/HuntingPassUI.h"
#include "shop/passes/PassRootUI.h"
#include "shop/passes/StagePassUI.h"

void LobbyPackageButton::ButtonClick() {
    if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, 1);
    if (lobbyPackageTab != nullptr) lobbyPackageTab->PackageButtonClick(packageUid);
}

void LobbyPackageTab::PackageButtonClick(int uid) {
    if (lobbyUI == nullptr) return;
    switch (uid) {
        case FIRSTBUY:
            if (lobbyUI->firstBuyPackagePopup != nullptr) lobbyUI->firstBuyPackagePopup->UIOn();
            return;
        case MONTHLY:
            if (lobbyUI->monthlyPackagePopup != nullptr) lobbyUI->monthlyPackagePopup->UIOn();
            return;
        // The passes share one root, so it is opened first. The stage pass is then shown and the
        // other two are closed, so this button leads to the stage pass whichever was open before.
        case PASS: {
            PassRootUI* root = lobbyUI->passRootUI;
            if (root == nullptr) return;
            root->UIOn();
            if (root->stagePassUI != nullptr) root->stagePassUI->UIOn();
            if (root->growthPackageUI != nullptr) root->growthPackageUI->UIOff();
            if (root->huntingPassUI != nullptr) root->huntingPassUI->UIOff();
            return;
        }
        case PIGGYBANK:
            if (lobbyUI->piggyBankPackagePopup != nullptr) lobbyUI->piggyBankPackagePopup->UIOn();
            return;
        default:
            return;
    }
}
