#pragma once
#include "engine/Component.h"

namespace engine {
class UILabel;
}

class LevelRewardItemObj;

// One level's rewards over the level reward panel.
class LevelRewardCheckPopup : public engine::Component {
public:
    engine::GameObject* ui = nullptr;
    engine::UILabel* levelLabel = nullptr;
    engine::GameObject* dragCollider = nullptr;
    LevelRewardItemObj* levelRewardItemObj = nullptr;

    // "Lv." and the level; the cell shows the level's first reward.
    void Init(int level);
    // The back key closes it before the panel.
    void UIOn();
    void UIOff();
    bool IsOpen() const;
};
