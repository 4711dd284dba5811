#pragma once
#include "modes/StageRowPanel.h"

// The stage picker: the chapter stages in the snapping row, up to the player's current stage open;
// its select button hands the centred stage to the lobby for the next run.
class StageSelectUI : public StageRowPanel {
public:
    StageSelectUI();
    // Opens on the lobby's chosen stage, building the cells the first time.
    void UIOn() override;
    // Takes the centred stage when it is open, and closes.
    void SelectButtonClick();

protected:
    std::vector<std::shared_ptr<StageData>> Rows() const override;
    int OpenStage() const override;
    std::string ButtonName() const override { return "SelectButton"; }
    void ButtonClick() override { SelectButtonClick(); }
};
