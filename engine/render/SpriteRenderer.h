#pragma once
#include "engine/render/ColorTarget.h"
#include "engine/render/Renderer.h"

#include <string>

namespace engine {

// A sprite in the world: its name (and the atlas it comes from), its size in world units at scale 1 (centred on the object),
// tint, flips and order.
class SpriteRenderer : public Renderer, public ColorTarget {
public:
    std::string sprite;
    std::string atlas;
    Vector2 size;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    Rect bounds() const override;
};

}  // namespace engine
