#pragma once
#include "engine/Component.h"

// The run's revival offer. While its timer runs the time scale is 0; the scale it replaced comes
// back when the offer ends either way. Only what the ads and the revival call is here yet; the
// popup's own screen comes with the run's result screens.
class RevivalPopup : public engine::Component {
public:
    static inline RevivalPopup* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Opens the offer: keeps the time scale and stops the run's time.
    void StartTimer();
    // The time scale from before the offer.
    void SetBeforeTimeScale();
    // Closes the offer, as taken or not.
    void UIOff(bool success);

    float beforeTimeScale = 1.0f;
    bool open = false;
    bool revived = false;
};
