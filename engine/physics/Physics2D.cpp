/*
 * Offers the physics world's settings and queries as static calls, nearly all forwarded to the
 * world of the current application. The list queries hand the world an empty vector to fill and
 * return it. Their single-result forms run the same list query and take its first entry, so they
 * do the full search and depend on the order in which the world fills the list.
 */
#include "engine/physics/Physics2D.h"

#include "engine/Application.h"
#include "engine/Assert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Callers need a current application, since a reference leaves no way to answer that there is no
// world.
PhysicsWorld& World() {
    Application* app = Application::Current();
    RS_ASSERT(app != nullptr);
    return app->physics();
}

// Null stands for nothing found, so callers of the single-result overlap queries must check for
// it.
Collider2D* First(const std::vector<Collider2D*>& found) { return found.empty() ? nullptr : found.front(); }

}  // namespace

Vector2 Physics2D::gravity() { return World().gravity(); }

void Physics2D::SetGravity(Vector2 gravity) { World().SetGravity(gravity); }

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    World().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    return World().GetIgnoreLayerCollision(layer1, layer2);
}

void Physics2D::SetQueriedLayer(int layer, bool queried) { World().SetQueriedLayer(layer, queried); }

// This writes a static member of the world class, so unlike its neighbours it needs no current
// application and is not tied to one world.
void Physics2D::SetTriggerLayersDeclared(bool declared) { PhysicsWorld::layersDeclared = declared; }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    const std::vector<RaycastHit2D> hits = RaycastAll(origin, direction, distance, layerMask);
    // A miss comes back as a default-constructed hit, not as a null pointer.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    World().RaycastAll(origin, direction, distance, layerMask, hits);
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) { return First(OverlapPointAll(point, layerMask)); }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> found;
    World().OverlapPoint(point, layerMask, found);
    return found;
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    return First(OverlapCircleAll(point, radius, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    std::vector<Collider2D*> found;
    World().OverlapCircle(point, radius, layerMask, found);
    return found;
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask) {
    return First(OverlapBoxAll(point, size, angle, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask) {
    std::vector<Collider2D*> found;
    World().OverlapBox(point, size, angle, layerMask, found);
    return found;
}

// Tests one given collider against a circle, with no layer mask and no result list.
bool Physics2D::CircleMeets(const Collider2D& collider, Vector2 center, float radius) {
    return World().CircleMeets(&collider, center, radius);
}

void Physics2D::SyncTransforms() { World().SyncTransforms(); }

void Physics2D::SetScrollRoot(GameObject* root) { World().SetScrollRoot(root); }

}  // namespace engine
