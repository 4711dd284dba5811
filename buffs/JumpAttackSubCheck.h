#pragma once
#include "engine/Component.h"

class JumpAttackSubObj;

// The bomb's contact trigger: an enemy touching it sets the bomb off.
class JumpAttackSubCheck : public engine::Component {
public:
    JumpAttackSubObj* bomb = nullptr;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
