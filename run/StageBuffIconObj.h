#pragma once
#include "engine/Component.h"

#include <memory>

class StageBuffData;
class StageBuffUI;

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

// One icon of the pause panel's stage buff grid; a tap names the buff in the grid's bubble.
class StageBuffIconObj : public engine::Component {
public:
    static constexpr const char* kTemplate = "UI/StageBuffIcon";

    StageBuffUI* stageBuffUI = nullptr;
    engine::UISprite* iconSprite = nullptr;
    engine::UISprite* bgSprite = nullptr;
    engine::UILabel* buffLabel = nullptr;
    engine::UILabel* overlapLabel = nullptr;
    std::shared_ptr<StageBuffData> data;
    int index = 0;

    // The icon's parts: its background, picture, name and stack labels, and the tap area.
    static engine::GameObject* CreateTemplate(engine::GameObject* parent);

    void Awake() override;
    void SetInfo(const std::shared_ptr<StageBuffData>& buff);
    void SetIndex(int i) { index = i; }
    void BuffIconClick();
};
