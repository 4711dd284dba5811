#pragma once
#include <vector>

// The snapping row of stage cells that the stage picker and the hard-mode screen share: cells 700
// units apart, the row's scroll position p (its local x, negative to the right), the cell under the
// centre, the settle onto a cell, the click move and the scaling of the cells near the centre. Each
// routine is one frame's step on the virtual clock.
class StageScrollRow {
public:
    static constexpr float kSpacing = 700;
    static constexpr float kSettleSpeed = 5000;
    static constexpr float kClickStep = 400;

    // The 0-based cell under the centre: a remainder past 350 whole units moves on to the next
    // cell, never past the last one; a row dragged past the left end is on the first.
    static int Index(float position, int cells);
    // The row's position when it stands on the 1-based stage.
    static float PositionOf(int stage) { return -kSpacing * static_cast<float>(stage - 1); }
    // A cell's scale, from 1 at the centre down to 0.7 at 700 units or more away.
    static float Scale(float cellX, float scroll);
    // One settle step toward cell `index` at 5000 units a second; true once it stands there.
    static bool SettleStep(float& position, int index, float frameTime);

    // The click move from the centred stage to a target: every frame the row travels 400 units a
    // stage of distance, and it is placed on the target once the travel reaches one cell's width.
    struct ClickMove {
        int fromStage = 1;
        int toStage = 1;
        int frame = 0;
        // The row's position this frame; true when this frame placed it on the target.
        bool Step(float& position);
    };

    // The cells from two before to two after the centred one, rescaled for the position.
    static void Rescale(float position, int centred, const std::vector<float>& cellX, std::vector<float>& scales);
};
