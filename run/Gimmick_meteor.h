#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <string>

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

// A meteor: it flies down at a slant, smashes the floor edge or trap block it lands on with
// everyone standing there, and scatters coins.
class Gimmick_meteor : public engine::Component {
public:
    engine::GameObject* meteorObj = nullptr;
    engine::ParticleSystem* breakEffect = nullptr;
    bool fall = false;
    float dropX = 0;
    float dropYStart = 0;
    engine::RoutineHandle fallCoroutine;
    std::string coinPrefab = "Gimmick/Coin";
    std::string windEnergyPrefab = "Gimmick/WindEnergy";

    void SetDropSpeed(float x, float y) {
        dropX = x;
        dropYStart = y;
    }
    void FallStart();
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    // The coins of a smashed block of this width: half the whole width, at least one.
    static int SmashCoins(float width);

private:
    engine::Routine Fall();
    engine::Routine Break(engine::GameObject* landed);
    // Answers whether a coin was left (none in a hard stage).
    bool Scatter(float offsetX);
};
