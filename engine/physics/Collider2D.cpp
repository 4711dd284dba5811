#include "engine/physics/Collider2D.h"

#include "engine/Application.h"
#include "engine/Assert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

PhysicsWorld* World() {
    Application* app = Application::Current();
    return app ? &app->physics() : nullptr;
}

}  // namespace

// OnDisable or OnDestroy always ran before: a collider is only in the world between OnEnable and them.
Collider2D::~Collider2D() { RS_ASSERT(!inWorld); }

void Collider2D::SetOffset(Vector2 offset) {
    offsetValue = offset;
    ShapeChanged();
}

void Collider2D::SetTrigger(bool isTrigger) {
    if (trigger == isTrigger) return;
    trigger = isTrigger;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    if (inWorld || !fixtures.empty()) World()->Rebuild(this);
}

Bounds Collider2D::bounds() const { return inWorld ? World()->ColliderBounds(this) : Bounds{}; }

Vector2 Collider2D::ClosestPoint(Vector2 position) const {
    return inWorld ? World()->ClosestPoint(this, position) : position;
}

bool Collider2D::OverlapPoint(Vector2 point) const { return inWorld && World()->ColliderContains(this, point); }

void Collider2D::OnEnable() { World()->Add(this); }

// Switched off, it keeps its fixtures for when it comes back; destroyed, they go.
void Collider2D::OnDisable() {
    if (inWorld) World()->Remove(this, true);
}

void Collider2D::OnDestroy() {
    if (inWorld || !fixtures.empty()) World()->Remove(this);
}

}  // namespace engine
