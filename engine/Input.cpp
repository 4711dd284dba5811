#include "engine/Input.h"

#include <array>
#include <map>

namespace engine {
namespace {

constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

struct InputState {
    std::array<bool, kKeys> held{}, down{}, up{};
    std::array<bool, kKeys> pendingPress{}, pendingRelease{}, pendingTap{};
    std::map<std::string, float> axes;
    Vector2 pointer;
    bool pointerHeld = false, pointerDown = false, pointerUp = false;
    bool pendingPointerPress = false, pendingPointerRelease = false, pendingPointerTap = false;
    std::string typed, pendingTyped;
};

InputState& S() {
    static InputState state;
    return state;
}

size_t Index(KeyCode key) { return static_cast<size_t>(key) < kKeys ? static_cast<size_t>(key) : 0; }

}  // namespace

bool Input::GetKey(KeyCode key) { return S().held[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) { return S().down[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return S().up[Index(key)]; }
float Input::GetAxis(const std::string& name) {
    const auto it = S().axes.find(name);
    return it == S().axes.end() ? 0.0f : it->second;
}
Vector2 Input::pointerPosition() { return S().pointer; }
bool Input::GetPointer() { return S().pointerHeld; }
bool Input::GetPointerDown() { return S().pointerDown; }
bool Input::GetPointerUp() { return S().pointerUp; }

void Input::PressKey(KeyCode key) { S().pendingPress[Index(key)] = true; }
void Input::ReleaseKey(KeyCode key) { S().pendingRelease[Index(key)] = true; }
void Input::TapKey(KeyCode key) { S().pendingTap[Index(key)] = true; }
void Input::SetAxis(const std::string& name, float value) { S().axes[name] = value < -1 ? -1 : (value > 1 ? 1 : value); }
void Input::MovePointer(Vector2 screenPosition) { S().pointer = screenPosition; }
void Input::PressPointer(Vector2 screenPosition) {
    S().pointer = screenPosition;
    S().pendingPointerPress = true;
}
void Input::ReleasePointer() { S().pendingPointerRelease = true; }
void Input::TapPointer(Vector2 screenPosition) {
    S().pointer = screenPosition;
    S().pendingPointerTap = true;
}
const std::string& Input::inputString() { return S().typed; }
void Input::TypeText(std::string_view text) { S().pendingTyped += text; }

void Input::BeginFrame() {
    InputState& s = S();
    for (size_t k = 0; k < kKeys; ++k) {
        const bool wasHeld = s.held[k];
        // A tap of the previous frame ends now.
        bool held = s.held[k];
        if (s.pendingRelease[k]) held = false;
        if (s.pendingPress[k] || s.pendingTap[k]) held = true;
        s.down[k] = held && !wasHeld;
        s.up[k] = !held && wasHeld;
        s.held[k] = held;
        s.pendingPress[k] = s.pendingRelease[k] = false;
        // The tap's release is queued for the next frame.
        s.pendingRelease[k] = s.pendingTap[k];
        s.pendingTap[k] = false;
    }
    const bool wasHeld = s.pointerHeld;
    if (s.pendingPointerRelease) s.pointerHeld = false;
    if (s.pendingPointerPress || s.pendingPointerTap) s.pointerHeld = true;
    s.pointerDown = s.pointerHeld && !wasHeld;
    s.pointerUp = !s.pointerHeld && wasHeld;
    s.pendingPointerPress = false;
    s.pendingPointerRelease = s.pendingPointerTap;  // the tap's release comes with the next frame
    s.pendingPointerTap = false;
    s.typed.swap(s.pendingTyped);
    s.pendingTyped.clear();
}

void Input::Reset() { S() = InputState{}; }

}  // namespace engine
