/*
 * Registers the readers that fill render components from JSON content. Each reader passes a
 * field's current value as its fallback, so the defaults live in the component classes and not
 * here. Both renderer kinds hand their "material" to one shared reader, and values of the wrong
 * shape are refused with std::invalid_argument.
 */
#include "engine/render/RenderContentTypes.h"

#include "engine/anim/ContentFields.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/ContentValues.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

using nlohmann::json;
namespace f = contentfields;

// Merges into the material: values already set under names the JSON does not mention stay. Fields
// are written as they are read, so a bad "colors" throws with the name, queue and floats already
// changed.
void ReadMaterial(Material& m, const json& d) {
    if (!d.is_object()) throw std::invalid_argument("\"material\" must be an object");
    m.name = f::Text(d, "name", m.name);
    m.renderQueue = f::Integer(d, "renderQueue", m.renderQueue);
    if (const json* floats = f::Get(d, "floats")) {
        if (!floats->is_object()) throw std::invalid_argument("\"floats\" must be an object of numbers by name");
        for (const auto& [key, value] : floats->items()) m.SetFloat(key, f::Number(*floats, key, 0));
    }
    if (const json* colors = f::Get(d, "colors")) {
        if (!colors->is_object()) throw std::invalid_argument("\"colors\" must be an object of colours by name");
        for (const auto& [key, value] : colors->items()) m.SetColor(key, ReadColor(value));
    }
}

}  // namespace

void RegisterRenderComponents(ComponentTypes& types) {
    // The list of names after the reader repeats the keys the reader takes; keep the two in step
    // when adding a field.
    types.Register<SpriteRenderer>("SpriteRenderer", [](SpriteRenderer& r, const json& d) {
        r.sprite = f::Text(d, "sprite", r.sprite);
        r.atlas = f::Text(d, "atlas", r.atlas);
        r.size = Vector2Field(d, "size", r.size);
        r.color = ColorField(d, "color", r.color);
        r.flipX = f::Flag(d, "flipX", r.flipX);
        r.flipY = f::Flag(d, "flipY", r.flipY);
        r.sortingOrder = f::Integer(d, "sortingOrder", r.sortingOrder);
        if (const json* m = f::Get(d, "material")) ReadMaterial(r.material, *m);
    }, {"sprite", "atlas", "size", "color", "flipX", "flipY", "sortingOrder", "material"});
    types.Register<ParticleSystemRenderer>("ParticleSystemRenderer", [](ParticleSystemRenderer& r, const json& d) {
        r.sortingOrder = f::Integer(d, "sortingOrder", r.sortingOrder);
        if (const json* m = f::Get(d, "material")) ReadMaterial(r.material, *m);
    }, {"sortingOrder", "material"});
    types.Register<Camera>("Camera", [](Camera& c, const json& d) {
        c.orthographicSize = f::Number(d, "orthographicSize", c.orthographicSize);
        c.depth = f::Number(d, "depth", c.depth);
        c.cullingMask = f::Integer(d, "cullingMask", c.cullingMask);
        if (const json* rect = f::Get(d, "rect")) {
            // All four entries are checked before the assignment, so a refused rect leaves the
            // camera's own untouched. For example, [0, 0, 0.5, 1] gives the left half of the
            // screen.
            if (!rect->is_array() || rect->size() != 4) throw std::invalid_argument("\"rect\" must be [x, y, width, height]");
            for (const json& v : *rect) {
                if (!v.is_number()) throw std::invalid_argument("\"rect\" must be [x, y, width, height]");
            }
            c.rect = {(*rect)[0].get<float>(), (*rect)[1].get<float>(), (*rect)[2].get<float>(), (*rect)[3].get<float>()};
        }
    }, {"orthographicSize", "depth", "rect", "cullingMask"});
}

}  // namespace engine
