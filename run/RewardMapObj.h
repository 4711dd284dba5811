#pragma once
#include "run/MapObject.h"

#include <vector>

namespace engine {
class GameObject;
}

// The reward map after a mid boss or an ordinary map: may show reward boxes, of which the
// character takes one.
class RewardMapObj : public MapObject {
public:
    std::vector<engine::GameObject*> rewardObj;
    bool getItem = false;
};
