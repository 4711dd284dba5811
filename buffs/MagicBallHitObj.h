#pragma once
#include "engine/Component.h"

class MagicBallSelfObj;

// On each ball: what the ball touches goes to its circling holder.
class MagicBallHitObj : public engine::Component {
public:
    MagicBallSelfObj* owner = nullptr;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
