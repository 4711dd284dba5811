/*
 * Turns a trigger box into a direct physics query: the layer mask comes from the collision matrix,
 * the world-space rectangle from the collider's transform, and the overlaps that come back are
 * then filtered by body.
 */
#include "character/ColliderArea.h"

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

namespace {

bool Moving(const engine::Rigidbody2D* body) {
    return body != nullptr && body->bodyType() != engine::Rigidbody2D::BodyType::Static;
}

}  // namespace

std::vector<engine::Collider2D*> InBoxArea(const engine::BoxCollider2D& box) {
    const engine::Transform& place = box.transform();
    int mask = 0;
    const int layer = box.gameObject()->layer;
    for (int other = 0; other < 32; ++other) {
        if (!engine::Physics2D::GetIgnoreLayerCollision(layer, other)) mask |= 1 << other;
    }
    const engine::Vector3 scale = place.lossyScale();
    const engine::Vector3 center = place.TransformPoint({box.offset().x, box.offset().y, 0});
    // A mirrored object has a negative scale, while the query needs a positive size: a width of 2
    // at scale -1.5 asks for 3.
    const engine::Vector2 size{box.size().x * std::fabs(scale.x), box.size().y * std::fabs(scale.y)};
    engine::Rigidbody2D* own = box.gameObject()->GetComponentInParent<engine::Rigidbody2D>();
    const std::vector<engine::Collider2D*> overlapping =
        engine::Physics2D::OverlapBoxAll({center.x, center.y}, size, place.rotation(), mask);
    std::vector<engine::Collider2D*> found;
    found.reserve(overlapping.size());
    for (engine::Collider2D* other : overlapping) {
        engine::Rigidbody2D* body = other->attachedRigidbody();
        // Moving treats a null body as still, so a collider without a body is kept only when the
        // box's own body moves.
        if (other == &box || (own != nullptr && body == own) || (!Moving(own) && !Moving(body))) continue;
        found.push_back(other);
    }
    return found;
}
