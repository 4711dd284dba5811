#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <string>

namespace engine {
class TweenPosition;
class TweenScale;
class UISprite;
}  // namespace engine

// One icon of a reward burst: its picture pops in from the burst's centre to its spot, then the
// icon flies to its counter or button and hides. Hidden icons are not reused.
class GetLobbyItemEffect : public engine::Component {
public:
    engine::UISprite* iconSprite = nullptr;
    // Moves the icon object: the flight to the goal.
    engine::TweenPosition* tweenPosition = nullptr;
    // Move and scale the picture inside the icon: the pop-in.
    engine::TweenScale* startTweenScale = nullptr;
    engine::TweenPosition* startTweenPosition = nullptr;
    // 0 for every burst: no sound on arrival.
    int rewardType = 0;

    // Takes the flight on its own object and the picture "Icon" with its pop-in tweens.
    void Awake() override;
    void SetAtlas(const std::string& atlas);
    void Init(const std::string& spriteName, engine::Vector3 goal, int kind);
    void TweenScaleStart();
    void TweenScaleEnd();
    void TweenPositionEnd();

private:
    void Bind();
    bool bound = false;
};
