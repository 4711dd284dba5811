#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Lays its children out in cells: child k (in sibling order, inactive ones skipped when asked) goes
// to line k / maxPerLine, place k % maxPerLine, the first cell at the grid's own position. Lines
// are rows going down (Horizontal) or columns going right (Vertical); maxPerLine 0 makes one line.
class UIGrid : public UIBehaviour {
public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200, cellHeight = 200;
    int maxPerLine = 0;
    bool hideInactive = true;
    // Lays out in the next UI pass.
    bool repositionNow = false;

    void Reposition();

protected:
    void UIUpdate() override;
};

}  // namespace engine
