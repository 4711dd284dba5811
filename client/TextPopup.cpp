#include "client/TextPopup.h"

#include "engine/GameObject.h"
#include "engine/anim/TweenPosition.h"
#include "engine/ui/UILabel.h"

void TextPopup::Awake() {
    PopupObj::Awake();
    if (tweenPosition == nullptr) tweenPosition = GetComponent<engine::TweenPosition>();
    if (tweenPosition == nullptr) {
        tweenPosition = gameObject()->AddComponent<engine::TweenPosition>();
        tweenPosition->SetEnabled(false);
    }
    tweenPosition->AddOnFinished(engine::Action::Of(this, &TextPopup::TweenEnd));
}

void TextPopup::UIOn() {
    if (tweenPosition == nullptr) return;
    tweenPosition->ResetToBeginning();
    tweenPosition->PlayForward();
}

void TextPopup::SetColor(float r, float g, float b, float a) {
    if (bodyLabel != nullptr) bodyLabel->SetColor({r, g, b, a});
}

void TextPopup::SetTween(engine::Vector3 start, engine::Vector3 end, float duration) {
    if (tweenPosition == nullptr) return;
    tweenPosition->from = start;
    tweenPosition->to = end;
    tweenPosition->duration = duration;
}

void TextPopup::TweenEnd() {
    if (tweenPosition != nullptr) tweenPosition->SetEnabled(false);
    gameObject()->SetActive(false);
}
