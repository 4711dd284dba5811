#include "enemies/EnemyData.h"

#include "data/Cell.h"

void EnemyData::SetGoldDrop() {
    const auto pieces = Cell::Split(goldDropString);
    if (pieces.size() == 1) {
        goldDrop = {0, Cell::ParseInt(pieces[0])};
    } else {
        goldDrop = {Cell::ParseInt(pieces[0]), Cell::ParseInt(pieces[1])};
    }
}
