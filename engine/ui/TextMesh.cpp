/*
 * Builds the dump line of a world text; the outline part appears only for an outline size above
 * zero.
 */
#include "engine/ui/TextMesh.h"

#include <fmt/format.h>

namespace engine {

std::string TextMesh::Describe() const {
    if (outlineSize > 0) {
        return fmt::format("[text mesh] \"{}\" size={} outline={:g} order={}", text, fontSize, outlineSize, sortingOrder);
    }
    return fmt::format("[text mesh] \"{}\" size={} order={}", text, fontSize, sortingOrder);
}

}  // namespace engine
