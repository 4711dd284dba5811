/*
 * Splits the catalog string into separate entries, replacing the previous list.
 */
#include "shop/RandomBoxData.h"

#include "data/Cell.h"

void RandomBoxData::SetRandomCatalogArray() { randomCatalog = Cell::Split(randomCatalogString); }
