/*
 * Flies a jewel to a place and reports its arrival to the result screen's effect, which counts it;
 * TweenStart begins the flight and TweenEnd closes it.
 */
#include "run/PiggyBankEffectJewelObj.h"

#include "engine/GameObject.h"
#include "engine/anim/TweenPosition.h"
#include "run/GameResultPiggyBankEffect.h"

void PiggyBankEffectJewelObj::TweenStart(engine::Vector3 to) {
    // Without a flight the jewel arrives at once, so it is still counted.
    if (tweenPosition == nullptr) {
        TweenEnd();
        return;
    }
    // The start is read now, so the jewel must be placed before this call.
    tweenPosition->from = transform().localPosition();
    tweenPosition->to = to;
    tweenPosition->AddOnFinished(engine::Action::Of(this, &PiggyBankEffectJewelObj::TweenEnd));
    tweenPosition->Play(true);
    tweenPosition->ResetToBeginning();
}

void PiggyBankEffectJewelObj::TweenEnd() {
    if (gameResultPiggyBankEffect != nullptr) gameResultPiggyBankEffect->GoalJewel();
    gameObject()->SetActive(false);
}

PiggyBankEffectJewelObj* PiggyBankEffectJewelObj::Create(engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create("Jewel", parent);
    auto* jewel = object->AddComponent<PiggyBankEffectJewelObj>();
    jewel->tweenPosition = object->AddComponent<engine::TweenPosition>();
    jewel->tweenPosition->duration = 0.5f;
    // Off until TweenStart plays it.
    jewel->tweenPosition->SetEnabled(false);
    return jewel;
}
