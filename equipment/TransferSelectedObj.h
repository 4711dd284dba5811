#pragma once
#include "engine/Component.h"

#include <memory>
#include <string>

namespace engine {
class UISprite;
}
class EquipmentData;
class TransferPopup;

// A slot of the transfer popup: the main item or the target.
class TransferSelectedObj : public engine::Component {
public:
    TransferPopup* transferPopup = nullptr;
    engine::UISprite* iconSprite = nullptr;
    int selectType = 0;
    std::string selectedID;
    std::shared_ptr<EquipmentData> selectedEquipmentData;

    void SetEquipment(const std::shared_ptr<EquipmentData>& item);
    void CancelEquipment();
};
