#include "data/WeightedPick.h"

#include "data/Cell.h"

#include <stdexcept>

int DrawCategory(const std::vector<std::string>& weights, engine::Random& random) {
    int total = 0;
    std::vector<int> values;
    for (const auto& w : weights) {
        // The draw runs mid-run, where a table's bad cell must not stop the stage.
        int value = 0;
        try {
            value = Cell::ParseInt(w);
        } catch (const std::exception&) {
            value = 0;
        }
        values.push_back(value);
        total += value;
    }
    int r = random.Range(0, total);
    for (std::size_t c = 0; c < values.size(); ++c) {
        if (r < values[c]) return static_cast<int>(c) + 1;
        r -= values[c];
    }
    return 0;
}
