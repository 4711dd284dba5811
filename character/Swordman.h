#pragma once
#include "character/PlayerController.h"

namespace engine {
class Templates;
}

// The keyboard demo's character: walks by the horizontal axis, jumps on Space (a drop-through jump
// while sitting), and plays its death on key 1.
class Swordman : public PlayerController {
public:
    static constexpr const char* kDemoScene = "Demo/Keyboard";

    void Awake() override;
    void Update() override;
    void LandingEvent() override;

private:
    void CheckInput();
};

// The demo scene: a ground, the swordman and the camera that follows it.
void RegisterKeyboardDemo(engine::Templates& templates);
