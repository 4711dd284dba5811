#pragma once

namespace engine {

// One record of a recycling grid's list; screens derive their records from it. The grid sets Index
// to the record's place in its list.
class UIReuseCellData {
public:
    virtual ~UIReuseCellData() = default;
    int Index = -1;
};

}  // namespace engine
