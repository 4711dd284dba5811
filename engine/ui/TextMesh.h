#pragma once
#include "engine/Math.h"
#include "engine/render/ColorTarget.h"
#include "engine/render/Renderer.h"

#include <string>

namespace engine {

// A text drawn in the world rather than on the UI canvas (floating damage numbers): its text, font
// size, colour, an outline of a pixel size and colour, and the renderer's sorting order.
class TextMesh : public Renderer, public ColorTarget {
public:
    std::string text;
    int fontSize = 32;
    float characterSize = 1;
    Color color = Color::White();
    float outlineSize = 0;
    Color outlineColor = Color::Black();

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    // "[text mesh] "text" size=32 order=10", for DumpTree.
    std::string Describe() const;
};

}  // namespace engine
