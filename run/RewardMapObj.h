#pragma once
#include "run/MapObject.h"

#include <memory>
#include <vector>

class StageBuffData;
class StageRewardItemObj;

namespace engine {
class GameObject;
}

// The reward map after a mid boss or an ordinary map: may show reward boxes, each offering a random
// stage buff, of which the character takes one.
class RewardMapObj : public MapObject {
public:
    // A ready-made reward map: the map root with kBoxes reward boxes in a row.
    static constexpr const char* kTemplate = "Map/RewardMap";
    static constexpr int kBoxes = 3;

    // Content; a map built on the plain map root has none.
    std::vector<StageRewardItemObj*> rewardObj;
    bool getItem = false;

    // Numbers the boxes and deals each a buff, once per build.
    void Start() override;
    // The first box taken gives its buff; the others go.
    void GetRewardItem(const std::shared_ptr<StageBuffData>& stageBuffData, int itemNum);

    static engine::GameObject* CreateTemplate(engine::GameObject* parent);
};
