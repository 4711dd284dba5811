#pragma once
#include "engine/Component.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

// The marker above a pass ladder's column: its threshold, lit once the row is open.
class PassLevelObj : public engine::Component {
public:
    void Awake() override { Bind(); }
    void Init(int threshold, bool open);

    engine::UISprite* levelBgSprite = nullptr;
    engine::UILabel* levelLabel = nullptr;

private:
    void Bind();
    bool bound = false;
};
