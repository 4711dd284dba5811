/*
 * Plays sprite names in bursts: Start sets the counters and Update advances one name per call
 * until the list wraps.
 */
#include "client/SpriteAnimation_UI.h"

#include "engine/Time.h"
#include "engine/ui/UISprite.h"

void SpriteAnimation_UI::Start() {
    if (uISprite == nullptr) uISprite = GetComponent<engine::UISprite>();
    if (uISprite != nullptr && !spriteNames.empty()) {
        animationOn = true;
        aniCount = 0;
        // Taken once, so spriteNames must not shrink afterwards.
        maxCount = static_cast<int>(spriteNames.size());
        // So that the first burst begins at once.
        lastPlayTime = -delay;
    } else {
        animationOn = false;
        SetEnabled(false);
    }
}

void SpriteAnimation_UI::Update() {
    const float now = engine::Time::fixedTime();
    // lastPlayTime changes only when a burst ends, so once the delay has passed this lets every
    // frame through until the last name.
    if (!animationOn || now - lastPlayTime < delay) return;
    if (!spriteNames[aniCount].empty()) uISprite->SetSpriteName(spriteNames[aniCount]);
    if (++aniCount >= maxCount) {
        aniCount = 0;
        lastPlayTime = now;
    }
}
