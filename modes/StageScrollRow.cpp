/*
 * Turns the row's scroll position into a cell, a scale and the next frame's position. The row
 * itself is not held here: the caller passes positions and indexes in and keeps what comes back,
 * and only ClickMove carries a frame count between calls.
 */
#include "modes/StageScrollRow.h"

#include <algorithm>
#include <cmath>

int StageScrollRow::Index(float position, int cells) {
    const float d = position > 0 ? 0 : -position;
    int k = static_cast<int>(d / kSpacing);
    const float r = d - kSpacing * static_cast<float>(k);
    // At -1051 the distance is 1051, k is 1 and the remainder 351, so cell 2 is taken; at -1050 it
    // stays cell 1.
    if (static_cast<int>(r) > 350 && k + 1 < cells) ++k;
    return std::max(0, std::min(k, cells - 1));
}

float StageScrollRow::Scale(float cellX, float scroll) {
    return 1 - 0.3f * std::min(std::fabs(cellX - scroll), kSpacing) / kSpacing;
}

bool StageScrollRow::SettleStep(float& position, int index, float frameTime) {
    const float target = -kSpacing * static_cast<float>(index);
    if (position < target) {
        position += kSettleSpeed * frameTime;
        if (position < target) return false;
    } else if (position > target) {
        position -= kSettleSpeed * frameTime;
        if (position > target) return false;
    }
    // Reached when the step lands on or beyond the target, so an overshoot is pulled back instead
    // of swinging around the cell.
    position = target;
    return true;
}

bool StageScrollRow::ClickMove::Step(float& position) {
    const float step = static_cast<float>(toStage - fromStage) * kClickStep;
    const float travel = step * static_cast<float>(frame);
    // From stage 1 to 2 the frames give 0, then -400, then a travel of 800 passes 700 and the row
    // is set to -700.
    if ((step < 0 && travel <= -kSpacing) || (step > 0 && travel >= kSpacing) || step == 0) {
        position = PositionOf(toStage);
        return true;
    }
    position = kSpacing - kSpacing * static_cast<float>(fromStage) - travel;
    ++frame;
    return false;
}

void StageScrollRow::Rescale(float position, int centred, const std::vector<float>& cellX, std::vector<float>& scales) {
    scales.resize(cellX.size(), 1);
    const int last = static_cast<int>(cellX.size()) - 1;
    for (int i = std::max(0, centred - 2); i <= std::min(last, centred + 2); ++i) {
        scales[static_cast<std::size_t>(i)] = Scale(cellX[static_cast<std::size_t>(i)], -position);
    }
}
