#pragma once
#include "engine/Component.h"

// The shop panel. Only what the screen-ratio pass calls is here yet.
class ShopUI : public engine::Component {
public:
    // The panel's root object, shown while the shop is open.
    engine::GameObject* ui = nullptr;

    // Lays the shop's rows out again after the panels were resized.
    void RepositionAll() {}
};
