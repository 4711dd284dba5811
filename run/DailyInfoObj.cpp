/*
 * Fills a card's two labels and replays its pop. Awake creates only the parts that are unset, and
 * SetLabel and TweenOn use them unchecked, so both must come after it.
 */
#include "run/DailyInfoObj.h"

#include "engine/GameObject.h"
#include "engine/anim/TweenScale.h"
#include "engine/ui/UILabel.h"

void DailyInfoObj::Awake() {
    if (titleLabel == nullptr) {
        engine::GameObject* title = engine::GameObject::Create("TitleLabel", gameObject());
        title->transform().SetLocalPosition({0, 120, 0});
        titleLabel = title->AddComponent<engine::UILabel>();
    }
    if (explainLabel == nullptr) explainLabel = engine::GameObject::Create("ExplainLabel", gameObject())->AddComponent<engine::UILabel>();
    if (tweenScale == nullptr) {
        tweenScale = gameObject()->AddComponent<engine::TweenScale>();
        // The pop starts at half size in x and y; z stays at 1 because the card is flat.
        tweenScale->from = {0.5f, 0.5f, 1};
        tweenScale->duration = 0.3f;
        // Kept still until TweenOn plays it.
        tweenScale->SetEnabled(false);
    }
}

void DailyInfoObj::SetLabel(const std::string& title, const std::string& explain) {
    titleLabel->SetText(title);
    explainLabel->SetText(explain);
}

void DailyInfoObj::TweenOn() {
    tweenScale->Play(true);
    tweenScale->ResetToBeginning();
}
