/*
 * Shows and hides a message overlay and drives two coroutines: one animates dots on the label, the
 * other hides the overlay after a delay. Their handles are kept so that a new start can stop the
 * previous run, and UIOff stops both.
 */
#include "client/ScreenPopupObj.h"

#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"

void ScreenPopupObj::Awake() {
    if (ui == nullptr) ui = engine::FindChild(gameObject(), "UI");
    if (bodyLabel == nullptr) bodyLabel = engine::FindChildComponent<engine::UILabel>(gameObject(), "UI/Body");
}

void ScreenPopupObj::UIOn() {
    StopAutoOff();
    if (ui != nullptr) ui->SetActive(true);
}

void ScreenPopupObj::UIOff() {
    LoadingEffectOff();
    StopAutoOff();
    if (ui != nullptr) ui->SetActive(false);
}

bool ScreenPopupObj::IsOn() const { return ui != nullptr && ui->activeSelf(); }

void ScreenPopupObj::StopAutoOff() {
    if (!autoOffRoutine.IsNone()) StopCoroutine(autoOffRoutine);
    autoOffRoutine = {};
}

void ScreenPopupObj::ShowText(const std::string& text) {
    if (bodyLabel != nullptr) bodyLabel->SetText(text);
}

void ScreenPopupObj::SetBodyLabel(const std::string& text) {
    // The text is stored as well as shown because LoadingEffect rebuilds the label from bodyText
    // at each step.
    bodyText = text;
    ShowText(text);
}

void ScreenPopupObj::LoadingEffectOn() {
    LoadingEffectOff();
    loadingEffectRoutine = StartCoroutine(LoadingEffect());
}

void ScreenPopupObj::LoadingEffectOff() {
    if (!loadingEffectRoutine.IsNone()) StopCoroutine(loadingEffectRoutine);
    loadingEffectRoutine = {};
}

void ScreenPopupObj::AutoOffStart(const std::string& text) {
    // The dots must stop first, or their next step would overwrite this text.
    LoadingEffectOff();
    ShowText(text);
    StopAutoOff();
    autoOffRoutine = StartCoroutine(AutoOff());
}

engine::Routine ScreenPopupObj::LoadingEffect() {
    std::string dots;
    int count = 0;
    while (true) {
        // The label runs through one, two and three dots, then none, so a full cycle takes four
        // steps or 0.8 seconds.
        if (count == 3) {
            dots.clear();
            count = 0;
        } else {
            dots += ".";
            ++count;
        }
        ShowText(bodyText + dots);
        co_await engine::WaitForSeconds(0.2f);
    }
}

engine::Routine ScreenPopupObj::AutoOff() {
    co_await engine::WaitForSeconds(2.0f);
    // UIOff calls StopAutoOff, so the handle is cleared first to keep this coroutine from stopping
    // itself while it is still running.
    autoOffRoutine = {};
    UIOff();
}
