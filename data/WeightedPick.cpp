#include "data/WeightedPick.h"

#include "data/Cell.h"

int DrawCategory(const std::vector<std::string>& weights, engine::Random& random) {
    int total = 0;
    std::vector<int> values;
    for (const auto& w : weights) {
        values.push_back(Cell::ParseInt(w));
        total += values.back();
    }
    int r = random.Range(0, total);
    for (std::size_t c = 0; c < values.size(); ++c) {
        if (r < values[c]) return static_cast<int>(c) + 1;
        r -= values[c];
    }
    return 0;
}
