// The engine's own overlap test against Box2D's: the same answer for every pair, at every gap.
#include "engine/physics/ShapeOverlap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::physics_detail::ShapeBox;
using engine::physics_detail::ShapesOverlap;

struct Kind {
    const char* name;
    std::shared_ptr<b2Shape> shape;
    b2Vec2 half;  // half the core's extent along each axis, for placing another at a gap
};

std::shared_ptr<b2Shape> UprightBox(float hx, float hy, b2Vec2 center = {0, 0}, float radius = b2_polygonRadius) {
    auto p = std::make_shared<b2PolygonShape>();
    p->SetAsBox(hx, hy, center, 0);
    p->m_radius = radius;
    return p;
}

std::shared_ptr<b2Shape> TurnedBox(float hx, float hy, float angle) {
    auto p = std::make_shared<b2PolygonShape>();
    p->SetAsBox(hx, hy, {0, 0}, angle);
    return p;
}

// The middle piece of an upright capsule, as the capsule collider makes it.
std::shared_ptr<b2Shape> CapsuleMiddle(float radius, float half) {
    const float skin = b2_polygonRadius;
    const float side = radius - skin, corner = radius - 2 * skin, cut = skin;
    const b2Vec2 v[] = {{corner, -half}, {side, cut - half}, {side, half - cut}, {corner, half},
                        {-corner, half}, {-side, half - cut}, {-side, cut - half}, {-corner, -half}};
    auto p = std::make_shared<b2PolygonShape>();
    p->Set(v, 8);
    return p;
}

// Four corners that are no upright box though some sides lie along an axis, as a box under a
// sheared parent becomes.
std::shared_ptr<b2Shape> Quad(b2Vec2 a, b2Vec2 b, b2Vec2 c, b2Vec2 d) {
    const b2Vec2 v[] = {a, b, c, d};
    auto p = std::make_shared<b2PolygonShape>();
    p->Set(v, 4);
    return p;
}

std::shared_ptr<b2Shape> Circle(float radius, b2Vec2 center = {0, 0}) {
    auto c = std::make_shared<b2CircleShape>();
    c->m_radius = radius;
    c->m_p = center;
    return c;
}

std::shared_ptr<b2Shape> Edge(b2Vec2 a, b2Vec2 b) {
    auto e = std::make_shared<b2EdgeShape>();
    e->SetTwoSided(a, b);
    return e;
}

std::vector<Kind> Kinds() {
    return {
        {"box", UprightBox(0.5f, 0.5f), {0.5f, 0.5f}},
        {"long box", UprightBox(3.2f, 0.15f), {3.2f, 0.15f}},
        {"box off its body's centre", UprightBox(0.4f, 1.1f, {0.3f, -0.7f}), {0.4f, 1.1f}},
        {"skinless box", UprightBox(0.25f, 0.6f, {0, 0}, 0), {0.25f, 0.6f}},
        {"turned box", TurnedBox(0.5f, 0.3f, 0.6f), {0.5f, 0.5f}},
        {"capsule middle", CapsuleMiddle(0.35f, 0.4f), {0.33f, 0.4f}},
        {"sheared box", Quad({-0.5f, -0.4f}, {0.5f, -0.4f}, {0.8f, 0.4f}, {-0.2f, 0.4f}), {0.65f, 0.4f}},
        {"wedge", Quad({-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.1f}), {0.5f, 0.5f}},
        {"circle", Circle(0.45f), {0, 0}},
        {"circle off its body's centre", Circle(0.2f, {-0.1f, 0.25f}), {0, 0}},
        {"tiny circle", Circle(2e-4f), {0, 0}},
        {"flat edge", Edge({-1, 0}, {1, 0}), {1, 0}},
        {"standing edge", Edge({0, -0.8f}, {0, 0.8f}), {0, 0.8f}},
        {"sloped edge", Edge({-1, -0.5f}, {1, 0.5f}), {1, 0.5f}},
    };
}

// Small, fixed and the same everywhere.
struct Random {
    uint64_t state;
    float Next() {  // in [0, 1)
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>(state >> 40) / static_cast<float>(1ull << 24);
    }
    float Between(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

void ExpectSame(const Kind& a, const Kind& b, const b2Transform& xa, const b2Transform& xb, const std::string& where) {
    const bool box2d = b2TestOverlap(a.shape.get(), 0, b.shape.get(), 0, xa, xb);
    EXPECT_EQ(ShapesOverlap(a.shape.get(), 0, b.shape.get(), 0, xa, xb), box2d)
        << a.name << " and " << b.name << ", " << where << " (b at " << xb.p.x << ", " << xb.p.y << ")";
    const bool swapped = b2TestOverlap(b.shape.get(), 0, a.shape.get(), 0, xb, xa);
    EXPECT_EQ(ShapesOverlap(b.shape.get(), 0, a.shape.get(), 0, xb, xa), swapped)
        << b.name << " and " << a.name << ", " << where;
}

// Every pair of kinds, the second set off from the first along a face, across a corner and
// straight onto it, at gaps from deep inside through the rounding about touching to well apart,
// near the world's origin and far from it.
TEST(ShapeOverlap, AnswersAsBox2DAtEveryGapAroundTouching) {
    const std::vector<Kind> kinds = Kinds();
    const float gaps[] = {-0.5f, -0.03f, -0.0201f, -0.02f, -0.0199f, -0.011f, -0.01f, -0.009f, -2e-3f, -1.01e-3f,
                          -1e-3f, -5e-4f, -1e-4f,  -1e-5f,  -1e-6f,   -1e-7f,  0,      1e-7f,  1e-6f,  1.2e-6f,
                          2e-6f,  1e-5f,  1e-4f,   5e-4f,   9.9e-4f,  1e-3f,   1.01e-3f, 2e-3f, 0.01f,  0.5f};
    const b2Vec2 bases[] = {{0, 0}, {7.25f, -3.5f}, {89.97f, 12.03f}, {-1033.1f, 250.7f}, {1.5e5f, -2.5e4f}};
    const b2Vec2 ways[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {0.6f, -0.8f}};
    for (const Kind& a : kinds) {
        for (const Kind& b : kinds) {
            const float reach = a.shape->m_radius + b.shape->m_radius;
            for (const b2Vec2 base : bases) {
                for (const b2Vec2 way : ways) {
                    for (const float gap : gaps) {
                        // Along a face the cores' extents add up; across a corner each axis takes
                        // its part of the gap, so that the corners' distance is the gap.
                        const bool corner = way.x != 0 && way.y != 0;
                        const b2Vec2 u = corner ? (1 / way.Length()) * way : way;
                        const float along = reach + gap;
                        const b2Vec2 off(u.x * along + way.x * (a.half.x + b.half.x),
                                         u.y * along + way.y * (a.half.y + b.half.y));
                        const b2Transform xa(base, b2Rot(0));
                        const b2Transform xb(base + off, b2Rot(0));
                        ExpectSame(a, b, xa, xb, "gap " + std::to_string(gap));
                    }
                }
                // One onto the other, and a little off its centre.
                const b2Transform xa(base, b2Rot(0));
                ExpectSame(a, b, xa, xa, "at one place");
                ExpectSame(a, b, xa, b2Transform(base + b2Vec2(0.05f, -0.02f), b2Rot(0)), "nearly at one place");
            }
        }
    }
}

// Random pairs: sizes, places and turns drawn at random, gaps drawn mostly close to touching.
TEST(ShapeOverlap, AnswersAsBox2DForRandomPairs) {
    Random r{0x5eedf00dull};
    const float angles[] = {0, 0, 0, 0.3f, b2_pi / 2, -1.1f};
    for (int n = 0; n < 20000; ++n) {
        auto make = [&](const char* which) {
            const int kind = static_cast<int>(r.Next() * 6);
            const float hx = r.Between(0.02f, 4), hy = r.Between(0.02f, 4);
            const b2Vec2 c(r.Between(-1, 1), r.Between(-1, 1));
            switch (kind) {
                case 0: return Kind{which, UprightBox(hx, hy, c), {hx, hy}};
                case 1: return Kind{which, Circle(hx, c), {0, 0}};
                case 2: return Kind{which, Edge(c, c + b2Vec2(hx, 0)), {hx / 2, 0}};
                case 3: return Kind{which, Edge(c, c + b2Vec2(0, hy)), {0, hy / 2}};
                case 4: return Kind{which, Quad(c, c + b2Vec2(hx, 0), c + b2Vec2(hx, hy), c + b2Vec2(0.3f * hx, hy)), {hx / 2, hy / 2}};
                default: return Kind{which, CapsuleMiddle(hx, hx + hy), {hx, hx + hy}};
            }
        };
        const Kind a = make("a"), b = make("b");
        const float far = r.Next() < 0.5f ? 10 : 1000;
        const b2Vec2 base(r.Between(-far, far), r.Between(-far, far));
        // A gap of about one part in ten to ten thousand of a unit, either way, or anything.
        const float size = std::pow(10.0f, r.Between(-7, 0));
        const float gap = r.Next() < 0.8f ? (r.Next() < 0.5f ? -size : size) : r.Between(-3, 3);
        const float t = r.Between(0, 2 * b2_pi);
        const b2Vec2 u(std::cos(t), std::sin(t));
        // Where the cores' boxes come that near along u, were they boxes.
        const float extent = std::fabs(u.x) * (a.half.x + b.half.x) + std::fabs(u.y) * (a.half.y + b.half.y);
        const float along = extent + a.shape->m_radius + b.shape->m_radius + gap;
        const float turnA = angles[static_cast<int>(r.Next() * 6)], turnB = angles[static_cast<int>(r.Next() * 6)];
        const b2Transform xa(base, b2Rot(turnA));
        const b2Transform xb(base + along * u, b2Rot(turnB));
        ExpectSame(a, b, xa, xb, "random pair " + std::to_string(n));
    }
}

// The box around a shape is Box2D's own, corner for corner: the look-ups' boxes pass by or let
// through what Box2D's would.
TEST(ShapeOverlap, BoxesAroundShapesAreBox2DsOwn) {
    Random r{0xb0c5ull};
    const float angles[] = {0, 0, 0, 0.3f, -2.2f};
    for (int n = 0; n < 5000; ++n) {
        std::shared_ptr<b2Shape> shape;
        const b2Vec2 c(r.Between(-50, 50), r.Between(-50, 50));
        switch (n % 6) {
            case 0: shape = UprightBox(r.Between(0.01f, 5), r.Between(0.01f, 5), c); break;
            case 1: shape = TurnedBox(r.Between(0.01f, 5), r.Between(0.01f, 5), r.Between(-1, 1)); break;
            case 2: shape = CapsuleMiddle(r.Between(0.1f, 1), r.Between(1, 3)); break;
            case 3: shape = Circle(r.Between(0.01f, 5), c); break;
            case 4: shape = Quad(c, c + b2Vec2(2, 0), c + b2Vec2(2.5f, 1), c + b2Vec2(0.5f, 1)); break;
            default: shape = Edge(c, c + b2Vec2(r.Between(-3, 3), r.Between(-3, 3))); break;
        }
        const float far = n % 2 ? 10 : 1e4f;
        const b2Transform xf(b2Vec2(r.Between(-far, far), r.Between(-far, far)), b2Rot(angles[(n / 6) % 5]));
        b2AABB ours, box2d;
        ShapeBox(shape.get(), 0, xf, ours);
        shape->ComputeAABB(&box2d, xf, 0);
        SCOPED_TRACE("shape " + std::to_string(n));
        EXPECT_EQ(ours.lowerBound.x, box2d.lowerBound.x);
        EXPECT_EQ(ours.lowerBound.y, box2d.lowerBound.y);
        EXPECT_EQ(ours.upperBound.x, box2d.upperBound.x);
        EXPECT_EQ(ours.upperBound.y, box2d.upperBound.y);
    }
}

}  // namespace
