#pragma once
#include "engine/Component.h"

// A check point mark on the minimap: a chapter reward still to get, one taken, or a mid boss.
class MiniMapCheckPoint : public engine::Component {
public:
    enum Icon { REWARD = 0, EMPTY_REWARD = 1, MID_BOSS = 2 };

    engine::GameObject* midBossIcon = nullptr;
    engine::GameObject* rewardIcon = nullptr;
    engine::GameObject* emptyRewardIcon = nullptr;

    // A mark with its three icons under parent.
    static MiniMapCheckPoint* Create(engine::GameObject* parent, int index);
    // Shows exactly one of the three icons.
    void SetIcon(int index);
};
