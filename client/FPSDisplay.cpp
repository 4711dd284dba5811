/*
 * Averages the unscaled frame time, even without a label, and writes it out with the matching
 * rate.
 */
#include "client/FPSDisplay.h"

#include "engine/Time.h"
#include "engine/ui/UILabel.h"

#include <fmt/format.h>

void FPSDisplay::Update() {
    // Each frame closes a tenth of the gap: from 0, steady 20 ms frames give 2 ms, then 3.8 ms.
    deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
    if (fpsLabel == nullptr) return;
    const float fps = deltaTime > 0 ? 1.0f / deltaTime : 0.0f;
    fpsLabel->SetText(fmt::format("{:.1f} ms ({:.0f} fpx)", deltaTime * 1000.0f, fps));
}
