#pragma once
#include <vector>

namespace engine {
class BoxCollider2D;
class Collider2D;
}  // namespace engine

// What a trigger box would meet where it stands now, found by looking into its area, whether the
// box is switched on or resting: the colliders of the layers its own layer meets, apart from those
// of its own body and those the physics never pairs with it (two without a moving body).
std::vector<engine::Collider2D*> InBoxArea(const engine::BoxCollider2D& box);
