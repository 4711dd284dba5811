#include "engine/Input.h"

#include <array>
#include <map>
#include <vector>

namespace engine {
namespace {

constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
constexpr size_t kPointer = kKeys;  // the pointer's place among the sources of input

struct Posted {
    enum class Kind { Press, Release, Move, Axis };
    Kind kind;
    size_t source;  // a key, kPointer, or the axis for Axis
    Vector2 at;
    std::string axis;
    float value = 0;
};

struct InputState {
    std::array<bool, kKeys + 1> held{}, down{}, up{};
    std::map<std::string, float> axes;
    Vector2 pointer;
    std::vector<Posted> queue;  // in the order posted
    std::string typed, pendingTyped;
};

InputState& S() {
    static InputState state;
    return state;
}

size_t Index(KeyCode key) { return static_cast<size_t>(key) < kKeys ? static_cast<size_t>(key) : 0; }

void Post(Posted p) { S().queue.push_back(std::move(p)); }

}  // namespace

bool Input::GetKey(KeyCode key) { return S().held[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) { return S().down[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return S().up[Index(key)]; }
float Input::GetAxis(const std::string& name) {
    const auto it = S().axes.find(name);
    return it == S().axes.end() ? 0.0f : it->second;
}
Vector2 Input::pointerPosition() { return S().pointer; }
bool Input::GetPointer() { return S().held[kPointer]; }
bool Input::GetPointerDown() { return S().down[kPointer]; }
bool Input::GetPointerUp() { return S().up[kPointer]; }

void Input::PressKey(KeyCode key) { Post({Posted::Kind::Press, Index(key), {}, {}, 0}); }
void Input::ReleaseKey(KeyCode key) { Post({Posted::Kind::Release, Index(key), {}, {}, 0}); }
void Input::TapKey(KeyCode key) {
    PressKey(key);
    ReleaseKey(key);
}
void Input::SetAxis(const std::string& name, float value) {
    Post({Posted::Kind::Axis, 0, {}, name, value < -1 ? -1 : (value > 1 ? 1 : value)});
}
void Input::MovePointer(Vector2 screenPosition) { Post({Posted::Kind::Move, kPointer, screenPosition, {}, 0}); }
void Input::PressPointer(Vector2 screenPosition) { Post({Posted::Kind::Press, kPointer, screenPosition, {}, 0}); }
void Input::ReleasePointer() { Post({Posted::Kind::Release, kPointer, {}, {}, 0}); }
void Input::TapPointer(Vector2 screenPosition) {
    PressPointer(screenPosition);
    ReleasePointer();
}
const std::string& Input::inputString() { return S().typed; }
void Input::TypeText(std::string_view text) { S().pendingTyped += text; }

// Applies what was posted, in order. A key or the pointer changes at most once a frame, so that
// every press and every release is seen where it was made: what is posted for it after this frame's
// change waits for the next frame.
void Input::BeginFrame() {
    InputState& s = S();
    s.down.fill(false);
    s.up.fill(false);
    std::array<bool, kKeys + 1> waiting{};
    std::vector<Posted> later;
    for (Posted& p : s.queue) {
        if (p.kind == Posted::Kind::Axis) {
            s.axes[p.axis] = p.value;
            continue;
        }
        const size_t k = p.source;
        if (waiting[k] || s.down[k] || s.up[k]) {
            waiting[k] = true;
            later.push_back(std::move(p));
            continue;
        }
        if (k == kPointer && p.kind != Posted::Kind::Release) s.pointer = p.at;
        const bool pressing = p.kind == Posted::Kind::Press;
        if (p.kind == Posted::Kind::Move || pressing == s.held[k]) continue;
        s.held[k] = pressing;
        (pressing ? s.down : s.up)[k] = true;
    }
    s.queue.swap(later);
    s.typed.swap(s.pendingTyped);
    s.pendingTyped.clear();
}

void Input::Reset() { S() = InputState{}; }

}  // namespace engine
