#pragma once
#include "engine/Component.h"

// A pull field around the character: items that come into it fly to the character, faster the
// stronger the field.
class MagnetSelfObj : public engine::Component {
public:
    int overlap = 0;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
