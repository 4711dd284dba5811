#pragma once
#include "run/StageItemObject.h"

#include <memory>

class RewardMapObj;
class StageBuffData;

namespace engine {
class GameObject;
class Templates;
class TextMesh;
}  // namespace engine

// A reward box of a reward map: shows the stage buff it offers; touching it takes that buff, once
// per map, and the box opens on the revealed item.
class StageRewardItemObj : public StageItemObject {
public:
    // The box, built over its data template.
    static constexpr const char* kTemplate = "Map/RewardBox";
    static constexpr const char* kTemplateData = "Map/RewardBoxData";

    engine::GameObject* boxObj = nullptr;
    // The revealed item; its position tween plays the reveal.
    engine::GameObject* itemObj = nullptr;
    int itemNum = 0;
    engine::TextMesh* textMesh = nullptr;
    RewardMapObj* rewardMapObj = nullptr;
    std::shared_ptr<StageBuffData> stageBuffData;

    // Offers the row: its effect's name on the box.
    void SetItem(const std::shared_ptr<StageBuffData>& row);
    void GetItem() override;
    // The end of the reveal: the item and then the box go.
    void GetItemEnd();

    // The box over its data template: its parts linked, the reveal's end bound to GetItemEnd.
    // Content that registers the name itself keeps its own.
    static void RegisterTemplate(engine::Templates& templates);
};
