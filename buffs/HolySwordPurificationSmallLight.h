#pragma once
#include "engine/Component.h"

namespace engine {
class Animator;
}

// One of the small lights of a purification flash.
class HolySwordPurificationSmallLight : public engine::Component {
public:
    engine::Animator* purifySmallLight = nullptr;
    engine::Animator* purifyLight = nullptr;

    void AnimatonOn();
};
