#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <string>

class DamageRoot;

namespace engine {
class GameObject;
class SpriteRenderer;
class TextMesh;
class TweenPosition;
class TweenScale;
}  // namespace engine

// One floating number over the stage: it pops, rises one unit and goes back to its pool.
class DamageObj : public engine::Component {
public:
    enum class DamageType { NONE = 0, CRITICAL = 1, FIRE = 2, ICE = 3, LIGHTNING = 4, HEAL = 5 };
    static constexpr const char* kTemplate = "Effect/DamageNumber";

    DamageRoot* damageRoot = nullptr;
    engine::TextMesh* textMesh = nullptr;
    engine::TweenPosition* tweenPosition = nullptr;
    engine::TweenScale* tweenScale = nullptr;
    engine::SpriteRenderer* criticalSprite = nullptr;
    // Shown with a critical number; a template may go without.
    engine::GameObject* criticalObj = nullptr;
    bool critical = false;
    std::string damageText;
    engine::Color textColor = engine::Color::White();

    // The number's parts: its text, rise and pop, and the critical sprite.
    static engine::GameObject* CreateTemplate(engine::GameObject* parent);

    void Awake() override;
    void Init(DamageRoot* root);
    // The rise starts at the world position, once per showing.
    void SetTweenPosition(engine::Vector3 position);
    void SetText(const std::string& text);
    // Colour, timings and the critical mark of a kind (a kind past HEAL shows as NONE).
    void SetColor(int damageType);
    void SetColor(engine::Color color);
    void SetOrder(int order);
    void ActiveText();
    // The end of the rise: back to the pool.
    void TweenPositionFinish();
};
