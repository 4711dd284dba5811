#include "engine/ui/UIProgressBar.h"

#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {

void UIProgressBar::SetValue(float value) {
    float v = Mathf::Clamp01(std::isnan(value) ? 0.0f : value);
    if (numberOfSteps > 1) {
        const float steps = static_cast<float>(numberOfSteps - 1);
        v = std::round(v * steps) / steps;
    }
    if (v == amount) return;
    amount = v;
    Apply();
    onChange.Execute();
}

void UIProgressBar::SetForeground(UIWidget* widget) {
    foreground = widget;
    fullWidth = widget ? widget->width() : 0;
    Apply();
}

void UIProgressBar::Apply() {
    UIWidget* w = foreground.Get();
    if (!w) return;
    if (auto* s = dynamic_cast<UISprite*>(w)) {
        s->SetFillAmount(amount);
    } else {
        w->SetWidth(static_cast<int>(std::lround(static_cast<float>(fullWidth) * amount)));
    }
}

std::string UIProgressBar::Describe() const { return fmt::format("[progress bar] {:.2f}", amount); }

}  // namespace engine
