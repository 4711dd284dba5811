#pragma once
#include "engine/Component.h"

namespace engine {
class TweenScale;
}

// One mark of the skill stack row on the info bar: it grows in when a stack is gained and shrinks
// away when one is spent.
class SkillStackObj : public engine::Component {
public:
    enum State { REST = 0, GROWING = 1, SHRINKING = 2 };

    engine::TweenScale* tweenScale = nullptr;
    // The running tween shrinks the mark.
    bool reverse = false;
    int state = REST;

    // Restarts the tween from its beginning, forward to grow, backward to shrink.
    void TweenStart(bool shrink);
    // The tween's end: at rest, and hidden after shrinking.
    void TweenEnd();

    // A mark with its scale tween (and the tween's end bound), for a bar the screen does not give.
    static SkillStackObj* Create(engine::GameObject* parent, int index);
};
