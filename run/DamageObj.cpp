/*
 * Plays one floating number: its text, colour, pop, rise and critical decoration. DamageRoot makes
 * it from CreateTemplate, then for each showing sets position, text, kind and order and calls
 * ActiveText last. When the rise ends, the position tween's finish returns the number to
 * DamageRoot, so the length of the rise decides how long it is shown.
 */
#include "run/DamageObj.h"

#include "engine/GameObject.h"
#include "engine/anim/TweenPosition.h"
#include "engine/anim/TweenScale.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextMesh.h"
#include "run/DamageRoot.h"

namespace {

// How a damage kind looks: pop is the duration of the scale tween, rise that of the position
// tween.
struct Kind {
    engine::Color color;
    float pop, rise;
};

Kind KindOf(int damageType) {
    switch (static_cast<DamageObj::DamageType>(damageType)) {
        // Colour parts run from 0 to 1, so a green of 240 out of 255 becomes about 0.94.
        case DamageObj::DamageType::CRITICAL: return {{0, 1, 240.0f / 255.0f, 1}, 0.3f, 0.4f};
        case DamageObj::DamageType::FIRE: return {{1, 0, 0, 1}, 0.3f, 0.4f};
        case DamageObj::DamageType::ICE: return {{0, 0, 1, 1}, 0.3f, 0.4f};
        case DamageObj::DamageType::LIGHTNING: return {{1, 0, 1, 1}, 0.3f, 0.4f};
        // Healing stays three times as long as the others: 0.9 against 0.3 for the pop, 1.2
        // against 0.4 for the rise.
        case DamageObj::DamageType::HEAL: return {{0, 1, 0, 1}, 0.9f, 1.2f};
        // NONE and any number outside the enum end here, as a plain white number.
        default: return {engine::Color::White(), 0.3f, 0.4f};
    }
}

}  // namespace

engine::GameObject* DamageObj::CreateTemplate(engine::GameObject* parent) {
    // Built switched off, so that the number wakes with its parts in place.
    auto* object = engine::GameObject::Create("DamageNumber", parent, false);
    auto* text = object->AddComponent<engine::TextMesh>();
    text->outlineSize = 1;
    auto* rise = object->AddComponent<engine::TweenPosition>();
    rise->worldSpace = true;
    rise->SetEnabled(false);
    auto* pop = object->AddComponent<engine::TweenScale>();
    pop->from = {0.5f, 0.5f, 0.5f};
    pop->to = engine::Vector3::One();
    pop->SetEnabled(false);
    // The sprite behind the number is its critical decoration: shown with a critical number only.
    engine::GameObject* decoration = engine::GameObject::Create("CriticalSprite", object, false);
    decoration->AddComponent<engine::SpriteRenderer>()->sprite = "damage_critical";
    // Only criticalObj is handed over here; Awake looks up the other parts itself.
    object->AddComponent<DamageObj>()->criticalObj = decoration;
    return object;
}

void DamageObj::Awake() {
    if (!textMesh) textMesh = GetComponent<engine::TextMesh>();
    if (!tweenPosition) tweenPosition = GetComponent<engine::TweenPosition>();
    if (!tweenScale) tweenScale = GetComponent<engine::TweenScale>();
    if (!criticalSprite) {
        // Found by name, so this must match the name CreateTemplate gives the decoration.
        if (engine::Transform* child = transform().Find("CriticalSprite"))
            criticalSprite = child->gameObject()->GetComponent<engine::SpriteRenderer>();
    }
    // Bound once here and not per showing: a reused number would otherwise gather one more
    // callback each time and return itself repeatedly.
    if (tweenPosition) tweenPosition->AddOnFinished(engine::Action::Of(this, &DamageObj::TweenPositionFinish));
}

void DamageObj::Init(DamageRoot* root) {
    damageRoot = root;
    critical = false;
}

void DamageObj::SetTweenPosition(engine::Vector3 position) {
    if (!tweenPosition) return;
    tweenPosition->from = position;
    // A number placed at y 2 rises to y 3, whatever its kind; only the duration differs.
    tweenPosition->to = position + engine::Vector3{0, 1, 0};
    tweenPosition->ResetToBeginning();
    tweenPosition->PlayForward();
}

void DamageObj::SetText(const std::string& text) {
    damageText = text;
    if (textMesh) textMesh->text = text;
}

void DamageObj::SetColor(int damageType) {
    const Kind kind = KindOf(damageType);
    // ActiveText reads this flag, so the kind must be set before it is called.
    critical = static_cast<DamageType>(damageType) == DamageType::CRITICAL;
    if (tweenPosition) tweenPosition->duration = kind.rise;
    if (tweenScale) tweenScale->duration = kind.pop;
    SetColor(kind.color);
}

void DamageObj::SetColor(engine::Color color) {
    textColor = color;
    if (textMesh) textMesh->color = color;
}

void DamageObj::SetOrder(int order) {
    // The text lies 10 above its own decoration: order 300 puts the sprite at 300 and the text at
    // 310.
    if (textMesh) textMesh->sortingOrder = order + 10;
    if (criticalSprite) criticalSprite->sortingOrder = order;
}

void DamageObj::ActiveText() {
    // Set both ways, since a reused number may have been critical in its last showing.
    if (criticalObj) criticalObj->SetActive(critical);
    if (textMesh) {
        textMesh->outlineSize = critical ? 1.4f : 1;
        textMesh->fontSize = critical ? 40 : 32;
        textMesh->text = damageText;
    }
    if (tweenScale) {
        tweenScale->ResetToBeginning();
        tweenScale->PlayForward();
    }
}

void DamageObj::TweenPositionFinish() {
    if (damageRoot) damageRoot->NonactiveDamage(this);
}
