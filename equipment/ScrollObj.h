#pragma once
#include "engine/Component.h"

namespace engine {
class UILabel;
}

// A stone counter of the inventory.
class ScrollObj : public engine::Component {
public:
    engine::UILabel* numLabel = nullptr;
    void SetNum(int num);
};
