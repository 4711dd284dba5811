#pragma once
#include "engine/Component.h"

class EarthquakeBuffEffectObj;

namespace engine {
class GameObject;
}

// The random effect's quake: the earthquake option's shock wave, always let off.
class RandomEffectEarthquakeObj : public engine::Component {
public:
    static constexpr int kSound = 76;
    static constexpr float kPower = 300;

    engine::GameObject* effectObj = nullptr;
    EarthquakeBuffEffectObj* quake = nullptr;

    void EffectOn();
};
