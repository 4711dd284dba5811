#pragma once

// Marks a tunable field that holds a range, with the limits the authoring tools offer for it.
struct MinMaxRangeAttribute {
    float minLimit = 0;
    float maxLimit = 0;
};
