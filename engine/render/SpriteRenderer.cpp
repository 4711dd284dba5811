#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace engine {

Rect SpriteRenderer::bounds() const {
    const Vector3 p = transform().position();
    const Vector3 s = transform().lossyScale();
    const float w = size.x * std::fabs(s.x);
    const float h = size.y * std::fabs(s.y);
    return {p.x - w / 2, p.y - h / 2, w, h};
}

}  // namespace engine
