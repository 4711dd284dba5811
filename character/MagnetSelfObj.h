#pragma once
#include "engine/Component.h"

// A pull field around the character: items that come into it fly to the character, faster the
// stronger the field, until they leave it. Dash and jump items are never pulled.
class MagnetSelfObj : public engine::Component {
public:
    int overlap = 0;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    void Pull(engine::Collider2D* other, bool on) const;
};
