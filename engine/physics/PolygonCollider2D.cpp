/*
 * Turns a list of points into convex pieces for the physics. SetPoints stores the list and
 * announces the change; CreateShapes works on a shifted copy, makes it counter-clockwise, and
 * hands it on whole when it is convex and small enough, or cuts it into triangles. The steps after
 * the reversal rely on that order.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ShapeSink.h"

#include <algorithm>

namespace engine {
namespace {

constexpr size_t kMaxConvexPoints = 8;  // what one physics polygon holds

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum: positive for counter-clockwise points, 1 for the default square.
float SignedArea(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a * 0.5f;
}

bool IsConvex(const std::vector<Vector2>& p) {
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < 0) return false;
    }
    return true;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon.
void Triangulate(std::vector<Vector2> p, ShapeSink& sink) {
    size_t guard = p.size() * p.size();
    while (p.size() > 3 && guard-- > 0) {
        const size_t n = p.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            const Vector2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
            // A corner that turns right or runs straight cannot be an ear.
            if (Cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (size_t k = 0; k < n && empty; ++k) {
                if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
                // A point on the triangle's border counts as inside and blocks the ear.
                empty = !InTriangle(p[k], a, b, c);
            }
            if (!empty) continue;
            const Vector2 tri[3] = {a, b, c};
            sink.AddPolygon(tri);
            p.erase(p.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not simple; what is left is dropped
    }
    if (p.size() == 3) sink.AddPolygon(p);
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    pointList = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::CreateShapes(ShapeSink& sink) const {
    if (pointList.size() < 3) return;
    std::vector<Vector2> p = pointList;
    for (Vector2& v : p) v += offset();
    // Clockwise input would fail the sign tests in IsConvex and Triangulate, so it is turned round
    // first.
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    if (p.size() <= kMaxConvexPoints && IsConvex(p)) {
        sink.AddPolygon(p);
    } else {
        Triangulate(std::move(p), sink);
    }
}

}  // namespace engine
