/*
 * Drives the box-opening sequence over the shop through animator states and the events their clips
 * send back. BoxAppear starts the first clip, its end event starts the ready clip, and BoxReadyEnd
 * then opens the box if the shop's lock is off and SetBox has supplied an item. While effectOn is
 * set, taps and skips are ignored; openPlayed keeps the open clip to one start per appearance.
 * Awake must run first, since it finds the parts and binds the events.
 */
#include "shop/RandomBoxAnimation.h"

#include "client/SoundManager.h"
#include "data/EquipmentData.h"
#include "engine/anim/Animator.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "shop/ShopUI.h"

namespace {

void LockBackKey(bool on) {
    if (LobbyUI::instance != nullptr) LobbyUI::instance->escapeLock = on;
}

}  // namespace

void RandomBoxAnimation::Awake() {
    engine::GameObject* root = gameObject();
    animator = engine::TakeOrAdd<engine::Animator>(root);
    if (animator->runtimeAnimatorController() == nullptr) animator->SetController("shop/RandomBox");
    ui = lobbyparts::Child(root, "UI");
    boxCloseSprite = lobbyparts::Widget<engine::UISprite>(ui, "BoxClose");
    boxOpenSprite = lobbyparts::Widget<engine::UISprite>(ui, "BoxOpen");
    resultObj = lobbyparts::Child(ui, "Result", {0, 100, 0});
    loadingObj = lobbyparts::Child(ui, "Loading");
    boxButton = lobbyparts::Button(ui, "BoxButton", this, &RandomBoxAnimation::BoxTap)->gameObject();
    skipButton = lobbyparts::Button(ui, "SkipButton", this, &RandomBoxAnimation::SkipButtonClick, {700, -400, 0})->gameObject();
    RegisterAnimationEvent("BoxAppearEnd", [this] { BoxAppearEnd(); });
    RegisterAnimationEvent("BoxReadyEnd", [this] { BoxReadyEnd(); });
    RegisterAnimationEvent("PlayBoxOpenSound", [this] { PlayBoxOpenSound(); });
    RegisterAnimationEvent("EffectEnd", [this] { EffectEnd(); });
    // Only the UI child is hidden; the root with this component and the animator is not switched
    // off.
    ui->SetActive(false);
}

bool RandomBoxAnimation::IsShowing() const { return ui != nullptr && ui->activeInHierarchy(); }

void RandomBoxAnimation::UIOn() {
    LockBackKey(true);
    engine::Show(skipButton, false);
    engine::Show(resultObj, false);
    engine::Show(loadingObj, true);
    engine::Show(ui, true);
}

// Undoes UIOn: the back key is freed again, and the result popup's effect starts last, once the
// box is hidden.
void RandomBoxAnimation::UIOff() {
    if (animator != nullptr && animator->HasState(0, "RandomBoxIdle")) animator->Play("RandomBoxIdle", 0, 0);
    effectOn = false;
    engine::Show(ui, false);
    LockBackKey(false);
    if (shopUI != nullptr && shopUI->shopResultPopup != nullptr) shopUI->shopResultPopup->ShowEffect();
}

void RandomBoxAnimation::SetBoxIcon(const std::string& boxIcon) {
    if (boxCloseSprite != nullptr) boxCloseSprite->SetSpriteName(boxIcon);
    if (boxOpenSprite != nullptr) boxOpenSprite->SetSpriteName(boxIcon + "_open");
}

void RandomBoxAnimation::SetBox(std::shared_ptr<const EquipmentData> data, int rarity) {
    // A nonzero rarity wins over the item's own; 0 takes the item's, or stays 0 without an item.
    // This must come before the move below, which empties data.
    resultRarity = rarity != 0 || data == nullptr ? rarity : static_cast<int>(data->GetRarity());
    shownItem = std::move(data);
}

void RandomBoxAnimation::BoxOff() { engine::Show(resultObj, false); }

void RandomBoxAnimation::BoxAppear() {
    effectOn = true;
    openPlayed = false;
    if (animator != nullptr) animator->Play("RandomBoxAppear", 0, 0);
}

void RandomBoxAnimation::BoxAppearEnd() {
    effectOn = true;
    openPlayed = false;
    ShopUI::PlaySound(13);
    if (animator != nullptr) animator->Play("RandomBoxReady", 0, 0);
}

void RandomBoxAnimation::BoxReadyEnd() {
    // If the draw is not in yet, nothing opens here and a later BoxOpen call has to start the
    // clip.
    if (shopUI != nullptr && !shopUI->randomBoxLock && shownItem != nullptr) BoxOpen();
}

void RandomBoxAnimation::BoxOpen() {
    if (openPlayed) return;
    openPlayed = true;
    effectOn = true;
    engine::Show(loadingObj, false);
    if (animator != nullptr) animator->Play("RandomBoxOpen", 0, 0);
}

void RandomBoxAnimation::PlayBoxOpenSound() {
    ShopUI::PlaySound(resultRarity < static_cast<int>(ItemData::Rarity::HERO) ? 14 : 149);
    // The item appears together with the sound, on the clip's event, not when BoxOpen starts the
    // clip.
    engine::Show(resultObj, true);
}

void RandomBoxAnimation::EffectEnd() { effectOn = false; }

void RandomBoxAnimation::BoxTap() {
    // A tap counts only after EffectEnd or UIOff has cleared effectOn.
    if (!effectOn && shopUI != nullptr) shopUI->BoxOpenEffectEnd();
}

void RandomBoxAnimation::SkipButtonClick() {
    if (!effectOn && shopUI != nullptr) shopUI->BoxSkip();
}
