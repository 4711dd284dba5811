/*
 * Runs floating messages on reusable popups. ShowFromPool picks or makes a popup, then sets its
 * text, colour and path before UIOn starts the tween. When the tween finishes, TweenEnd
 * deactivates the object, and that inactive state is what marks it free for the next call.
 */
#include "client/TextPopup.h"

#include "client/PopupManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "engine/anim/TweenPosition.h"
#include "engine/ui/UILabel.h"

void TextPopup::Awake() {
    PopupObj::Awake();
    if (tweenPosition == nullptr) tweenPosition = GetComponent<engine::TweenPosition>();
    if (tweenPosition == nullptr) {
        tweenPosition = gameObject()->AddComponent<engine::TweenPosition>();
        // Switched off so that a tween made here does not run before UIOn plays it.
        tweenPosition->SetEnabled(false);
    }
    tweenPosition->AddOnFinished(engine::Action::Of(this, &TextPopup::TweenEnd));
}

void TextPopup::UIOn() {
    if (tweenPosition == nullptr) return;
    // A reused popup's tween stands at its end, so it is rewound before it plays.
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

TextPopup* TextPopup::ShowFromPool(std::vector<TextPopup*>& pool, engine::GameObject* parent, const std::string& message,
                                   engine::Vector3 start, engine::Vector3 end, float seconds) {
    TextPopup* popup = nullptr;
    for (TextPopup* pooled : pool) {
        if (pooled != nullptr && !pooled->gameObject()->activeSelf()) {
            popup = pooled;
            // Activating it also takes it out of the free ones.
            popup->gameObject()->SetActive(true);
            break;
        }
    }
    if (popup == nullptr) {
        if (PopupManager::instance == nullptr) return nullptr;
        engine::GameObject* object =
            engine::Application::Current()->templates().Instantiate(PopupManager::instance->textPopupPrefab, parent);
        // The pool stays as it was when the template gives no object.
        if (object == nullptr) return nullptr;
        object->transform().SetLocalScale(engine::Vector3::One());
        popup = object->GetComponent<TextPopup>();
        if (popup == nullptr) popup = object->AddComponent<TextPopup>();
        pool.push_back(popup);
    }
    // Everything is set anew, since a reused popup still carries the last message's values.
    popup->SetBody(message);
    popup->SetColor(1, 1, 1, 1);
    // The path must be in place before UIOn, which rewinds to its start.
    popup->SetTween(start, end, seconds);
    popup->UIOn();
    return popup;
}
