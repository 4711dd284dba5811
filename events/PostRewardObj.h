#pragma once
#include "engine/Component.h"

#include <string>

class EquipmentData;
class InvenItemData;
class InvenItemInfoObj;
class PostUI;

// One cell of the mail's reward strip: the item's icon, the claimed mark and the name its bubble
// shows.
class PostRewardObj : public engine::Component {
public:
    PostUI* postUI = nullptr;
    InvenItemInfoObj* itemObj = nullptr;
    engine::GameObject* checkObj = nullptr;
    std::string name;

    void SetData(const EquipmentData& equipment);
    void SetData(const InvenItemData& item, int count);
    void ClickItem();
};
