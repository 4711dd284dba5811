#pragma once

namespace engine {

// The headless UI: reads this frame's input and delivers widget events before Update, and settles
// layout after LateUpdate.
class UISystem {
public:
    UISystem();
    ~UISystem();
    void ProcessInput();
    void LateTick();
};

}  // namespace engine
