#pragma once

#include <optional>
#include <vector>

namespace engine {
class GameObject;
}
class MapObject;

// A read-only look at the way the stage brings toward the runner: the maps placed under the stage
// root and their blocks, in world units. It changes nothing of what it looks at.
//
// The way is what one runs on: ground, walls, breakable blocks and traps. Platforms one can pass
// under (one-way edges, traps hanging from above, clear blocks) are not part of it, so a pit under
// a platform still reads as a gap.
class MapAheadView {
public:
    struct Ahead {
        // Distance from the place looked from to the first place with nothing to run on.
        std::optional<float> gap;
        // Distance to the first part of the way standing higher than where one stands, and how much
        // higher it stands.
        std::optional<float> block;
        float blockHeight = 0;
        // Distance to where the way comes back after the gap, when it does within the range.
        std::optional<float> gapEnd;
    };

    explicit MapAheadView(const engine::GameObject* stageRoot) : root(stageRoot) {}

    // What lies within `range` ahead of the world x `from`.
    Ahead Look(float from, float range);

private:
    struct Span {
        float left;
        float right;
        float top;
    };

    void Gather();
    // The maps among parent's active children, each with what follows it.
    void GatherMaps(const engine::GameObject& parent);
    void GatherMap(const engine::GameObject& map, const MapObject& record);
    // The top of the way at x: the highest span over it, or none over a gap.
    std::optional<float> TopAt(float x) const;

    const engine::GameObject* root;
    // Kept between looks so a look allocates nothing once the stage is under way.
    std::vector<Span> spans;
};
