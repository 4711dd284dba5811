#pragma once
// Shared by the PhysicsWorld sources only, as PhysicsWorldInternal.h is.
#include <box2d/box2d.h>

namespace engine::physics_detail {

// b2TestOverlap's answer for the shapes (child ia of a at xa, child ib of b at xb). Upright boxes,
// upright segments and circles on bodies that are not turned are measured as boxes around their
// cores; only a pair whose gap lies within rounding reach of touching, and every other kind, takes
// Box2D's general distance search.
bool ShapesOverlap(const b2Shape* a, int ia, const b2Shape* b, int ib, const b2Transform& xa, const b2Transform& xb);

// Box2D's box around child of s at xf, to the bit, without its general transform of every vertex
// when the shape is a polygon that xf does not turn.
void ShapeBox(const b2Shape* s, int child, const b2Transform& xf, b2AABB& box);

}  // namespace engine::physics_detail
