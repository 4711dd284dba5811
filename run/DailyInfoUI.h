#pragma once
#include "engine/Action.h"
#include "engine/Component.h"
#include "engine/Routine.h"

#include <array>

class DailyInfoObj;

namespace engine {
class GameObject;
class UIButton;
}  // namespace engine

// The panel that shows the day's two daily dungeon effects before a daily dungeon run; closing it
// starts the run. Built in code when the screen gives no panel.
class DailyInfoUI : public engine::Component {
public:
    // The close button shows this long after the panel, so the effects are read first.
    static constexpr float kCloseDelay = 0.6f;

    engine::GameObject* ui = nullptr;
    std::array<DailyInfoObj*, 2> dailyInfoObjs{};
    engine::UIButton* closeButton = nullptr;
    // Closing must start the run.
    bool closeActionOn = false;

    void Awake() override;
    // Holds the run's input (time goes on) and opens the panel.
    void UIOn();
    // The day's two effects, one per card.
    void SetDailyInfo();
    void UIOff();

private:
    engine::Routine CloseButtonOn();
};
