#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
class UISprite;
}  // namespace engine
class StageBuffEffectObject;

// A short effect played by stepping through sprite names by time, on a world sprite or a UI
// sprite: once (then the end actions run and the object hides) or in a loop with a pause after
// the last frame.
class SpriteAnimation : public engine::Component {
public:
    engine::SpriteRenderer* spriteRenderer = nullptr;
    engine::UISprite* uiSprite = nullptr;
    StageBuffEffectObject* parentBuffEffect = nullptr;
    std::vector<std::string> sprites;
    // Seconds each frame stays; Init turns 0 into 0.1.
    float delay = 0;
    // The extra pause after the last frame of a loop.
    float cooltime = 0;
    int spriteN = 0;
    // The end actions of a one-shot play, run in this order; either may be empty.
    std::function<void()> finish;
    std::function<void(SpriteAnimation*)> finish2;
    engine::RoutineHandle loopAnimationRoutine;

    void Awake() override;

    void Init();
    void SetUIBaseSprite();
    void StartAnimation();
    void StartUIAnimation();
    void StartLoopAnimation();
    void StartUILoopAnimation();
    void StopLoopAnimation();
    void StopUILoopAnimation() { StopLoopAnimation(); }
    void SetFinish(std::function<void()> action) { finish = std::move(action); }
    void SetEffectFinish();
    void EffectFinish();
    void SetParentBuffEffect(StageBuffEffectObject* effect) { parentBuffEffect = effect; }
    void SetDelay(float seconds) { delay = seconds; }

private:
    engine::Routine PlayOnce(bool ui);
    engine::Routine PlayLoop(bool ui);
    void Show(bool ui, int frame);
};
