#pragma once
#include "engine/Component.h"

#include <string>

namespace engine {
class UILabel;
}

// A random-box product of the shop. Here only what the first-death tutorial presses: the key count
// it shows and the one box opened with a key; what a box holds comes with the shop.
class ShopRandomBoxProductObj : public engine::Component {
public:
    // The item that opens this product's boxes.
    std::string keyUid;
    engine::GameObject* oneButtonObj = nullptr;
    engine::UILabel* keyLabel = nullptr;
    // Boxes opened with a key.
    int boxesOpened = 0;

    // Shows the owned keys.
    void SetKey();
    // Opens one box for one key; refused with "message_equipment_full" when the inventory is full,
    // and with no key nothing happens.
    void BuyOneButton_onlyKey();
};
