#include "app/MapAheadView.h"

#include "engine/GameObject.h"
#include "run/BlockBase.h"
#include "run/BlockData.h"
#include "run/BlockObject.h"
#include "run/MapObject.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float kTile = 0.8f;
// Pieces of the way closer than this are one: neighbouring maps meet edge to edge.
constexpr float kSeam = 0.05f;
// A rise smaller than this is the same level.
constexpr float kStep = 0.1f;

bool PartOfTheWay(const BlockBase& block) {
    using Type = BlockData::BlockType;
    switch (block.GetBlockData()->GetBlockType()) {
        case Type::NONE:
        case Type::WALL:
        case Type::BREAK:
        case Type::TRAP:
        case Type::ENDURETRAP: break;
        // One runs under edges and hanging traps; a clear block is not there until the map clears.
        case Type::EDGE:
        case Type::DOWNTRAP:
        case Type::CLEARBLOCK: return false;
    }
    // A trap knocked down falls out of the way.
    if (const auto* falling = block.GetComponent<FallingBlockObj>(); falling != nullptr && falling->broken) return false;
    return true;
}

}  // namespace

void MapAheadView::GatherMap(const engine::GameObject& map, const MapObject& record) {
    for (const BlockBase* block : record.blockObjectList) {
        if (block == nullptr || !block->gameObject()->activeInHierarchy() || block->GetBlockData() == nullptr) continue;
        if (!PartOfTheWay(*block)) continue;
        // A block's place is the centre of its top-left tile.
        const engine::Vector3 at = block->transform().position();
        spans.push_back({at.x - kTile / 2, at.x - kTile / 2 + kTile * block->width, at.y + kTile / 2});
    }
    // A reward map follows its map as a child of it.
    GatherMaps(map);
}

void MapAheadView::GatherMaps(const engine::GameObject& parent) {
    for (const engine::Transform* child : parent.transform().Children()) {
        const engine::GameObject* object = child->gameObject();
        if (!object->activeInHierarchy()) continue;
        if (const auto* record = object->GetComponent<MapObject>(); record != nullptr) GatherMap(*object, *record);
    }
}

void MapAheadView::Gather() {
    spans.clear();
    if (root == nullptr) return;
    GatherMaps(*root);
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
}

std::optional<float> MapAheadView::TopAt(float x) const {
    std::optional<float> top;
    for (const Span& span : spans) {
        if (span.left > x + kSeam) break;
        if (span.right + kSeam >= x) top = std::max(top.value_or(span.top), span.top);
    }
    return top;
}

MapAheadView::Ahead MapAheadView::Look(float from, float range) {
    Gather();
    Ahead ahead;
    const float end = from + range;

    // Walk the way from `from`, span edge by span edge: the way only changes at an edge.
    std::optional<float> level = TopAt(from);
    if (!level) {
        ahead.gap = 0.0f;
    } else {
        float x = from;
        for (const Span& span : spans) {
            if (span.right + kSeam < x) continue;
            if (span.left > x + kSeam) break;
            x = std::max(x, span.right);
        }
        // x is where the pieces joined to the one under `from` end.
        if (x <= end) ahead.gap = x - from;
    }
    if (ahead.gap) {
        const float gapStart = from + *ahead.gap;
        for (const Span& span : spans) {
            if (span.left > gapStart + kSeam && span.left <= end) {
                ahead.gapEnd = span.left - from;
                break;
            }
        }
    }

    // The standing level over a gap is the one of the ledge left behind.
    if (!level) {
        float ledge = -std::numeric_limits<float>::infinity();
        for (const Span& span : spans) {
            if (span.right <= from + kSeam && span.right > ledge) {
                ledge = span.right;
                level = span.top;
            }
        }
    }
    if (level) {
        for (const Span& span : spans) {
            if (span.left > end) break;
            if (span.right <= from || span.top <= *level + kStep) continue;
            const float distance = std::max(0.0f, span.left - from);
            if (!ahead.block || distance < *ahead.block) {
                ahead.block = distance;
                ahead.blockHeight = span.top - *level;
            }
        }
    }
    return ahead;
}
