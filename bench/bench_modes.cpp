// The modes' costs. Goal: the stage picker's scroll step over 100 stages (the cell under the centre
// and the rescale of the cells near it, the routine alone, no engine frame) within 10 µs.
#include "modes/StageScrollRow.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_PickerScrollStepOver100Stages(benchmark::State& state) {
    std::vector<float> cellX;
    for (int i = 0; i < 100; ++i) cellX.push_back(StageScrollRow::kSpacing * static_cast<float>(i));
    std::vector<float> scales(cellX.size(), 1);
    float position = 0;
    for (auto _ : state) {
        // A drag moving the row across the whole list and back.
        position -= 37;
        if (position < -StageScrollRow::kSpacing * 99) position = 0;
        const int centred = StageScrollRow::Index(position, static_cast<int>(cellX.size()));
        StageScrollRow::Rescale(position, centred, cellX, scales);
        benchmark::DoNotOptimize(scales.data());
    }
}
BENCHMARK(BM_PickerScrollStepOver100Stages);

}  // namespace
