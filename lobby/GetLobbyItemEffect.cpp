/*
 * Animates one reward icon in two phases: the picture pops in, then the whole object flies to its
 * goal and is hidden. Init sets the end points and TweenScaleStart begins the first phase; after
 * that, each tween's finish action leads to the next step.
 */
#include "lobby/GetLobbyItemEffect.h"

#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/anim/TweenPosition.h"
#include "engine/anim/TweenScale.h"
#include "engine/ui/UISprite.h"
#include "lobby/GetItemListObj.h"

namespace {

constexpr int kIconSide = 100;

}  // namespace

void GetLobbyItemEffect::Awake() { Bind(); }

// An icon made under a hidden root is set up before it wakes.
void GetLobbyItemEffect::Bind() {
    // Awake and the setters all come through here, and a second pass would add the finish actions
    // twice.
    if (bound) return;
    bound = true;
    // Two position tweens are in play: this one moves the whole object, the one on "Icon" moves
    // only the picture inside it.
    if (tweenPosition == nullptr) tweenPosition = GetComponent<engine::TweenPosition>();
    if (engine::GameObject* picture = engine::FindChild(gameObject(), "Icon")) {
        if (iconSprite == nullptr) iconSprite = picture->GetComponent<engine::UISprite>();
        if (startTweenScale == nullptr) startTweenScale = picture->GetComponent<engine::TweenScale>();
        if (startTweenPosition == nullptr) startTweenPosition = picture->GetComponent<engine::TweenPosition>();
    }
    if (startTweenScale != nullptr) {
        startTweenScale->AddOnFinished(engine::Action::Of(this, &GetLobbyItemEffect::TweenScaleEnd));
    }
    if (tweenPosition != nullptr) {
        tweenPosition->AddOnFinished(engine::Action::Of(this, &GetLobbyItemEffect::TweenPositionEnd));
    }
}

// Belongs before Init, which sizes the icon from the sprite it finds in the current atlas.
void GetLobbyItemEffect::SetAtlas(const std::string& atlas) {
    Bind();
    if (iconSprite != nullptr) iconSprite->SetAtlas(atlas);
}

void GetLobbyItemEffect::Init(const std::string& spriteName, engine::Vector3 goal, int kind) {
    Bind();
    rewardType = kind;
    if (iconSprite != nullptr) {
        iconSprite->SetSpriteName(spriteName);
        GetItemListObj::FitIcon(*iconSprite, kIconSide);
    }
    // The flight starts from wherever the object stands now, so it must be placed before Init is
    // called.
    const engine::Vector3 spot = transform().localPosition();
    if (tweenPosition != nullptr) {
        tweenPosition->from = spot;
        tweenPosition->to = goal;
        // The flight waits for the pop-in.
        tweenPosition->SetEnabled(false);
    }
    if (startTweenPosition != nullptr) {
        // The picture's offset is relative to this object. At spot (100, 50, 0) it starts at
        // (-100, -50, 0), which is the parent's origin when nothing is scaled or rotated, and
        // slides to zero, the object's own spot.
        startTweenPosition->from = {-spot.x, -spot.y, -spot.z};
        startTweenPosition->to = {};
    }
}

void GetLobbyItemEffect::TweenScaleStart() {
    if (startTweenScale != nullptr) {
        // Rewinding first lets an icon that has already played pop in again from the start.
        startTweenScale->ResetToBeginning();
        startTweenScale->PlayForward();
    }
    if (startTweenPosition != nullptr) {
        startTweenPosition->ResetToBeginning();
        startTweenPosition->PlayForward();
    }
}

void GetLobbyItemEffect::TweenScaleEnd() {
    // With no flight tween nothing would ever report the end, so the icon is hidden straight away.
    if (tweenPosition == nullptr) return TweenPositionEnd();
    tweenPosition->ResetToBeginning();
    tweenPosition->PlayForward();
}

// The object is only deactivated, not destroyed, so whoever made it still owns it.
void GetLobbyItemEffect::TweenPositionEnd() { gameObject()->SetActive(false); }
