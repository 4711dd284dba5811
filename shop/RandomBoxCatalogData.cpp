#include "shop/RandomBoxCatalogData.h"

#include "engine/Random.h"

#include <algorithm>

int RandomBoxCatalogData::GetRandomRarity() const {
    const int min = static_cast<int>(minRarity);
    // A top above the list is no valid row; the roll stays within the weights it has.
    const int max = std::min(static_cast<int>(maxRarity), static_cast<int>(rarityProbability.size()));
    if (min <= 0 || max <= 0) return 0;
    int below = 0;
    int top = 0;
    for (int r = 1; r <= max; ++r) {
        if (r < min) below += rarityProbability[r - 1];
        top += rarityProbability[r - 1];
    }
    int roll = engine::Random::Global().Range(below, top);
    for (int r = 1; r <= max; ++r) {
        if (roll < rarityProbability[r - 1]) return r;
        roll -= rarityProbability[r - 1];
    }
    return 0;
}
