/*
 * Builds whatever parts of the panel the screen left unset, fills them from a buff row and runs
 * one slide per showing. Awake binds TweenEnd to the tween's finish and leaves the object switched
 * off; TweenStart switches it on and the finish switches it off again. Init writes to both labels
 * unchecked, so Awake must have run first.
 */
#include "run/BuffInfoUI.h"

#include "buffs/BuffData.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/anim/TweenPosition.h"
#include "engine/ui/UILabel.h"

namespace {
engine::UILabel* MakeLabel(const char* name, engine::GameObject* parent, engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform().SetLocalPosition(at);
    return object->AddComponent<engine::UILabel>();
}
}  // namespace

void BuffInfoUI::Awake() {
    if (titleLabel == nullptr) titleLabel = MakeLabel("TitleLabel", gameObject(), {0, 30, 0});
    if (explainLabel == nullptr) explainLabel = MakeLabel("ExplainLabel", gameObject(), {0, -30, 0});
    if (tweenPosition == nullptr) {
        tweenPosition = gameObject()->AddComponent<engine::TweenPosition>();
        tweenPosition->from = {-1300, 200, 0};
        tweenPosition->to = {-700, 200, 0};
        tweenPosition->duration = 1.5f;
        tweenPosition->SetEnabled(false);
    }
    // Bound outside the block above, so a tween given by the screen hides the panel at its end
    // too.
    tweenPosition->AddOnFinished(engine::Action::Of(this, &BuffInfoUI::TweenEnd));
    gameObject()->SetActive(false);
}

void BuffInfoUI::Init(const BuffData& buff) {
    titleLabel->SetText(MultiString::Text(buff.name));
    explainLabel->SetText(MultiString::Text(buff.explain + "_info"));
}

void BuffInfoUI::TweenStart() {
    gameObject()->SetActive(true);
    tweenPosition->Play(true);
    tweenPosition->ResetToBeginning();
}

void BuffInfoUI::TweenEnd() { gameObject()->SetActive(false); }
