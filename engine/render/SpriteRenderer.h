#pragma once
#include "engine/render/ColorTarget.h"
#include "engine/render/Renderer.h"

#include <string>

namespace engine {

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
    // World position and lossy scale as last worked out, with the object's own place they were
    // taken from (a physics write-back changes it without a transform change count) and that count.
    struct Place {
        Vector3 local, position, scale;
        uint64_t at = 0;
    };
    void WorldPlace(Vector3& position, Vector3& scale) const;

    mutable std::string cachedAtlas, cachedSprite;
    mutable Vector2 cachedSize;
    mutable Place place;
};

}  // namespace engine
