#pragma once
#include "data/OrderedDic.h"
#include "engine/Random.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

// Weighted picks over rows that carry consecutive draw ranges (pMin..pMax, both ends included):
// the first row starts at 1, each next row right after the previous one's end, and a row of weight
// 0 gets an empty range that no draw can hold.

template <typename Row>
void AssignWeightRanges(const RowList<Row>& rows) {
    int next = 1;
    for (const auto& row : rows) {
        row->SetProbabilityRange(next);
        next = row->pMax + 1;
    }
}

// Draws over the whole span up to and including the last row's end; none when no row holds the
// draw (every weight 0). An empty list has nothing to draw from.
template <typename Row>
std::shared_ptr<Row> PickByWeight(const RowList<Row>& rows, engine::Random& random) {
    if (rows.empty()) throw std::out_of_range("a weighted pick over an empty list");
    const int first = rows.front()->pMin;
    const int last = rows.back()->pMax;
    const int select = last == std::numeric_limits<int>::max() ? random.Range(first, last) : random.Range(first, last + 1);
    for (const auto& row : rows) {
        if (row->CheckRandomSelect(select)) return row;
    }
    return nullptr;
}

// Draws a category numbered from 1 over "/" weights, as the random map lists of stages and
// infinite-mode sections give them; 0 when every weight is 0. A weight that is no integer counts 0.
int DrawCategory(const std::vector<std::string>& weights, engine::Random& random);
