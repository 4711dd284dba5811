/*
 * Holds the pointer at world points and checks where the stick's knob goes and what move speed
 * comes out. The fixture builds one stick with its knob as a child, and HoldAt turns a world point
 * into a screen press and runs a frame so that the stick can react. A drag lasts from DragOn to
 * DragOff, so the presses belong between those two calls.
 */
#include "tests/engine/EngineFixture.h"

#include "engine/Input.h"
#include "engine/ui/UISystem.h"
#include "run/JoystickObj.h"

namespace {

class Joystick : public enginetest::EngineTest {
protected:
    Joystick() {
        stick = engine::GameObject::Create("Joystick")->AddComponent<JoystickObj>();
        stick->stickObj = engine::GameObject::Create("Knob", stick->gameObject());
    }
    // The press lives in the static Input, not in this fixture, so it has to be let go here or the
    // next test would start with the pointer held.
    ~Joystick() override { engine::Input::ReleasePointer(); }
    // The pointer held at a world point for a frame.
    void HoldAt(engine::Vector3 world) {
        engine::Input::PressPointer(app.ui().WorldToScreen(world));
        app.RunFrames(1);
    }
    JoystickObj* stick = nullptr;
};

TEST_F(Joystick, TheKnobPointsTheDragsWayAndTheSpeedFollowsItsSide) {
    EXPECT_EQ(JoystickObj::instance, stick);
    auto* second = engine::GameObject::Create("Second");
    second->AddComponent<JoystickObj>();
    EXPECT_EQ(JoystickObj::instance, stick) << "one stick at a time";

    stick->DragOn();
    struct Case {
        const char* name;
        engine::Vector3 at;
        float speed;
    };
    // The speed has a size of 6 however far the drag goes: 200 to the right gives 6, and 200 to
    // the left with 50 upward still gives -6.
    const Case cases[] = {
        {"to the right", {200, 0, 0}, 6},
        {"to the left", {-200, 50, 0}, -6},
        {"less than 0.1 from the rest place", {0.05f, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HoldAt(c.at);
        EXPECT_EQ(stick->moveSpeed, c.speed);
    }
    HoldAt({300, 0, 0});
    EXPECT_NEAR(stick->stickObj->transform().localPosition().x, 70, 0.5f) << "the knob stops at the radius";
    stick->DragOff();
    EXPECT_EQ(stick->moveSpeed, 0);
    EXPECT_EQ(stick->stickObj->transform().localPosition(), (engine::Vector3{0, 0, 0}));
}

}  // namespace
