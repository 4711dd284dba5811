#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <memory>
#include <string>
#include <vector>

class EquipmentData;
class InvenItemInfoObj;
class ReforgePopup;

// The fuse-all's show: up to four of its fuses as three identical cards each that pop up around
// the centre and merge, then the result list opens.
class FuseAllAnimation : public engine::Component {
public:
    ReforgePopup* reforgePopup = nullptr;
    engine::GameObject* ui = nullptr;
    engine::GameObject* blockBGObj = nullptr;
    engine::GameObject* particleEffect = nullptr;
    std::string itemPrefab = "UI/InvenItemInfoObj";
    std::vector<InvenItemInfoObj*> reforgeSelectedObjList;
    int maxItemNum = 0;
    int tweenEndCount = 0;
    // Seconds a card takes to reach the centre.
    float flySeconds = 0.3f;

    // Takes its parts by name ("UI", "Block", "UI/Burst").
    void Awake() override;
    void EffectOn(const std::vector<std::shared_ptr<EquipmentData>>& removeList);
    engine::Routine ResultEffect(std::vector<std::shared_ptr<EquipmentData>> removeList);
    void ItemMoveEnd();
    engine::Routine FuseEndAction();
    // Fuses shown for n consumed items.
    static int ShownFuses(int consumed) { return consumed < 10 ? consumed / 2 : 4; }
    // A card's start point, never inside the central 400 x 400 square.
    static engine::Vector3 StartPoint();

private:
    engine::Routine Fly(InvenItemInfoObj* card);
};
