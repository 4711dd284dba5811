#pragma once
#include "engine/Component.h"

namespace engine {
class Animator;
}

// A slash picture; its animator plays what the hit boxes ask of it.
class SlashEffect : public engine::Component {
public:
    engine::Animator* animator = nullptr;
};
