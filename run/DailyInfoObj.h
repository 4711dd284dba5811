#pragma once
#include "engine/Component.h"

#include <string>

namespace engine {
class TweenScale;
class UILabel;
}  // namespace engine

// One card of the daily dungeon panel: one of the day's two effects.
class DailyInfoObj : public engine::Component {
public:
    engine::UILabel* titleLabel = nullptr;
    engine::UILabel* explainLabel = nullptr;
    engine::TweenScale* tweenScale = nullptr;

    void Awake() override;
    void SetLabel(const std::string& title, const std::string& explain);
    // The card pops in again from the start.
    void TweenOn();
};
