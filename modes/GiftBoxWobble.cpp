/*
 * Gives a gift box a scale tween and a rotation tween, restarts them together and stops them. The
 * caller keeps the two pointers TakeWobble fills in and passes them to the other two functions,
 * which skip a null one.
 */
#include "modes/GiftBoxWobble.h"

#include "engine/GameObject.h"
#include "engine/anim/TweenRotation.h"
#include "engine/anim/TweenScale.h"

namespace giftbox {

void TakeWobble(engine::GameObject* box, engine::TweenScale*& scale, engine::TweenRotation*& rotation) {
    if (box == nullptr) return;
    scale = box->GetComponent<engine::TweenScale>();
    // A tween already on the box keeps its own settings; an added one starts disabled, so the box
    // rests until Wobble.
    if (scale == nullptr) {
        scale = box->AddComponent<engine::TweenScale>();
        scale->to = {1.1f, 1.1f, 1};
        scale->duration = 0.5f;
        scale->style = engine::Tweener::Style::PING_PONG;
        scale->SetEnabled(false);
    }
    rotation = box->GetComponent<engine::TweenRotation>();
    if (rotation == nullptr) {
        rotation = box->AddComponent<engine::TweenRotation>();
        rotation->from = -8;
        rotation->to = 8;
        // Half the scale tween's time, so the box tilts across twice while it swells once.
        rotation->duration = 0.25f;
        rotation->style = engine::Tweener::Style::PING_PONG;
        rotation->SetEnabled(false);
    }
}

void Wobble(engine::TweenScale* scale, engine::TweenRotation* rotation) {
    for (engine::Tweener* tween : {static_cast<engine::Tweener*>(scale), static_cast<engine::Tweener*>(rotation)}) {
        if (tween == nullptr) continue;
        tween->SetEnabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void StopWobble(engine::TweenScale* scale, engine::TweenRotation* rotation) {
    // Disabling alone would leave the box in whatever pose it had reached.
    if (scale != nullptr) {
        scale->SetEnabled(false);
        scale->transform().SetLocalScale({1, 1, 1});
    }
    if (rotation != nullptr) {
        rotation->SetEnabled(false);
        rotation->transform().SetLocalRotation(0);
    }
}

}  // namespace giftbox
