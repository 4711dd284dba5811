/*
 * Turns the engine's per-frame key edges into presses that wait until they are read. Latch records
 * an edge; Pressed latches once more, then hands out the flag and clears it, so reading a press
 * uses it up.
 */
#include "character/MovesetKeys.h"

#include "engine/Input.h"
#include "engine/Time.h"

using engine::KeyCode;

void MovesetKeys::Latch() {
    for (size_t i = 0; i < latched.size(); ++i) {
        const Key key = static_cast<Key>(i);
        const KeyCode code = key == Key::X       ? KeyCode::X
                             : key == Key::C     ? KeyCode::C
                             : key == Key::V     ? KeyCode::V
                             : key == Key::Space ? KeyCode::Space
                                                 : KeyCode::Z;
        const bool changed = key == Key::ZUp ? engine::Input::GetKeyUp(code) : engine::Input::GetKeyDown(code);
        // The edge stays true for the whole frame, so without the frame stamp a second physics
        // step in that frame would latch again a press already read.
        if (changed && seenFrame[i] != engine::Time::frameCount()) {
            latched[i] = true;
            seenFrame[i] = engine::Time::frameCount();
        }
    }
}

bool MovesetKeys::Pressed(Key key) {
    // A frame whose physics steps come before its update counts its press in the first of them.
    Latch();
    const size_t i = static_cast<size_t>(key);
    const bool pressed = latched[i];
    latched[i] = false;
    return pressed;
}
