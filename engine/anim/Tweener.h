#pragma once
#include "engine/Action.h"
#include "engine/Component.h"
#include "engine/anim/AnimationCurve.h"

#include <cstdint>
#include <vector>

namespace engine {

// Base of the tweens: moves a factor from 0 to 1 (forward) or 1 to 0 (reverse) over `duration`
// seconds after `delay`, and shows the value at that factor. The tween plays while the component is
// enabled; a ONCE tween that reaches its end shows the end value, switches itself off and then runs
// its finished actions. LOOP starts over, PING_PONG turns round. The delay counts from each start.
class Tweener : public Component {
public:
    enum class Style { ONCE, LOOP, PING_PONG };

    Tweener();
    ~Tweener() override;

    float duration = 1;
    float delay = 0;
    Style style = Style::ONCE;
    bool ignoreTimeScale = false;
    // Shapes the move: the value shown is from + (to - from) x curve(factor); no keys is a straight
    // line, and values past 0 and 1 overshoot.
    AnimationCurve animationCurve;
    std::vector<Action> onFinished;

    float tweenFactor() const { return static_cast<float>(factor); }
    bool forward() const { return direction > 0; }

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forwardDirection);
    void Toggle() { Play(direction < 0); }
    // Shows the value at the start of the current direction; the next play counts the delay again.
    void ResetToBeginning();
    // Shows the value at a factor (0 to 1, before the curve) without playing.
    void Sample(float at, bool finished);

    // Adds unless an equal action is already there.
    void AddOnFinished(const Action& action);
    void RemoveOnFinished(const Action& action);
    void SetOnFinished(const Action& action);

    void OnEnable() override;
    // The animation system's step.
    void Advance(float deltaTime, float unscaledDeltaTime);

protected:
    virtual void OnUpdate(float factor, bool finished) = 0;

private:
    void Finish();

    double factor = 0;
    int direction = 1;
    bool started = false;
    int64_t startFrame = -1;
    double delayLeft = 0;
};

}  // namespace engine
