/*
 * Runs a skill stack mark's grow and shrink animation: TweenStart records the direction, and
 * TweenEnd, called back by the tween, uses it to decide whether to hide the mark.
 */
#include "run/SkillStackObj.h"

#include "engine/GameObject.h"
#include "engine/anim/TweenScale.h"

#include <string>

void SkillStackObj::TweenStart(bool shrink) {
    reverse = shrink;
    state = shrink ? SHRINKING : GROWING;
    // Without a tween no finish callback would come, so the end state is applied at once.
    if (tweenScale == nullptr) {
        TweenEnd();
        return;
    }
    tweenScale->Play(!shrink);
    tweenScale->ResetToBeginning();
}

void SkillStackObj::TweenEnd() {
    state = REST;
    if (reverse) gameObject()->SetActive(false);
}

SkillStackObj* SkillStackObj::Create(engine::GameObject* parent, int index) {
    engine::GameObject* object = engine::GameObject::Create("SkillStack" + std::to_string(index), parent, false);
    // Marks sit 60 units apart, so index 2 lands at x = 120.
    object->transform().SetLocalPosition({static_cast<float>(index) * 60, 0, 0});
    auto* mark = object->AddComponent<SkillStackObj>();
    mark->tweenScale = object->AddComponent<engine::TweenScale>();
    mark->tweenScale->from = {0, 0, 1};
    mark->tweenScale->to = {1, 1, 1};
    mark->tweenScale->duration = 0.2f;
    mark->tweenScale->SetEnabled(false);
    mark->tweenScale->SetOnFinished(engine::Action::Of(mark, &SkillStackObj::TweenEnd));
    return mark;
}
