#include "engine/physics/Rigidbody2D.h"

#include "engine/Application.h"
#include "engine/Assert.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

namespace engine {
namespace {

PhysicsWorld& World() { return Application::Current()->physics(); }

}  // namespace

// A slot in the world's list tells a body in the world: one kept while switched off holds on to b2.

Rigidbody2D::~Rigidbody2D() { RS_ASSERT(b2 == nullptr); }

void Rigidbody2D::SetBodyType(BodyType bodyType) {
    if (type == bodyType) return;
    type = bodyType;
    if (slot >= 0) World().BodyTypeChanged(this);
}

Vector2 Rigidbody2D::velocity() const {
    if (slot < 0) return storedVelocity;
    const b2Vec2 v = b2->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    storedVelocity = v;
    if (slot < 0 || type == BodyType::Static) return;
    b2->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    return slot >= 0 ? b2->GetAngularVelocity() * Mathf::Rad2Deg : storedAngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    storedAngularVelocity = degreesPerSecond;
    if (slot < 0 || type == BodyType::Static || freezeRotation()) return;
    b2->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravity = scale;
    if (slot >= 0) b2->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
    if (!(mass > 0)) {
        Log::Warning("Rigidbody2D '{}': mass {} ignored, it must be above 0", name(), mass);
        return;
    }
    massValue = mass;
    ApplyMass();
}

void Rigidbody2D::SetConstraints(Constraints constraints) {
    const bool turnsAlike = HasFlag(constraints, Constraints::FreezeRotation) == freezeRotation();
    constraintFlags = constraints;
    // The position freezes act at the step; only a change of the rotation freeze reaches the body.
    if (slot < 0 || turnsAlike) return;
    b2->SetFixedRotation(freezeRotation());
    ApplyMass();  // fixing the rotation recomputes the mass from the shapes
}

bool Rigidbody2D::freezeRotation() const { return HasFlag(constraintFlags, Constraints::FreezeRotation); }

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    const int bits = static_cast<int>(constraintFlags) & ~static_cast<int>(Constraints::FreezeRotation);
    SetConstraints(static_cast<Constraints>(bits | (freeze ? static_cast<int>(Constraints::FreezeRotation) : 0)));
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulatedFlag = simulated;
    if (slot >= 0) b2->SetEnabled(simulated);
}

Vector2 Rigidbody2D::position() const {
    if (slot < 0) return transform().position();
    const b2Vec2 p = b2->GetPosition();
    return Vector2{p.x, p.y} - lead + World().FrameOrigin();  // a body may stand ahead in Box2D's frame
}

float Rigidbody2D::rotation() const { return slot >= 0 ? b2->GetAngle() * Mathf::Rad2Deg : transform().rotation(); }

void Rigidbody2D::AddForce(Vector2 force, ForceMode mode) {
    if (slot < 0 || type != BodyType::Dynamic) return;
    if (mode == ForceMode::Impulse) {
        b2->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    } else {
        b2->ApplyForceToCenter({force.x, force.y}, true);
        forced = true;
    }
}

void Rigidbody2D::MovePosition(Vector2 position) {
    moveRequested = true;
    moveTarget = position;
}

void Rigidbody2D::ApplyMass() {
    if (!b2 || type != BodyType::Dynamic) return;
    b2->ResetMassData();
    b2MassData md;
    b2->GetMassData(&md);
    if (md.mass > 0) md.I *= massValue / md.mass;
    md.mass = massValue;
    b2->SetMassData(&md);
}

void Rigidbody2D::OnEnable() { World().Add(this); }

// Switched off, it keeps its Box2D body for when it comes back; destroyed, the body goes.
void Rigidbody2D::OnDisable() {
    if (slot >= 0) World().Remove(this, true);
}

void Rigidbody2D::OnDestroy() {
    if (b2) World().Remove(this);
}

}  // namespace engine
