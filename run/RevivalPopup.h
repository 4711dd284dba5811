#pragma once
#include "engine/Component.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

// The run's revival offer: pay jewels, watch a rewarded ad (or revive at once with ad removal
// owned), or give up the run. While it is open the time scale is 0; the scale it replaced comes
// back on every way out. Built in code when the scene gives no panel: "RevivalUI" with its labels
// and the buttons JewelButton, ADButton and CloseButton.
class RevivalPopup : public engine::Component {
public:
    static inline RevivalPopup* instance = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the offer, puts giving up on the back key and colours the price.
    void UIOn();
    // Opens the offer: keeps the time scale and stops the run's time.
    void TimerOn();
    void JewelButtonClick();
    void ADButtonClick();
    // The close button and the back key: the run is lost.
    void CloseButtonClick();
    // Closes the offer after a revival by any way.
    void RevivalSuccess();
    void RevivalFail();
    // The time scale from before the offer.
    void SetBeforeTimeScale();
    // Gives the time scale back, hides the offer and takes giving up off the back key.
    void UIOff();
    // White when the profile can pay the price, red otherwise.
    void CheckJewel();

    engine::GameObject* ui = nullptr;
    engine::UILabel* timerLabel = nullptr;
    engine::UILabel* jewelPriceLabel = nullptr;
    // The ad button's face.
    engine::UISprite* adSprite = nullptr;
    bool timerOn = false;
    int limitTime = 0;
    int jewel = 0;
    float beforeTimescale = 1.0f;
    // Whether the offer is showing, and whether it last closed with a revival.
    bool open = false;
    bool revived = false;

private:
    void BuildPanel();
};
