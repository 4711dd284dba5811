#pragma once

#include <array>
#include <cstdint>

// The keys of the movesets (Z attack, its release, X guard or evade, C jump, V skill, Space the
// pistol's jump), each press
// counted once: latched at every frame and at the physics step that reads it, so a press in a
// frame without a physics step still counts.
class MovesetKeys {
public:
    enum class Key { Z, ZUp, X, C, V, Space };
    void Latch();
    // The key went down (ZUp: Z went up) since the last read.
    bool Pressed(Key key);

private:
    std::array<bool, 6> latched{};
    std::array<int64_t, 6> seenFrame{-1, -1, -1, -1, -1, -1};
};
