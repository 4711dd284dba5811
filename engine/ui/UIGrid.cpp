#include "engine/ui/UIGrid.h"

#include "engine/GameObject.h"

namespace engine {

void UIGrid::Reposition() {
    repositionNow = false;
    int k = 0;
    for (Transform* child : transform().Children()) {
        if (hideInactive && !child->gameObject()->activeSelf()) continue;
        const int line = maxPerLine > 0 ? k / maxPerLine : 0;
        const int place = maxPerLine > 0 ? k % maxPerLine : k;
        const float z = child->localPosition().z;
        if (arrangement == Arrangement::Horizontal) {
            child->SetLocalPosition({static_cast<float>(place) * cellWidth, -static_cast<float>(line) * cellHeight, z});
        } else {
            child->SetLocalPosition({static_cast<float>(line) * cellWidth, -static_cast<float>(place) * cellHeight, z});
        }
        ++k;
    }
}

void UIGrid::UIUpdate() {
    if (repositionNow) Reposition();
}

}  // namespace engine
