#pragma once
#include "engine/Component.h"
#include "engine/anim/AnimationEventReceiver.h"

#include <memory>
#include <string>

namespace engine {
class Animator;
class UISprite;
}  // namespace engine

class EquipmentData;
class ShopUI;

// The box over the shop while boxes are drawn: it comes into view, waits ready until the draw is
// made, opens with a sound by the drawn rarity and shows the item; a ten-draw shows its items one
// tap at a time and can be skipped. Its clips call back by name: the appear clip ends with
// BoxAppearEnd, the ready clip runs BoxReadyEnd, the open clip runs PlayBoxOpenSound and ends
// with EffectEnd.
class RandomBoxAnimation : public engine::Component, public engine::AnimationEventReceiver {
public:
    // The template the shop makes its one box from.
    static constexpr const char* kTemplate = "UI/RandomBoxAnimation";

    engine::GameObject* ui = nullptr;
    engine::Animator* animator = nullptr;
    engine::GameObject* resultObj = nullptr;
    ShopUI* shopUI = nullptr;
    engine::UISprite* boxCloseSprite = nullptr;
    engine::UISprite* boxOpenSprite = nullptr;
    engine::GameObject* skipButton = nullptr;
    engine::GameObject* boxButton = nullptr;
    engine::GameObject* loadingObj = nullptr;
    bool effectOn = false;
    int resultRarity = 0;
    // The shown item, for the driver's lines and the tests.
    std::shared_ptr<const EquipmentData> shownItem;
    // The open clip has started for the shown item: the grant's open and the ready clip's
    // open are one.
    bool openPlayed = false;

    void Awake() override;
    void UIOn();
    void UIOff();
    bool IsShowing() const;
    void SetBoxIcon(const std::string& boxIcon);
    void SetBox(std::shared_ptr<const EquipmentData> data, int rarity);
    void BoxOff();
    void BoxAppear();
    void BoxAppearEnd();
    void BoxReadyEnd();
    void BoxOpen();
    void PlayBoxOpenSound();
    void EffectEnd();
    void BoxTap();
    void SkipButtonClick();
    void SetShopUI(ShopUI* shop) { shopUI = shop; }
};
