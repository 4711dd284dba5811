#pragma once
#include "engine/Math.h"

#include <string>
#include <string_view>

namespace engine {

enum class KeyCode {
    None, Escape, Space, Return, LeftArrow, RightArrow, UpArrow, DownArrow, LeftShift,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Count
};

// Input of the current frame, fed by tests or scripted play; what is posted takes effect at the next
// frame's start, in the order posted, and a key or the pointer changes at most once a frame (a press
// and a release posted together read as down in one frame and up in the next). The back key is
// Escape. Pointer positions are device pixels from the screen's bottom left.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // "Horizontal" and "Vertical", -1 to 1.
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name) { return GetAxis(name); }
    static Vector2 pointerPosition();
    static bool GetPointer();
    static bool GetPointerDown();
    static bool GetPointerUp();

    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // A press and its release: down in the next frame, up in the one after.
    static void TapKey(KeyCode key);
    static void SetAxis(const std::string& name, float value);
    static void MovePointer(Vector2 screenPosition);
    static void PressPointer(Vector2 screenPosition);
    static void ReleasePointer();
    // A press and its release: down in the next frame, up in the one after.
    static void TapPointer(Vector2 screenPosition);
    // Text typed this frame, as UTF-8; "\b" erases the last character and "\n" submits.
    static const std::string& inputString();
    static void TypeText(std::string_view text);

    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
