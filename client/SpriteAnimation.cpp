/*
 * Steps a sprite through a list of names with coroutines. PlayOnce and PlayLoop share spriteN as
 * their position and draw through Show, which ignores a missing target or an index outside the
 * list. Init belongs before a start, so that a zero delay becomes 0.1. Only the loops keep a
 * handle by which they can be stopped.
 */
#include "client/SpriteAnimation.h"

#include "buffs/StageBuffEffectObject.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UISprite.h"

void SpriteAnimation::Awake() {
    if (spriteRenderer == nullptr) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (uiSprite == nullptr) uiSprite = GetComponent<engine::UISprite>();
}

void SpriteAnimation::Init() {
    spriteN = 0;
    if (delay == 0) delay = 0.1f;
}

void SpriteAnimation::SetUIBaseSprite() {
    if (uiSprite != nullptr && !sprites.empty()) uiSprite->SetSpriteName(sprites.front());
}

void SpriteAnimation::Show(bool ui, int frame) {
    if (frame < 0 || frame >= static_cast<int>(sprites.size())) return;
    if (ui) {
        if (uiSprite != nullptr) uiSprite->SetSpriteName(sprites[frame]);
    } else if (spriteRenderer != nullptr) {
        spriteRenderer->sprite = sprites[frame];
    }
}

engine::Routine SpriteAnimation::PlayOnce(bool ui) {
    spriteN = 0;
    while (spriteN < static_cast<int>(sprites.size())) {
        Show(ui, spriteN);
        ++spriteN;
        co_await engine::WaitForSeconds(delay);
    }
    // The last frame has had its full delay by now, and an empty list gets here at once. The
    // actions run while the object is still active.
    if (finish) finish();
    if (finish2) finish2(this);
    gameObject()->SetActive(false);
}

engine::Routine SpriteAnimation::PlayLoop(bool ui) {
    spriteN = 0;
    // An empty list would spin without waiting.
    if (sprites.empty()) co_return;
    while (true) {
        Show(ui, spriteN);
        ++spriteN;
        // The normal delay follows the pause: with delay 0.1 and cooltime 0.5 the last frame stays
        // 0.6 seconds.
        if (spriteN >= static_cast<int>(sprites.size())) {
            spriteN = 0;
            co_await engine::WaitForSeconds(cooltime);
        }
        co_await engine::WaitForSeconds(delay);
    }
}

void SpriteAnimation::StartAnimation() { StartCoroutine(PlayOnce(false)); }

void SpriteAnimation::StartUIAnimation() { StartCoroutine(PlayOnce(true)); }

void SpriteAnimation::StartLoopAnimation() {
    // Two loops at once would both advance spriteN, so the old one ends first.
    StopLoopAnimation();
    loopAnimationRoutine = StartCoroutine(PlayLoop(false));
}

void SpriteAnimation::StartUILoopAnimation() {
    StopLoopAnimation();
    loopAnimationRoutine = StartCoroutine(PlayLoop(true));
}

void SpriteAnimation::StopLoopAnimation() {
    if (!loopAnimationRoutine.IsNone()) StopCoroutine(loopAnimationRoutine);
    loopAnimationRoutine = {};
}

// Replaces any action given to SetFinish. The parent is looked up only when the play ends.
void SpriteAnimation::SetEffectFinish() { finish = [this] { EffectFinish(); }; }

void SpriteAnimation::EffectFinish() {
    if (parentBuffEffect != nullptr) parentBuffEffect->BuffEnd(gameObject());
}
