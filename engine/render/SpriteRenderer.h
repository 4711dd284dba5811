#pragma once
#include "engine/render/ColorTarget.h"
#include "engine/render/Renderer.h"

#include <string>

namespace engine {

struct SpriteSize;

// A sprite in the world: its name and the atlas it comes from, its size in world units at scale 1
// (centred on the object), tint, flips and order.
class SpriteRenderer : public Renderer, public ColorTarget {
public:
    std::string sprite;
    std::string atlas;
    // Zero takes the sprite's native size from the atlas content (100 design points a unit).
    Vector2 size;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    Rect bounds() const override;
    // size, or the native size when size is zero; zero for a sprite no atlas lists.
    Vector2 drawnSize() const;

private:
    Rect RenderBounds(RenderPlace& kept) const override;
    void WorldPlace(Vector2& position, Vector2& scale) const;
    Rect BoundsAt(Vector2 position, Vector2 scale) const;

    // The render's entry for the atlas and sprite last drawn, shared by every renderer of them.
    mutable const SpriteSize* native = nullptr;
};

}  // namespace engine
