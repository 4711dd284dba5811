/*
 * Adds side effects to fixed page numbers of the base tutorial: closing page 2 leaves the result
 * screen, closing page 3 opens the shop, and closing page 5 grants the key and uses it. The
 * profile's firstDead becomes 1 at page 2 and 2 at page 5. Reordering the page table means
 * changing these numbers too.
 */
#include "lobby/tutorials/FirstDeadTuorial.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "lobby/LobbyUI.h"
#include "lobby/tutorials/LobbyTutorialSteps.h"
#include "lobby/tutorials/TutorialPage.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/GameManager.h"
#include "run/GameResultUI.h"
#include "shop/ShopRandomBoxProductObj.h"
#include "shop/ShopUI.h"

namespace {

ShopRandomBoxProductObj* KeyProduct() {
    const ShopUI* shop = LobbyUI::instance != nullptr ? LobbyUI::instance->shopUI : nullptr;
    // kKeyProduct is 1, so the list needs at least two entries; otherwise callers get null and
    // skip the pointing and the purchase.
    if (shop == nullptr || static_cast<int>(shop->randomboxProductObjs.size()) <= FirstDeadTuorial::kKeyProduct) return nullptr;
    return shop->randomboxProductObjs[FirstDeadTuorial::kKeyProduct];
}

}  // namespace

void FirstDeadTuorial::BuildParts() { randomBoxButton = lobbytutorial::Highlight(*this, "RandomBoxButton"); }

bool FirstDeadTuorial::CheckTutorial(TutoCheck trigger) {
    // Other triggers are answered here and never reach the base, so its START and shop handling
    // does not run.
    if (trigger != TutoCheck::LOBBY && trigger != TutoCheck::DEAD) return true;
    return lobbytutorial::Start(*this, trigger, trigger);
}

void FirstDeadTuorial::TutorialOn(int index, float delay) {
    TutorialObj::TutorialOn(index, delay);
    if (index != 5) return;
    const ShopRandomBoxProductObj* product = KeyProduct();
    if (product == nullptr || product->oneButtonObj == nullptr) return;
    lobbytutorial::PlaceOver(randomBoxButton, product->oneButtonObj);
    TutorialPage* page = index < PageCount() ? tutoPage[static_cast<std::size_t>(index)] : nullptr;
    if (page == nullptr) return;
    if (page->clickPoint != nullptr) lobbytutorial::PlaceOver(page->clickPoint->gameObject(), product->oneButtonObj);
    if (!page->targetMarker.empty() && page->targetMarker[0] != nullptr) {
        engine::GameObject* marker = page->targetMarker[0];
        lobbytutorial::PlaceOver(marker, product->oneButtonObj);
        // The marker is first put over the button and then raised by 160, so the offset counts
        // from the button and not from the template's position.
        marker->transform().SetLocalPosition(marker->transform().localPosition() + engine::Vector3{0, 160, 0});
    }
}

void FirstDeadTuorial::TutorialOff(int index, int skip) {
    Player* player = LoginManager::player.get();
    switch (index) {
        case 2:
            if (player != nullptr) player->firstDead = 1;
            if (GameManager::instance != nullptr && GameManager::instance->gameResultUI != nullptr) {
                GameManager::instance->gameResultUI->ConfirmButtonClick();
            }
            break;
        case 3:
            if (LobbyUI::instance != nullptr) LobbyUI::instance->ShopButtonClick();
            break;
        case 5: {
            if (player != nullptr) {
                // The key is added before SetKey and the purchase, which come after it because
                // they work with the key just granted.
                player->AddItem(kKey, 1);
                player->firstDead = 2;
            }
            ShopRandomBoxProductObj* product = KeyProduct();
            if (product != nullptr) product->SetKey();
            LoginManager::tutorialOn = false;
            ClearTutorial();
            if (product != nullptr) product->BuyOneButton_onlyKey();
            engine::Time::SetTimeScale(1);
            break;
        }
        default:
            break;
    }
    // The base runs after the page's effects, closing the page and following its link.
    TutorialObj::TutorialOff(index, skip);
}

void FirstDeadTuorial::ClearTutorial() {
    if (LobbyUI::instance != nullptr) LobbyUI::instance->CheckAfterTutorial();
}
