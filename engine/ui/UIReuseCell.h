#pragma once
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIReuseCellData.h"

#include <memory>

namespace engine {

// The view of a recycling grid's cell; screens derive their row views from it. The grid binds a
// record to it with UpdateData whenever the record it shows changes, and again when the whole grid
// is refreshed.
class UIReuseCell : public UIBehaviour {
public:
    // The record's place in the grid's list, -1 while the cell shows nothing.
    int Index = -1;

    virtual void UpdateData(const std::shared_ptr<UIReuseCellData>& /*data*/) {}
    const std::shared_ptr<UIReuseCellData>& data() const { return bound; }

private:
    friend class UIReuseGrid;
    std::shared_ptr<UIReuseCellData> bound;
};

}  // namespace engine
