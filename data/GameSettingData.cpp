/*
 * Reads a setting's text as an integer through the cell parser.
 */
#include "data/GameSettingData.h"

#include "data/Cell.h"

int GameSettingData::GetIntValue() const { return Cell::ParseInt(value); }
