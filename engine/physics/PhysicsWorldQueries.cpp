// Queries of the PhysicsWorld: ray casts, overlaps, and the geometry of single colliders.
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldInternal.h"
#include "engine/physics/PhysicsWorldListener.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeOverlap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

using namespace physics_detail;

namespace {

// Box2D needs a finite ray; nothing in a stage lies this far away.
constexpr float kLongestRay = 1e4f;

// Layer n answers to bit n of the mask: layer 3 passes mask 8, since 8 >> 3 leaves bit 0 set. A
// layer outside 0 to 31 matches no mask, and the range check comes first because a shift by such
// an amount is undefined.
bool InMask(const Collider2D* c, int layerMask) {
    const int layer = c->gameObject()->layer;
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(layerMask) >> layer) & 1u);
}

// Collects each collider once, whatever number of its fixtures matched.
void AddOnce(std::vector<Collider2D*>& out, Collider2D* c) {
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

// test(shape, transform of the body it rides).
template <typename Test>
struct OverlapQuery final : b2QueryCallback {
    OverlapQuery(int mask_, std::vector<Collider2D*>& out_, Test test_) : mask(mask_), out(out_), test(test_) {}
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = ColliderOf(f);
        // The tree hands over fixtures whose boxes meet the queried one, so the exact test still
        // decides here. The mask goes first, as it is the cheaper check.
        if (InMask(c, mask) && test(f->GetShape(), f->GetBody()->GetTransform())) AddOnce(out, c);
        // True carries the query on; false would end it at this fixture.
        return true;
    }
    int mask;
    std::vector<Collider2D*>& out;
    Test test;
};

b2AABB AabbAround(Vector2 p, float r) { return {{p.x - r, p.y - r}, {p.x + r, p.y + r}}; }

// b2TestOverlap's answer for a circle and a polygon (the shapes nearer than ten epsilons, radii
// counted), without its general distance search: the centre is taken into the polygon's frame and
// measured against each face, and against the nearest edge when it lies outside.
bool CircleMeetsPolygon(b2Vec2 center, float radius, const b2PolygonShape& polygon, const b2Transform& xf) {
    constexpr float kTouching = 10.0f * b2_epsilon;
    // Bringing the one centre into the polygon's frame leaves its vertices and normals usable as
    // stored; distances are unchanged by the move.
    const b2Vec2 c = b2MulT(xf, center);
    const float reach = radius + polygon.m_radius;
    float separation = -b2_maxFloat;
    for (int i = 0; i < polygon.m_count; ++i) {
        const float s = b2Dot(polygon.m_normals[i], c - polygon.m_vertices[i]);
        if (s - reach >= kTouching) return false;  // no nearer than that, whatever the nearest point
        separation = std::max(separation, s);
    }
    if (separation <= 0) return true;  // the centre inside
    float nearest = b2_maxFloat;
    // Near a corner the face distances are too small to decide. For a box reaching 1 each way, a
    // centre at (2, 2) is 1 from two faces, which a reach of 1.2 lets pass, yet the corner is 1.41
    // away and the answer is no.
    for (int i = 0; i < polygon.m_count; ++i) {
        const b2Vec2 a = polygon.m_vertices[i];
        const b2Vec2 edge = polygon.m_vertices[i + 1 < polygon.m_count ? i + 1 : 0] - a;
        const float length2 = b2Dot(edge, edge);
        const float t = length2 > 0 ? std::clamp(b2Dot(c - a, edge) / length2, 0.0f, 1.0f) : 0.0f;
        nearest = std::min(nearest, b2DistanceSquared(c, a + t * edge));
    }
    return std::sqrt(nearest) - reach < kTouching;
}

// Projects p on the segment and clamps to its ends. From (0, 0) to (4, 0), p = (6, 3) gives 24 /
// 16 = 1.5, clamped to 1, so the answer is (4, 0). A segment without length answers with a.
Vector2 ClosestOnSegment(Vector2 a, Vector2 b, Vector2 p) {
    const Vector2 d = b - a;
    const float len2 = d.SqrMagnitude();
    const float t = len2 > 0 ? std::clamp(Vector2::Dot(p - a, d) / len2, 0.0f, 1.0f) : 0.0f;
    return a + d * t;
}

}  // namespace

// Gathers hits in three passes: colliders holding the origin, Box2D's cast through the tree, then
// the queried list cast shape by shape. A collider ends up with one hit, its nearest, and the list
// is sorted once the passes are done.
void PhysicsWorld::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
                              std::vector<RaycastHit2D>& out) {
    out.clear();
    PlaceMoved();
    const Vector2 dir = direction.Normalized();
    // The negated comparison also turns away a NaN distance. An infinite one passes and is cut to
    // kLongestRay below.
    if (dir == Vector2{} || !(distance >= 0)) return;
    const float length = std::min(distance, kLongestRay);

    // A collider holding the origin is hit where the ray starts; Box2D's own casts pass it by.
    std::vector<Collider2D*> inside;
    OverlapPoint(origin, layerMask, inside);
    // These must go in first: at distance 0 they cannot be replaced, since the cast overwrites a
    // hit only with a smaller distance.
    for (Collider2D* c : inside) out.push_back({c, origin, -dir, 0, 0});

    // Box2D asserts that a ray has length, so a cast of distance 0 reports just the colliders
    // around the origin.
    if (length > 0) {
        struct Cast final : b2RayCastCallback {
            int mask = 0;
            float length = 0;
            std::vector<RaycastHit2D>* out = nullptr;
            const PhysicsWorld* world = nullptr;
            float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
                Collider2D* c = ColliderOf(f);
                if (!InMask(c, mask)) return -1;
                const float d = fraction * length;
                auto it = std::find_if(out->begin(), out->end(), [&](const RaycastHit2D& h) { return h.collider == c; });
                // A collider may own several fixtures, and the tree reports them in no order of
                // distance, so a later, nearer one replaces the hit kept so far.
                if (it == out->end()) {
                    out->push_back({c, world->FromFrame(point), FromB2(normal), d, 0});
                } else if (d < it->distance) {
                    *it = {c, world->FromFrame(point), FromB2(normal), d, 0};
                }
                return 1;  // every hit, not just the nearest
            }
        } cast;
        cast.mask = layerMask;
        cast.length = length;
        cast.out = &out;
        cast.world = this;
        const b2Vec2 from = ToFrame(origin), to = ToFrame(origin + dir * length);
        world->RayCast(&cast, from, to);
        // The triggers out of the tree, as Box2D's cast would meet them.
        b2RayCastInput input;
        input.p1 = from;
        input.p2 = to;
        input.maxFraction = 1;
        // When the two masks share no bit the whole list is passed over; otherwise InMask still
        // checks the layer of each collider.
        const bool queriedInMask = (static_cast<uint32_t>(layerMask) & queriedLayers) != 0;
        for (Collider2D* c : queried) {
            if (!queriedInMask || !InMask(c, layerMask)) continue;
            const b2Transform xf = BodyOf(c)->GetTransform();
            for (b2Fixture* f : c->fixtures) {
                for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                    b2RayCastOutput hit;
                    if (!f->GetShape()->RayCast(&hit, input, xf, i)) continue;
                    // Going through the same callback applies the one-hit rule to these too; its
                    // return value matters only to Box2D's cast and is dropped. The point is
                    // blended from the ray's ends, in Box2D's frame, as the callback expects.
                    cast.ReportFixture(f, (1.0f - hit.fraction) * input.p1 + hit.fraction * input.p2, hit.normal, hit.fraction);
                }
            }
        }
    }
    // Fractions refer to the distance asked for, even where the ray was cut: a hit at 5000 gives
    // 0.25 for a distance of 20000, but 0.5 for an infinite one, which is measured against the
    // 10000 really cast.
    const float total = std::isinf(distance) ? length : distance;
    for (RaycastHit2D& h : out) h.fraction = total > 0 ? h.distance / total : 0;
    std::stable_sort(out.begin(), out.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
        if (x.distance != y.distance) return x.distance < y.distance;
        return BySerial(x.collider, y.collider);
    });
}

// Serials give a result order that depends neither on addresses nor on how the tree is walked.
bool PhysicsWorld::BySerial(const Collider2D* x, const Collider2D* y) { return x->serial < y->serial; }

// The counterpart of the tree query for the colliders in queried: it takes the same test and
// appends to the same list, so it must run before the caller sorts.
template <typename Test>
void PhysicsWorld::OverlapQueried(int layerMask, std::vector<Collider2D*>& out, Test test) const {
    if ((static_cast<uint32_t>(layerMask) & queriedLayers) == 0) return;
    for (Collider2D* c : queried) {
        if (!InMask(c, layerMask)) continue;
        const b2Transform xf = BodyOf(c)->GetTransform();
        for (const b2Fixture* f : c->fixtures) {
            if (!test(f->GetShape(), xf)) continue;
            AddOnce(out, c);
            break;
        }
    }
}

void PhysicsWorld::OverlapPoint(Vector2 point, int layerMask, std::vector<Collider2D*>& out) {
    out.clear();
    PlaceMoved();
    const b2Vec2 p = ToFrame(point);
    // Box2D's edge shapes hold no point, so a collider made of edges is not found here.
    auto test = [&](const b2Shape* shape, const b2Transform& xf) { return shape->TestPoint(xf, p); };
    OverlapQuery<decltype(test)> q(layerMask, out, test);
    world->QueryAABB(&q, AabbAround(FromB2(p), b2_linearSlop));
    OverlapQueried(layerMask, out, test);
    std::sort(out.begin(), out.end(), BySerial);
}

void PhysicsWorld::OverlapCircle(Vector2 center, float radius, int layerMask, std::vector<Collider2D*>& out) {
    out.clear();
    PlaceMoved();
    // Refuses a negative or NaN radius with an empty result; a radius of 0 goes on as a point.
    if (!(radius >= 0)) return;
    b2CircleShape circle;
    circle.m_radius = radius;
    circle.m_p = ToFrame(center);
    // The circle carries its place in m_p, so its transform has to be the identity or the place
    // would count twice.
    const b2Transform identity(b2Vec2_zero, b2Rot(0));
    auto test = [&](const b2Shape* shape, const b2Transform& at) {
        if (shape->GetType() == b2Shape::e_polygon) {
            return CircleMeetsPolygon(circle.m_p, radius, *static_cast<const b2PolygonShape*>(shape), at);
        }
        return ShapesOverlap(&circle, 0, shape, 0, identity, at);
    };
    OverlapQuery<decltype(test)> q(layerMask, out, test);
    world->QueryAABB(&q, AabbAround(FromB2(circle.m_p), radius));
    OverlapQueried(layerMask, out, test);
    std::sort(out.begin(), out.end(), BySerial);
}

void PhysicsWorld::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, int layerMask,
                              std::vector<Collider2D*>& out) {
    out.clear();
    PlaceMoved();
    // A box thinner than Box2D can hold is widened to that.
    const float hx = std::max(std::fabs(size.x) * 0.5f, b2_linearSlop);
    const float hy = std::max(std::fabs(size.y) * 0.5f, b2_linearSlop);
    b2PolygonShape box;
    box.SetAsBox(hx, hy, b2Vec2_zero, 0);
    box.m_radius = 0;  // the box as given, without Box2D's skin
    const b2Transform xf(ToFrame(center), b2Rot(angleDegrees * Mathf::Deg2Rad));
    auto test = [&](const b2Shape* shape, const b2Transform& at) { return ShapesOverlap(&box, 0, shape, 0, xf, at); };
    OverlapQuery<decltype(test)> q(layerMask, out, test);
    b2AABB aabb;
    box.ComputeAABB(&aabb, xf, 0);
    world->QueryAABB(&q, aabb);
    OverlapQueried(layerMask, out, test);
    std::sort(out.begin(), out.end(), BySerial);
}

// --- Single colliders -----------------------------------------------------------------------------

Bounds PhysicsWorld::ColliderBounds(const Collider2D* c) const {
    const b2Body* body = BodyOf(c);
    // Without a body or shapes the bounds shrink to the transform's own position.
    if (c->fixtures.empty() || !body) return {WorldPose(c->transform()).position, {}};
    const b2Transform xf = PlacedTransform(body);
    // Starts inside out, so the first point grown replaces both corners. A circle of radius 0.5 at
    // (2, 1) gives (1.5, 0.5) and (2.5, 1.5).
    b2Vec2 lo(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    b2Vec2 hi = -lo;
    auto grow = [&](b2Vec2 p, float r) {
        lo = b2Min(lo, p - b2Vec2(r, r));
        hi = b2Max(hi, p + b2Vec2(r, r));
    };
    // The shapes as described, without Box2D's polygon skin.
    for (const b2Fixture* f : c->fixtures) {
        const b2Shape* s = f->GetShape();
        switch (s->GetType()) {
            case b2Shape::e_circle: {
                const auto* circle = static_cast<const b2CircleShape*>(s);
                grow(b2Mul(xf, circle->m_p), circle->m_radius);
                break;
            }
            case b2Shape::e_polygon: {
                const auto* poly = static_cast<const b2PolygonShape*>(s);
                for (int i = 0; i < poly->m_count; ++i) grow(b2Mul(xf, poly->m_vertices[i]), 0);
                break;
            }
            case b2Shape::e_edge: {
                const auto* edge = static_cast<const b2EdgeShape*>(s);
                grow(b2Mul(xf, edge->m_vertex1), 0);
                grow(b2Mul(xf, edge->m_vertex2), 0);
                break;
            }
            default: break;
        }
    }
    return Bounds::FromMinMax(FromFrame(lo), FromFrame(hi));
}

bool PhysicsWorld::ColliderContains(const Collider2D* c, Vector2 point) const {
    const b2Body* body = BodyOf(c);
    if (c->fixtures.empty() || !body) return false;
    const b2Transform xf = PlacedTransform(body);
    const b2Vec2 p = ToFrame(point);
    for (const b2Fixture* f : c->fixtures) {
        if (f->GetShape()->TestPoint(xf, p)) return true;
    }
    return false;
}

bool PhysicsWorld::CircleMeets(const Collider2D* c, Vector2 center, float radius) const {
    const b2Body* body = BodyOf(c);
    // The null check has to precede IsEnabled. Unlike in OverlapCircle, a radius of 0 meets
    // nothing here.
    if (!c->inWorld || c->fixtures.empty() || body == nullptr || !body->IsEnabled() || !(radius > 0)) return false;
    // The body where its transform stands, as the step puts a moved one before it tests its pairs.
    const Pose pose = WorldPose(c->body ? c->body->transform() : c->transform());
    const b2Transform xf(ToFrame({pose.position.x, pose.position.y}), b2Rot(pose.rotation * Mathf::Deg2Rad));
    b2CircleShape circle;
    circle.m_radius = radius;
    const b2Transform at(ToFrame(center), b2Rot(0));
    b2AABB reach;
    circle.ComputeAABB(&reach, at, 0);
    for (const b2Fixture* f : c->fixtures) {
        b2AABB box;
        ShapeBox(f->GetShape(), 0, xf, box);
        if (!b2TestOverlap(reach, box)) continue;
        // In the order Box2D's pair holds them: a polygon first, before a circle.
        if (ShapesOverlap(f->GetShape(), 0, &circle, 0, xf, at)) return true;
    }
    return false;
}

// Takes the nearest point of each circle, polygon or edge and keeps the closest of them, comparing
// squared distances in Box2D's frame. A position inside a shape is returned as given, and so is
// one for which no shape offered a candidate.
Vector2 PhysicsWorld::ClosestPoint(const Collider2D* c, Vector2 position) const {
    const b2Body* body = BodyOf(c);
    if (c->fixtures.empty() || !body) return position;
    const b2Transform xf = PlacedTransform(body);
    const b2Vec2 p = ToFrame(position);
    const Vector2 at = FromB2(p);  // in Box2D's frame
    Vector2 best = at;
    float bestDistance = std::numeric_limits<float>::max();
    for (const b2Fixture* f : c->fixtures) {
        const b2Shape* s = f->GetShape();
        if (s->TestPoint(xf, p)) return position;
        Vector2 q;
        switch (s->GetType()) {
            case b2Shape::e_circle: {
                const auto* circle = static_cast<const b2CircleShape*>(s);
                const Vector2 center = FromB2(b2Mul(xf, circle->m_p));
                // From a centre at (0, 0) with radius 1, a position at (3, 4) normalises to (0.6,
                // 0.8), which is the point on the rim.
                q = center + (at - center).Normalized() * circle->m_radius;
                break;
            }
            case b2Shape::e_polygon: {
                // The nearest point of the polygon's outline.
                const auto* poly = static_cast<const b2PolygonShape*>(s);
                float d = std::numeric_limits<float>::max();
                for (int i = 0; i < poly->m_count; ++i) {
                    const Vector2 a = FromB2(b2Mul(xf, poly->m_vertices[i]));
                    const Vector2 b = FromB2(b2Mul(xf, poly->m_vertices[(i + 1) % poly->m_count]));
                    const Vector2 on = ClosestOnSegment(a, b, at);
                    const float dd = (on - at).SqrMagnitude();
                    if (dd < d) d = dd, q = on;
                }
                break;
            }
            case b2Shape::e_edge: {
                const auto* edge = static_cast<const b2EdgeShape*>(s);
                q = ClosestOnSegment(FromB2(b2Mul(xf, edge->m_vertex1)), FromB2(b2Mul(xf, edge->m_vertex2)), at);
                break;
            }
            default: continue;
        }
        const float d = (q - at).SqrMagnitude();
        if (d < bestDistance) bestDistance = d, best = q;
    }
    // The untouched maximum shows that no candidate was found; otherwise best is turned from
    // Box2D's frame back into world coordinates.
    return bestDistance == std::numeric_limits<float>::max() ? position : FromFrame(ToB2(best));
}

}  // namespace engine
