#include "run/RevivalPopup.h"

#include "engine/SingleInstance.h"
#include "engine/Time.h"

void RevivalPopup::Awake() { engine::ClaimInstance(instance, this, false); }

void RevivalPopup::OnDestroy() { engine::ReleaseInstance(instance, this); }

void RevivalPopup::StartTimer() {
    beforeTimeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    open = true;
    revived = false;
}

void RevivalPopup::SetBeforeTimeScale() { engine::Time::SetTimeScale(beforeTimeScale); }

void RevivalPopup::UIOff(bool success) {
    open = false;
    revived = success;
}
