#pragma once
#include "engine/Component.h"

// The exploding decoy's blast: every enemy entering it takes the set damage.
class DamageDummyExplosion : public engine::Component {
public:
    float atk = 0;

    void SetAtk(float attack) { atk = attack; }
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
