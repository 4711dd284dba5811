/*
 * Turns a drag on an on-screen stick into a direction and a signed speed. DragOn records the
 * object's place as the centre and lets LateUpdate measure the pointer against it until DragOff.
 * One object holds the shared instance, and a later duplicate destroys itself.
 */
#include "run/JoystickObj.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/UISystem.h"

#include <cmath>

namespace {
constexpr float kDeadZone = 0.1f;
constexpr float kSpeed = 6;
}  // namespace

void JoystickObj::Awake() {
    if (instance != nullptr && instance != this) {
        // At the frame's end: the component is still being added.
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance = this;
    dragOn = false;
    radius = 70;
    moveSpeed = 0;
}

void JoystickObj::OnDestroy() {
    // A destroyed duplicate must not clear the pointer to the object that stays.
    if (instance == this) instance = nullptr;
}

void JoystickObj::DragOn() {
    const engine::Vector3 at = transform().position();
    position = {at.x, at.y};
    dragOn = true;
}

void JoystickObj::DragOff() {
    dragOn = false;
    const engine::Vector3 at = transform().position();
    position = {at.x, at.y};
    if (stickObj != nullptr) stickObj->transform().SetLocalPosition({0, 0, 0});
    moveSpeed = 0;
}

void JoystickObj::LateUpdate() {
    if (!dragOn || !engine::Input::GetPointer()) return;
    const engine::UISystem& ui = engine::Application::Current()->ui();
    const engine::Vector2 pointer = engine::Input::pointerPosition();
    // Over another control of the screen the stick holds still.
    if (engine::GameObject* hit = ui.Raycast(pointer); hit != nullptr && hit != gameObject()) return;
    const engine::Vector3 p = ui.ScreenToWorld(pointer);
    const engine::Vector2 v{p.x - position.x, p.y - position.y};
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // The dead zone also avoids dividing by a zero length. Beyond it distance no longer counts: an
    // offset of (3, 4) gives (0.6, 0.8), which puts the knob (42, 56) from the centre at radius 70
    // and sets the speed to 6.
    stickVector = length < kDeadZone ? engine::Vector2{0, 0} : engine::Vector2{v.x / length, v.y / length};
    if (stickObj != nullptr) {
        stickObj->transform().SetLocalPosition({position.x + stickVector.x * radius, position.y + stickVector.y * radius, 0});
    }
    moveSpeed = stickVector.x > 0 ? kSpeed : stickVector.x < 0 ? -kSpeed : 0;
}
