#pragma once

namespace engine {
class GameObject;
class TweenRotation;
class TweenScale;
}  // namespace engine

// The wobble of a gift box whose reward waits: it swells and tilts to and fro. A box of the content
// brings its tweens; one made in code gets tweens that move the same way.
namespace giftbox {

void TakeWobble(engine::GameObject* box, engine::TweenScale*& scale, engine::TweenRotation*& rotation);
// Starts both tweens again from their beginning.
void Wobble(engine::TweenScale* scale, engine::TweenRotation* rotation);
// Stops both tweens and puts the box back upright at its own size.
void StopWobble(engine::TweenScale* scale, engine::TweenRotation* rotation);

}  // namespace giftbox
