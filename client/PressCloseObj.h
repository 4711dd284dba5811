#pragma once
#include "engine/Component.h"

// An overlay that hides itself on the first press of the pointer.
class PressCloseObj : public engine::Component {
public:
    void Update() override;
};
