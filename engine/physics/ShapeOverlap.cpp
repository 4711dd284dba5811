#include "engine/physics/ShapeOverlap.h"

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {

namespace {

// The core of s (the shape without its radius) in the world, when that is a box: an upright box, a
// point or an upright segment, under a transform that does not turn it. The corners are then the
// same sums as Box2D's own transform of the vertices gives.
bool UprightCore(const b2Shape* s, const b2Transform& xf, b2AABB& core) {
    if (xf.q.s != 0 || xf.q.c != 1) return false;
    b2Vec2 lo, hi;
    switch (s->GetType()) {
        case b2Shape::e_circle:
            lo = hi = static_cast<const b2CircleShape*>(s)->m_p;
            break;
        case b2Shape::e_edge: {
            const auto* e = static_cast<const b2EdgeShape*>(s);
            if (e->m_vertex1.x != e->m_vertex2.x && e->m_vertex1.y != e->m_vertex2.y) return false;
            lo = b2Min(e->m_vertex1, e->m_vertex2);
            hi = b2Max(e->m_vertex1, e->m_vertex2);
            break;
        }
        case b2Shape::e_polygon: {
            // A polygon of four sides, each along an axis, is an upright box: two opposite corners
            // span it.
            const auto* p = static_cast<const b2PolygonShape*>(s);
            if (p->m_count != 4) return false;
            const b2Vec2* v = p->m_vertices;
            const bool across = v[0].y == v[1].y && v[1].x == v[2].x && v[2].y == v[3].y && v[3].x == v[0].x;
            const bool along = v[0].x == v[1].x && v[1].y == v[2].y && v[2].x == v[3].x && v[3].y == v[0].y;
            if (!across && !along) return false;
            lo = b2Min(v[0], v[2]);
            hi = b2Max(v[0], v[2]);
            break;
        }
        default: return false;  // a chain's links are left to Box2D
    }
    core.lowerBound = lo + xf.p;
    core.upperBound = hi + xf.p;
    return true;
}

// How far from touching the answer is left to Box2D: well above the rounding of its search over
// these coordinates, and of the sums here.
constexpr float kBand = 1e-3f;
constexpr float kBandPerUnit = 2e-6f;  // some sixteen roundings of a coordinate

}  // namespace

bool ShapesOverlap(const b2Shape* a, int ia, const b2Shape* b, int ib, const b2Transform& xa, const b2Transform& xb) {
    b2AABB ca, cb;
    if (UprightCore(a, xa, ca) && UprightCore(b, xb, cb)) {
        const float dx = std::max(cb.lowerBound.x - ca.upperBound.x, ca.lowerBound.x - cb.upperBound.x);
        const float dy = std::max(cb.lowerBound.y - ca.upperBound.y, ca.lowerBound.y - cb.upperBound.y);
        const float apart = dx > 0 ? (dy > 0 ? std::sqrt(dx * dx + dy * dy) : dx) : (dy > 0 ? dy : 0);
        const float gap = apart - (a->m_radius + b->m_radius);
        const float far = std::max(std::max(std::max(std::fabs(ca.lowerBound.x), std::fabs(ca.upperBound.x)),
                                             std::max(std::fabs(ca.lowerBound.y), std::fabs(ca.upperBound.y))),
                                    std::max(std::max(std::fabs(cb.lowerBound.x), std::fabs(cb.upperBound.x)),
                                             std::max(std::fabs(cb.lowerBound.y), std::fabs(cb.upperBound.y))));
        const float band = kBand + kBandPerUnit * far;
        if (gap < -band) return true;
        if (gap > band) return false;
    }
    return b2TestOverlap(a, ia, b, ib, xa, xb);
}

void ShapeBox(const b2Shape* s, int child, const b2Transform& xf, b2AABB& box) {
    if (xf.q.s != 0 || xf.q.c != 1 || s->GetType() != b2Shape::e_polygon) {
        s->ComputeAABB(&box, xf, child);
        return;
    }
    // Unturned, Box2D's transform of a vertex is the vertex plus the place, and rounding keeps the
    // order of the sums: the least and greatest vertices give the box's corners.
    const auto* p = static_cast<const b2PolygonShape*>(s);
    b2Vec2 lo = p->m_vertices[0], hi = lo;
    for (int i = 1; i < p->m_count; ++i) {
        lo = b2Min(lo, p->m_vertices[i]);
        hi = b2Max(hi, p->m_vertices[i]);
    }
    const b2Vec2 r(p->m_radius, p->m_radius);
    box.lowerBound = (lo + xf.p) - r;
    box.upperBound = (hi + xf.p) + r;
}

}  // namespace engine::physics_detail
