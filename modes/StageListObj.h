#pragma once
#include "engine/Component.h"

#include <memory>

class StageData;
class StageRowPanel;

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

// One stage cell of the snapping row: the stage's map icon, its name and the lock of a stage the
// player has not reached. A tap moves the row to it.
class StageListObj : public engine::Component {
public:
    // The screen whose row holds the cell.
    StageRowPanel* stageRow = nullptr;
    engine::UISprite* iconSprite = nullptr;
    engine::UILabel* nameLabel = nullptr;
    engine::GameObject* lockObj = nullptr;
    std::shared_ptr<StageData> stageData;
    int stage = 0;
    bool lockStage = false;

    // Takes the "Icon", "NameLabel" and "Lock" parts of the cell template, making the ones it lacks,
    // and wires the tap.
    void Awake() override;
    virtual void Init(std::shared_ptr<StageData> data);
    void SetStageLock(bool on);
    // Scale from the row's scroll (minus its position): 1 at the centre, 0.7 a cell or more away.
    void SetSize(float scroll);
    void StageClick();

private:
    bool bound = false;

protected:
    void Bind();
};
