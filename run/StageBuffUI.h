#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <memory>
#include <string>
#include <vector>

class StageBuffData;
class StageBuffIconObj;

namespace engine {
class GameObject;
class UIBoxCollider;
class UILabel;
class UISprite;
}  // namespace engine

// The pause panel's grid of the stage buffs the run owns, five a row; icons are made on first use
// and kept for the next opening. Its parts are made in code under fixed names when absent.
class StageBuffUI : public engine::Component {
public:
    static constexpr int kColumns = 5;
    static constexpr int kColumnStep = 230;
    static constexpr int kFirstColumnX = -460;
    static constexpr int kRowStep = 285;
    static constexpr int kFirstRowY = 138;
    static constexpr int kRowHeight = 273;
    static constexpr int kDragWidth = 1134;

    engine::GameObject* buffIconRoot = nullptr;
    std::vector<StageBuffIconObj*> buffIconList;
    engine::GameObject* buffInfoObj = nullptr;
    engine::UILabel* buffInfoLabel = nullptr;
    engine::UISprite* dragSprite = nullptr;
    engine::UIBoxCollider* dragCollider = nullptr;

    void Awake() override;
    // Rebuilds the grid from the run's stage buffs, leaving out those whose effect is switched off.
    void SetBuffIcon();
    // The bubble at a local place, naming a buff.
    void BuffInfoObjOn(const std::string& text, engine::Vector3 position);

private:
    // The run's stage buffs to show, in the order of its buff table.
    static std::vector<std::shared_ptr<StageBuffData>> ShownBuffs();
};
