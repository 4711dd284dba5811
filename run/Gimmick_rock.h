#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <array>
#include <string>

namespace engine {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class TweenRotation;
}  // namespace engine

// A falling rock: it wobbles with a blinking outline as a warning, drops, hurts the character and
// overturns enemies it meets, and breaks into a coin.
class Gimmick_rock : public engine::Component {
public:
    engine::GameObject* rockObj = nullptr;
    engine::SpriteRenderer* rockSprite = nullptr;
    engine::TweenRotation* tweenRotation = nullptr;
    engine::ParticleSystem* breakEffect = nullptr;
    bool fall = false;
    float dropYStart = 0;
    float dropAccel = 0;
    engine::RoutineHandle fallCoroutine;
    std::string coinPrefab = "Gimmick/Coin";
    std::string windEnergyPrefab = "Gimmick/WindEnergy";
    engine::RoutineHandle breakCoroutine;
    bool outlineOn = false;
    std::array<engine::Color, 4> outlineColor{};
    std::array<int, 4> outlineSize{};
    int outlineIndex = 0;
    engine::RoutineHandle outlineCoroutine;

    void Awake() override;
    void FallStart();
    // The wobble's end: the fall begins.
    void TweenEnd();
    void OutlineOn(bool on);
    void UpdateOutline(bool on, engine::Color color, int size);
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    // Stops and hides what a break left running, as the rock goes back to the free list.
    void StopBreak();

private:
    engine::Routine Fall();
    engine::Routine Break();
    engine::Routine OutlineChange();
    void StopFalling();
    void StartBreak();
};
