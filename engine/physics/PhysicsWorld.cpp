#include "engine/physics/PhysicsWorld.h"

#include "engine/Assert.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorldInternal.h"
#include "engine/physics/PhysicsWorldListener.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeSink.h"

#include <algorithm>
#include <cstring>

// Box2D times each part of every step, and each island apart, for a profile that the engine never
// reads: with every body awake and most of them islands of their own, that is several hundred clock
// readings a step, a tenth of a busy frame. These definitions take the place of the library's own
// (its calls go through the dynamic linker), so the timers read no clock and the profile stays 0.
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0; }

namespace engine {

using namespace physics_detail;

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFriction = 0.4f;  // the engine's default physics material
constexpr Vector2 kDefaultGravity{0, -9.81f};

b2BodyType ToB2(Rigidbody2D::BodyType t) {
    switch (t) {
        case Rigidbody2D::BodyType::Dynamic: return b2_dynamicBody;
        case Rigidbody2D::BodyType::Kinematic: return b2_kinematicBody;
        case Rigidbody2D::BodyType::Static: return b2_staticBody;
    }
    return b2_staticBody;
}

// Turns a collider's description into fixtures on its body: points go through the collider
// object's full transform into the world, then into the frame of the body.
class FixtureSink final : public ShapeSink {
    // Past this, Box2D's area and mass sums overflow: a shape reaching it (an infinite offset or
    // size in content) is dropped like one without area.
    static constexpr float kFar = 1e9f;
    static bool Near(b2Vec2 p) { return std::fabs(p.x) < kFar && std::fabs(p.y) < kFar; }

public:
    // reshape: the shapes go into the fixtures in out, in order, instead of new ones.
    FixtureSink(Collider2D* collider_, const Transform& transform_, b2Body* body_, Pose frame_, Vector2 scale_,
                std::vector<b2Fixture*>& out_, bool reshape_ = false)
        : collider(collider_), transform(transform_), body(body_), frame(frame_), scale(scale_), out(out_),
          reshape(reshape_) {}

    // Every shape went into a fixture of its kind, and every fixture took one.
    bool Reshaped() const { return !failed && next == out.size(); }

    Vector2 lossyScale() const override { return scale; }
    float boxSkin() const override { return b2_polygonRadius; }

    void AddPolygon(std::span<const Vector2> points) override {
        if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return;
        b2Vec2 v[b2_maxPolygonVertices];
        int n = 0;
        // Box2D welds points this close; a polygon left with fewer than three, or without area, is
        // dropped here rather than replaced by Box2D's stand-in box.
        const float weld = 0.5f * b2_linearSlop;
        for (const Vector2 p : points) {
            const b2Vec2 q = ToBody(p);
            if (!Near(q)) return;
            bool unique = true;
            for (int k = 0; k < n && unique; ++k) unique = b2DistanceSquared(q, v[k]) > weld * weld;
            if (unique) v[n++] = q;
        }
        if (n < 3) return;
        float area = 0;
        for (int i = 0, j = n - 1; i < n; j = i++) area += b2Cross(v[j], v[i]);
        if (std::fabs(area) * 0.5f < 1e-6f) return;
        b2PolygonShape shape;
        shape.Set(v, n);
        Create(shape);
    }

    void AddBox(Vector2 center, Vector2 size) override {
        const Vector2 h = size * 0.5f;
        const Vector2 corners[4] = {{center.x - h.x, center.y - h.y}, {center.x + h.x, center.y - h.y},
                                    {center.x + h.x, center.y + h.y}, {center.x - h.x, center.y + h.y}};
        const b2Vec2 p0 = ToBody(corners[0]), p1 = ToBody(corners[1]), p2 = ToBody(corners[2]), p3 = ToBody(corners[3]);
        if (!Near(p0) || !Near(p1) || !Near(p2) || !Near(p3)) return;
        const b2Vec2 e1 = p1 - p0, e2 = p3 - p0;
        float lx = e1.Length(), ly = e2.Length();
        if (lx < b2_linearSlop || ly < b2_linearSlop) return;
        if (std::fabs(b2Dot(e1, e2)) > 1e-5f * lx * ly) {  // sheared by a scaled, turned parent
            AddPolygon(corners);
            return;
        }
        // Box2D's own box, with the angle folded into a quarter turn so that an upright box has
        // exactly axis-aligned normals.
        constexpr float kQuarter = b2_pi / 2;
        float angle = std::atan2(e1.y, e1.x);
        while (angle > kQuarter / 2) angle -= kQuarter, std::swap(lx, ly);
        while (angle <= -kQuarter / 2) angle += kQuarter, std::swap(lx, ly);
        if (std::fabs(angle) < 1e-6f) angle = 0;
        b2PolygonShape shape;
        shape.SetAsBox(lx * 0.5f, ly * 0.5f, 0.5f * (p0 + p2), angle);
        Create(shape);
    }

    void AddCircle(Vector2 center, float radius) override {
        if (!(radius > 1e-6f && radius < kFar)) return;
        b2CircleShape shape;
        shape.m_p = ToBody(center);
        if (!Near(shape.m_p)) return;
        shape.m_radius = radius;
        Create(shape);
    }

    void AddEdge(Vector2 a, Vector2 b) override {
        const b2Vec2 p = ToBody(a), q = ToBody(b);
        if (!Near(p) || !Near(q)) return;
        if (b2DistanceSquared(p, q) < 0.25f * b2_linearSlop * b2_linearSlop) return;
        b2EdgeShape shape;
        shape.SetTwoSided(p, q);
        Create(shape);
    }

private:
    b2Vec2 ToBody(Vector2 local) const {
        const Vector3 w = transform.TransformPoint(Vector3(local.x, local.y, 0));
        const Vector3 b = RotateZ(w - frame.position, -frame.rotation);
        return {b.x, b.y};
    }

    template <typename S>
    void Create(const S& shape) {
        if (reshape) {
            if (failed || next >= out.size() || out[next]->GetType() != shape.GetType()) {
                failed = true;
                return;
            }
            *static_cast<S*>(out[next++]->GetShape()) = shape;
            return;
        }
        b2FixtureDef def;
        def.shape = &shape;
        // A trigger weighs nothing: the colliders that circle or grow on a body every step would
        // otherwise move its centre of mass and cost a recount of its mass each time.
        def.density = collider->isTrigger() ? 0 : 1;
        def.friction = kFriction;
        def.restitution = 0;
        def.isSensor = collider->isTrigger();
        def.userData.pointer = reinterpret_cast<uintptr_t>(collider);
        out.push_back(body->CreateFixture(&def));
    }

    Collider2D* collider;
    const Transform& transform;
    b2Body* body;
    Pose frame;
    Vector2 scale;
    std::vector<b2Fixture*>& out;
    bool reshape = false;
    bool failed = false;
    size_t next = 0;
};

}  // namespace

PhysicsWorld::PhysicsWorld()
    : world(std::make_unique<b2World>(b2Vec2(kDefaultGravity.x, kDefaultGravity.y))),
      listener(std::make_unique<Listener>(*this)) {
    layerMatrix.fill(~0u);
    // No body sleeps. Box2D leaves a sleeping body's contacts alone until a body of its own kind
    // wakes it, but here static colliders move: the stage scrolls the ground from under a resting
    // character, and bodiless gimmicks are carried onto resting enemies.
    world->SetAllowSleeping(false);
    world->SetContactListener(listener.get());
    world->SetContactFilter(listener.get());
}

PhysicsWorld::~PhysicsWorld() {
    // Objects go before the world; whatever is still registered only loses its links.
    for (Collider2D* c : colliders) {
        c->inWorld = false;
        c->fixtures.clear();
        c->staticBody = nullptr;
        c->body = nullptr;
        c->slot = -1;
    }
    for (std::vector<Rigidbody2D*>* list : {&bodies, &heldBodies}) {
        for (Rigidbody2D* rb : *list) {
            for (b2Fixture* f = rb->b2->GetFixtureList(); f; f = f->GetNext()) ColliderOf(f)->fixtures.clear();
            rb->b2 = nullptr;
            rb->colliders.clear();
            rb->slot = -1;
        }
    }
}

Vector2 PhysicsWorld::gravity() const { return FromB2(world->GetGravity()); }

void PhysicsWorld::SetGravity(Vector2 g) { world->SetGravity(ToB2(g)); }

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= kLayers || layer2 < 0 || layer2 >= kLayers) {
        Log::Error("IgnoreLayerCollision: layers {} and {} must lie in 0..31", layer1, layer2);
        return;
    }
    if (LayersCollide(layer1, layer2) != ignore) return;
    const uint32_t bit1 = 1u << layer1, bit2 = 1u << layer2;
    if (ignore) {
        layerMatrix[static_cast<size_t>(layer1)] &= ~bit2;
        layerMatrix[static_cast<size_t>(layer2)] &= ~bit1;
    } else {
        layerMatrix[static_cast<size_t>(layer1)] |= bit2;
        layerMatrix[static_cast<size_t>(layer2)] |= bit1;
    }
    if (((queriedLayers >> layer1) & 1u) != 0 || ((queriedLayers >> layer2) & 1u) != 0) ForgetMet();
    // Refiltering puts a shape's box back among the moved ones, and Box2D pairs a box once for
    // every time it was put there before the step: only the two layers' shapes are touched.
    for (Collider2D* c : colliders) {
        if (c->layer == layer1 || c->layer == layer2) Refilter(c);
    }
}

bool PhysicsWorld::layersDeclared = true;

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const { return !LayersCollide(layer1, layer2); }

bool PhysicsWorld::LayersCollide(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 >= kLayers || layer2 < 0 || layer2 >= kLayers) return true;
    return (layerMatrix[static_cast<size_t>(layer1)] >> layer2) & 1u;
}

template <typename T>
void PhysicsWorld::SwapRemove(std::vector<T*>& list, T* item) {
    const int slot = item->slot;
    RS_ASSERT(slot >= 0 && static_cast<size_t>(slot) < list.size() && list[static_cast<size_t>(slot)] == item);
    list[static_cast<size_t>(slot)] = list.back();
    list[static_cast<size_t>(slot)]->slot = slot;
    list.pop_back();
    item->slot = -1;
}

// --- Registration -------------------------------------------------------------------------------

namespace {

Rigidbody2D* OwnerOf(b2Body* b) { return reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer); }

}  // namespace

void PhysicsWorld::Add(Collider2D* c) {
    if (c->inWorld) return;
    RS_ASSERT(!stepping);
    const bool held = Held(c);
    if (held) {
        // A body coming back in the same change comes first, with the fixtures held on it.
        Rigidbody2D* owner = OwnerOf(c->fixtures.front()->GetBody());
        if (owner && Held(owner) && owner->isActiveAndEnabled()) Add(owner);
    }
    if (c->serial == 0) c->serial = nextSerial++;
    c->inWorld = true;
    c->enteredAt = steps;
    c->slot = static_cast<int>(colliders.size());
    colliders.push_back(c);
    c->layer = c->gameObject()->layer;
    if (held && Resume(c)) {
        Track(c);
        return;
    }
    Attach(c);
}

void PhysicsWorld::Remove(Collider2D* c, bool keep) {
    RS_ASSERT(!stepping);
    if (!c->inWorld) {
        if (Held(c)) Release(c);
        return;
    }
    Untrack(c);
    if (keep) {
        Hold(c);
    } else {
        Detach(c);
    }
    SwapRemove(colliders, c);
    c->inWorld = false;
    ++c->generation;
    ++departures;
    EndPairsOf(c);
}

void PhysicsWorld::Rebuild(Collider2D* c) {
    RS_ASSERT(!stepping);
    if (!c->inWorld) {
        if (Held(c)) Release(c);  // its kept fixtures no longer match its shape
        return;
    }
    DestroyFixtures(c);
    CreateFixtures(c);
}

void PhysicsWorld::Add(Rigidbody2D* rb) {
    if (rb->b2 && rb->slot >= 0) return;
    RS_ASSERT(!stepping);
    const Pose pose = WorldPose(rb->transform());
    if (rb->b2) {
        Resume(rb);
    } else {
        b2BodyDef def;
        def.type = ToB2(rb->type);
        def.position = ToFrame({pose.position.x, pose.position.y});
        def.angle = pose.rotation * Mathf::Deg2Rad;
        def.gravityScale = rb->gravity;
        def.fixedRotation = rb->freezeRotation();
        def.enabled = rb->simulatedFlag;
        if (rb->type != Rigidbody2D::BodyType::Static) {
            def.linearVelocity = ToB2(rb->storedVelocity);
            if (!rb->freezeRotation()) def.angularVelocity = rb->storedAngularVelocity * Mathf::Deg2Rad;
        }
        def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
        rb->b2 = world->CreateBody(&def);
    }
    rb->slot = static_cast<int>(bodies.size());
    bodies.push_back(rb);
    rb->syncedPosition = pose.position;
    rb->syncedRotation = pose.rotation;
    rb->syncedScale = pose.scale;
    scaleSuspect = true;
    rb->bodyPositionAtSync = FromB2(rb->b2->GetPosition());
    rb->bodyAngleAtSync = rb->b2->GetAngle();
    // Colliders below that had no nearer body join this one.
    for (Collider2D* c : rb->gameObject()->GetComponentsInChildren<Collider2D>()) {
        if (!c->inWorld || c->body == rb || FindBody(c) != rb) continue;
        Detach(c);
        Attach(c);
    }
    rb->ApplyMass();
}

void PhysicsWorld::Remove(Rigidbody2D* rb, bool keep) {
    if (!rb->b2) return;
    RS_ASSERT(!stepping);
    if (!Held(rb)) {
        if (keep) {
            Hold(rb);
            return;
        }
        rb->storedVelocity = FromB2(rb->b2->GetLinearVelocity());
        rb->storedAngularVelocity = rb->b2->GetAngularVelocity() * Mathf::Rad2Deg;
        SwapRemove(bodies, rb);
    } else if (keep) {
        return;
    }
    Release(rb);
}

void PhysicsWorld::BodyTypeChanged(Rigidbody2D* rb) {
    for (const Collider2D* c : rb->colliders) retouched.push_back(c->serial);  // its contacts go with the type
    if (rb->type == Rigidbody2D::BodyType::Dynamic) {
        for (Collider2D* c : rb->colliders) {  // counted among the crowd from now on
            Untrack(c);
            Track(c);
        }
    }
    rb->b2->SetType(ToB2(rb->type));
    if (rb->type != Rigidbody2D::BodyType::Static) rb->b2->SetAwake(true);
    rb->ApplyMass();
}

b2Body* PhysicsWorld::BodyOf(const Collider2D* c) const { return c->body ? c->body->b2 : c->staticBody; }

Rigidbody2D* PhysicsWorld::FindBody(const Collider2D* c) const {
    for (const Transform* t = &c->transform(); t; t = t->parent()) {
        if (Rigidbody2D* rb = t->gameObject()->GetComponent<Rigidbody2D>(); rb && rb->b2 && !Held(rb)) return rb;
    }
    return nullptr;
}

// --- Switched off and on again ----------------------------------------------------------------------
// A pooled enemy goes off and on as a whole many times a run: its body and the fixtures of the
// colliders going with it stay made, switched off in Box2D, and come back as they were.

bool PhysicsWorld::Held(const Collider2D* c) { return !c->inWorld && !c->fixtures.empty(); }

bool PhysicsWorld::Held(const Rigidbody2D* rb) { return rb->b2 && rb->slot < 0; }

void PhysicsWorld::Hold(Collider2D* c) {
    // Nothing to keep; out of the tree on a body it rides, its shapes lie in that body's frame.
    if (c->fixtures.empty() || (c->body && Listed(c))) {
        Detach(c);
        return;
    }
    Unlist(c);
    if (c->staticBody) {
        Forget(c);  // placed afresh when it comes back
        c->staticBody->SetEnabled(false);
        c->staticBody = nullptr;
        return;
    }
    Rigidbody2D* rb = c->body;
    // A body leaving in the same change goes first, so that the collider's fixtures can stay on it.
    if (!Held(rb) && !rb->isActiveAndEnabled()) Hold(rb);
    if (!Held(rb)) {
        Detach(c);
        return;
    }
    auto& list = rb->colliders;
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
    c->body = nullptr;
}

// Takes the held fixtures back when the collider is where they were made for: on the same body
// at the same place below it, or bodiless with the same scale. Otherwise they go.
bool PhysicsWorld::Resume(Collider2D* c) {
    b2Body* held = c->fixtures.front()->GetBody();
    Rigidbody2D* owner = OwnerOf(held);
    Rigidbody2D* rb = FindBody(c);
    bool sameChain = false;
    if (owner) {
        if (rb == owner && rb->b2 == held) {
            const Pose local = Compose(&c->transform(), &rb->transform(), &c->chain, ChainMode::Compare, &sameChain);
            const Collider2D::Signature s{local.position, local.rotation, local.scale, rb->syncedScale};
            if (sameChain && s == c->signature) {
                c->body = rb;
                NoteScale(c);
                rb->colliders.push_back(c);
                return true;
            }
        }
    } else if (rb == nullptr) {
        const Pose pose = Compose(&c->transform(), nullptr, &c->chain, ChainMode::Store, nullptr);
        if (pose.scale == c->signature.bodyScale) {
            held->SetTransform(ToFrame({pose.position.x, pose.position.y}), pose.rotation * Mathf::Deg2Rad);
            held->SetEnabled(!Queried(c));
            if (Queried(c)) queried.push_back(c);
            c->staticBody = held;
            c->signature = {pose.position, pose.rotation, Vector3::One(), pose.scale};
            return true;
        }
    }
    Release(c);
    return false;
}

void PhysicsWorld::Release(Collider2D* c) {
    b2Body* held = c->fixtures.front()->GetBody();
    Rigidbody2D* owner = OwnerOf(held);
    if (owner == nullptr) {
        world->DestroyBody(held);
    } else {
        for (b2Fixture* f : c->fixtures) held->DestroyFixture(f);
        if (!Held(owner)) owner->ApplyMass();
    }
    c->fixtures.clear();
}

void PhysicsWorld::Hold(Rigidbody2D* rb) {
    rb->lead = {};  // placed afresh when it comes back
    rb->storedVelocity = FromB2(rb->b2->GetLinearVelocity());
    rb->storedAngularVelocity = rb->b2->GetAngularVelocity() * Mathf::Rad2Deg;
    // Colliders that stay switched on move to the next body up, as when a body goes.
    std::vector<Collider2D*> staying;
    for (Collider2D* c : rb->colliders) {
        if (c->isActiveAndEnabled()) staying.push_back(c);
    }
    for (Collider2D* c : staying) Detach(c);
    rb->b2->SetEnabled(false);
    SwapRemove(bodies, rb);
    heldBodies.push_back(rb);
    for (Collider2D* c : staying) Attach(c);
}

// Back as a new body would be made, with the held fixtures of the colliders coming back with it;
// those of colliders that stay off go.
void PhysicsWorld::Resume(Rigidbody2D* rb) {
    heldBodies.erase(std::remove(heldBodies.begin(), heldBodies.end(), rb), heldBodies.end());
    b2Body* b = rb->b2;
    const Pose pose = WorldPose(rb->transform());
    b->SetType(ToB2(rb->type));
    b->SetGravityScale(rb->gravity);
    b->SetFixedRotation(rb->freezeRotation());
    b->SetTransform(ToFrame({pose.position.x, pose.position.y}), pose.rotation * Mathf::Deg2Rad);
    b->SetLinearVelocity(rb->type != Rigidbody2D::BodyType::Static ? ToB2(rb->storedVelocity) : b2Vec2_zero);
    const bool turns = rb->type != Rigidbody2D::BodyType::Static && !rb->freezeRotation();
    b->SetAngularVelocity(turns ? rb->storedAngularVelocity * Mathf::Deg2Rad : 0);
    std::vector<Collider2D*> coming, off;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        Collider2D* c = ColliderOf(f);
        std::vector<Collider2D*>& to = c->isActiveAndEnabled() ? coming : off;
        if (std::find(to.begin(), to.end(), c) == to.end()) to.push_back(c);
    }
    for (Collider2D* c : coming) unclaimed.push_back({c, c->Id()});
    for (Collider2D* c : off) Release(c);
    b->SetEnabled(rb->simulatedFlag);
    if (rb->type != Rigidbody2D::BodyType::Static) b->SetAwake(true);
}

// The body goes, held or not (out of the world's list already), with the fixtures held on it.
void PhysicsWorld::Release(Rigidbody2D* rb) {
    heldBodies.erase(std::remove(heldBodies.begin(), heldBodies.end(), rb), heldBodies.end());
    const std::vector<Collider2D*> orphans = rb->colliders;
    for (Collider2D* c : orphans) Detach(c);
    for (b2Fixture* f = rb->b2->GetFixtureList(); f; f = f->GetNext()) ColliderOf(f)->fixtures.clear();
    world->DestroyBody(rb->b2);
    rb->b2 = nullptr;
    // They fall back to the next body up the tree, or become static; their contacts carry on.
    for (Collider2D* c : orphans) Attach(c);
}

// The colliders owed a return that did not come back (switched off again first) let their fixtures
// go before anything meets them; those whose body has gone off again since keep them.
void PhysicsWorld::ReleaseUnclaimed() {
    for (const Claim& claim : unclaimed) {
        Collider2D* c = claim.collider;
        if (Object::Resolve(claim.id) != c || !Held(c)) continue;
        const Rigidbody2D* owner = OwnerOf(c->fixtures.front()->GetBody());
        if (owner && !Held(owner)) Release(c);
    }
    unclaimed.clear();
}

void PhysicsWorld::Attach(Collider2D* c) {
    RS_ASSERT(c->body == nullptr && c->staticBody == nullptr && c->fixtures.empty());
    c->body = FindBody(c);
    if (c->body) {
        c->body->colliders.push_back(c);
    } else {
        const Pose pose = WorldPose(c->transform());
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToFrame({pose.position.x, pose.position.y});
        def.angle = pose.rotation * Mathf::Deg2Rad;
        c->staticBody = world->CreateBody(&def);
    }
    CreateFixtures(c);
}

void PhysicsWorld::Detach(Collider2D* c) {
    DestroyFixtures(c);
    if (c->staticBody) {
        Forget(c);
        world->DestroyBody(c->staticBody);
        c->staticBody = nullptr;
    }
    if (c->body) {
        auto& list = c->body->colliders;
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
        c->body = nullptr;
    }
}

void PhysicsWorld::CreateFixtures(Collider2D* c) {
    RS_ASSERT(c->fixtures.empty());
    b2Body* b = BodyOf(c);
    // Out of the tree, the shapes lie on a body Box2D leaves out: a bodiless one's own, or one of
    // their own in the frame of the body they ride.
    const bool outOfTree = Queried(c);
    if (!c->body && b->IsEnabled() == outOfTree) b->SetEnabled(!outOfTree);
    if (c->body && outOfTree) {
        b2BodyDef def;
        def.enabled = false;
        b = world->CreateBody(&def);
    }
    const Transform& bodyTransform = c->body ? c->body->transform() : c->transform();
    const Pose frame = WorldPose(bodyTransform);
    Collider2D::Signature s;
    if (c->body) {
        const Pose local = Compose(&c->transform(), &bodyTransform, &c->chain, ChainMode::Store, nullptr);
        s = {local.position, local.rotation, local.scale, frame.scale};
    } else {
        Compose(&c->transform(), nullptr, &c->chain, ChainMode::Store, nullptr);
        s = {frame.position, frame.rotation, Vector3::One(), frame.scale};
        Forget(c);
        b->SetTransform(ToFrame({frame.position.x, frame.position.y}), frame.rotation * Mathf::Deg2Rad);
    }
    c->signature = s;
    NoteScale(c);
    const Vector3 lossy = c->body ? Vector3::Scale(s.scale, s.bodyScale) : frame.scale;
    FixtureSink sink(c, c->transform(), b, frame, {lossy.x, lossy.y}, c->fixtures);
    c->CreateShapes(sink);
    if (outOfTree && !c->fixtures.empty()) queried.push_back(c);
    if (c->body && outOfTree && c->fixtures.empty()) world->DestroyBody(b);
    if (c->body && !c->isTrigger()) c->body->ApplyMass();
    Track(c);
}

void PhysicsWorld::DestroyFixtures(Collider2D* c) {
    if (c->fixtures.empty()) return;
    Untrack(c);
    Unlist(c);
    b2Body* b = c->fixtures.front()->GetBody();
    for (b2Fixture* f : c->fixtures) b->DestroyFixture(f);
    c->fixtures.clear();
    if (c->body && b != c->body->b2) world->DestroyBody(b);  // its own, out of the tree
    if (c->body) c->body->ApplyMass();  // Box2D recounts the mass from the shapes left, losing the body's own
}

void PhysicsWorld::Refilter(Collider2D* c) {
    retouched.push_back(c->serial);
    for (b2Fixture* f : c->fixtures) f->Refilter();
}

void PhysicsWorld::SetQueriedLayer(int layer, bool isQueried) {
    RS_ASSERT(!stepping);
    if (layer < 0 || layer >= kLayers) {
        Log::Error("SetQueriedLayer: layer {} must lie in 0..31", layer);
        return;
    }
    const uint32_t bit = 1u << layer;
    if (((queriedLayers & bit) != 0) == isQueried) return;
    queriedLayers ^= bit;
    ForgetMet();
    for (size_t i = 0; i < colliders.size(); ++i) Requery(colliders[i]);
}

bool PhysicsWorld::Queried(const Collider2D* c) const {
    return c->isTrigger() && ((queriedLayers >> static_cast<uint32_t>(c->layer)) & 1u) != 0;
}

bool PhysicsWorld::Listed(const Collider2D* c) const { return std::find(queried.begin(), queried.end(), c) != queried.end(); }

void PhysicsWorld::Unlist(Collider2D* c) {
    const auto it = std::find(queried.begin(), queried.end(), c);
    if (it != queried.end()) queried.erase(it);
}

// Into the tree or out of it, as its layer now asks, with the shapes it has (made again where it
// stands now, they would differ in the last bits); its pairs carry on.
void PhysicsWorld::Requery(Collider2D* c) {
    if (c->fixtures.empty() || Listed(c) == Queried(c)) return;
    const bool out = Queried(c);
    if (c->body) {
        b2Body* from = c->fixtures.front()->GetBody();
        b2Body* to = c->body->b2;
        if (out) {
            b2BodyDef def;
            def.enabled = false;
            to = world->CreateBody(&def);
        }
        for (b2Fixture*& f : c->fixtures) {
            b2FixtureDef def;
            def.shape = f->GetShape();
            def.density = f->GetDensity();
            def.friction = f->GetFriction();
            def.restitution = f->GetRestitution();
            def.isSensor = f->IsSensor();
            def.userData = f->GetUserData();
            b2Fixture* moved = to->CreateFixture(&def);
            from->DestroyFixture(f);
            f = moved;
        }
        if (out) c->body->ApplyMass();  // Box2D recounts the mass from the shapes left, losing the body's own
        if (!out) world->DestroyBody(from);
    } else {
        b2Body* b = c->staticBody;
        if (c->lead != Vector2{}) b->SetTransform(b->GetPosition() - ToB2(c->lead), b->GetAngle());  // back from ahead
        Forget(c);
        b->SetEnabled(!out);
    }
    if (out) {
        queried.push_back(c);
    } else {
        Unlist(c);
    }
}

// --- Following the transforms -------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    RS_ASSERT(!stepping);
    RefilterMoved();
    PlaceMoved();
}

void PhysicsWorld::RefilterMoved() {
    for (Collider2D* c : colliders) {
        const int layer = c->gameObject()->layer;
        if (layer != c->layer) {
            Untrack(c);
            c->layer = layer;
            Refilter(c);
            Requery(c);
            Track(c);
        }
    }
}

void PhysicsWorld::SetScrollRoot(GameObject* root) {
    scrollRoot = root;
    rootPlaced = false;
}

// Every change of a transform takes a number, so only what changed since the last placement is
// looked at; a query reads the layers as they are, so only the step needs them refiltered.
void PhysicsWorld::PlaceMoved(bool forStep) {
    RS_ASSERT(!stepping);
    if (!unclaimed.empty()) ReleaseUnclaimed();
    const uint64_t now = Transform::ChangeCount();
    if (now == placedThrough) {
        if (leading) SettleLeads();  // the frame stays: what went ahead of it comes back
        return;
    }
    if (!ShiftWithRoot(forStep)) {
        if (leading) SettleLeads();
        for (Rigidbody2D* rb : bodies) {
            if (rb->transform().LatestChange() > placedThrough) SyncBody(rb);
        }
        const bool checkScale = TakeScaleSuspect();
        for (size_t i = 0; i < colliders.size(); ++i) {
            if (MovedSince(colliders[i], placedThrough, checkScale)) SyncCollider(colliders[i]);
        }
    }
    FollowReshaped();
    placedThrough = now;
}

b2Vec2 PhysicsWorld::ToFrame(Vector2 w) const { return {w.x - frameOrigin.x, w.y - frameOrigin.y}; }

Vector2 PhysicsWorld::FromFrame(b2Vec2 f) const { return {f.x + frameOrigin.x, f.y + frameOrigin.y}; }

Vector2 PhysicsWorld::CarryOf(const Rigidbody2D* rb) const {
    return rb->led ? (leadTarget - rb->lead) / stepSeconds : Vector2{};
}

b2Transform PhysicsWorld::PlacedTransform(const b2Body* b) const {
    b2Transform xf = b->GetTransform();
    if (const Rigidbody2D* rb = OwnerOf(const_cast<b2Body*>(b))) {
        xf.p -= ToB2(rb->lead);
    } else if (b->GetType() == b2_kinematicBody && b->GetFixtureList() != nullptr) {
        xf.p -= ToB2(ColliderOf(b->GetFixtureList())->lead);  // a carried collider's own
    }
    return xf;
}

// Placing each body below a scrolling root at every step would take every one of them out of the
// broad phase (a scroll step is longer than the margin of Box2D's boxes) and pair it again. So
// Box2D's frame follows the root, and what rides it stays put there; the records of where each
// one stands in the world move with the frame. A body beside the root goes the other way across
// the frame: one that moves on its own is carried there during the step before (as far as the
// root moved in that step, at that speed on top of its own), so that Box2D's boxes stretch along
// its way and it stands where it belongs when contacts are found; what is left, a rounding, it
// keeps as its lead. One that was moved, went another way, or cannot move in Box2D is put there.
bool PhysicsWorld::ShiftWithRoot(bool forStep) {
    constexpr float kRecentreEvery = 4;  // world units of the frame's way from the world's axes
    constexpr float kLeadSlack = 1e-3f;  // a lead kept over a frame's move; past it, the body is put in place
    GameObject* rootObject = scrollRoot.Get();
    if (rootObject == nullptr) {
        rootPlaced = false;
        return false;
    }
    const Transform* root = &rootObject->transform();
    const Pose pose = WorldPose(*root);
    const bool turned = !rootPlaced || pose.rotation != rootTurn || !(pose.scale == rootScale);
    const bool still = pose.position.x == rootPosition.x && pose.position.y == rootPosition.y;
    rootPlaced = true;
    rootTurn = pose.rotation;
    rootScale = pose.scale;
    if (turned) {  // everything below it is placed one by one
        RecentreFrame();
        rootPosition = pose.position;
        rootAnchor = {pose.position.x, pose.position.y};
        return false;
    }
    if (still) return false;
    if (std::fabs(frameOrigin.x) + std::fabs(frameOrigin.y) >= kRecentreEvery) {
        RecentreFrame();
        rootAnchor = {rootPosition.x, rootPosition.y};
    }
    rootPosition = pose.position;
    const Vector2 origin{pose.position.x - rootAnchor.x, pose.position.y - rootAnchor.y};
    const Vector2 shift = origin - frameOrigin;
    frameOrigin = origin;
    const Vector3 moved{shift.x, shift.y, 0};
    leadTarget = -shift;  // the root's next move is most likely this one again
    // Colliders on bodies first: a body put in place below then carries their new shapes in its one
    // SetTransform, rather than a second one after them.
    bool checkScale = TakeScaleSuspect();
    for (Collider2D* c : colliders) {
        if (c->body && MovedSince(c, placedThrough, checkScale)) SyncCollider(c);
    }
    for (Rigidbody2D* rb : bodies) {
        const Ride ride = RideOf(rb->transform(), root, placedThrough);
        if (ride == Ride::OnRoot) {
            rb->syncedPosition += moved;
            continue;
        }
        const bool own = ride == Ride::Beside && Leadable(rb);
        rb->lead += shift;  // its Box2D place against its place in the world, in the moved frame
        if (!own || !forStep || std::fabs(rb->lead.x) > kLeadSlack || std::fabs(rb->lead.y) > kLeadSlack) {
            rb->syncedPosition += moved;  // where its Box2D place now lies, lead aside
            SyncBody(rb);
        }
        if (own && forStep) {
            rb->led = leading = true;
            rb->bodyPositionAtSync = FromB2(rb->b2->GetPosition()) + (leadTarget - rb->lead);
        }
    }
    carried.clear();  // each one standing ahead is looked at below
    checkScale = TakeScaleSuspect();
    for (Collider2D* c : colliders) {
        if (c->body) {
            if (checkScale && !(c->signature.bodyScale == c->body->syncedScale)) SyncCollider(c);  // its body's scale came since
            continue;
        }
        const Ride ride = RideOf(c->transform(), root, placedThrough);
        if (ride == Ride::OnRoot) {
            c->signature.position += moved;  // its Box2D place rides the frame
            continue;
        }
        const bool own = forStep && ride == Ride::Beside && Carriable(c);
        c->lead += shift;
        if (!own || std::fabs(c->lead.x) > kLeadSlack || std::fabs(c->lead.y) > kLeadSlack) {
            c->signature.position += Vector3{c->lead.x, c->lead.y, 0};  // where its Box2D place now lies
            c->lead = {};
            SyncCollider(c);
        }
        if (own && c->staticBody) Carry(c);
    }
    return true;
}

// A trigger beside the root, bodiless and in place, moves across Box2D's frame with it every step.
// On a static body it would be put there before each step, out of Box2D's tree and into it again,
// and every shape its box reaches paired anew; on a kinematic body carried there during the step
// before, its box stretches along the way. Box2D pairs a kinematic body with dynamic ones only, as
// a static one.
bool PhysicsWorld::Carriable(const Collider2D* c) {
    return c->isTrigger() && !c->fixtures.empty() && c->staticBody->IsEnabled();
}

void PhysicsWorld::Carry(Collider2D* c) {
    b2Body* b = c->staticBody;
    if (b->GetType() != b2_kinematicBody) {
        b->SetType(b2_kinematicBody);
        // Its contacts went with the change: found again before this step's contacts are.
        b->SetTransform(b->GetPosition(), b->GetAngle());
    }
    c->led = leading = true;
    carried.push_back(c);
}

void PhysicsWorld::Forget(Collider2D* c) {
    c->lead = {};
    c->led = false;
    if (!carried.empty()) carried.erase(std::remove(carried.begin(), carried.end(), c), carried.end());
}

// Box2D's frame back onto the world's axes, in one shift of everything, which keeps its places
// small however far the root goes.
void PhysicsWorld::RecentreFrame() {
    if (frameOrigin == Vector2{}) return;
    world->ShiftOrigin(ToB2(-frameOrigin));
    ShiftMet(ToB2(-frameOrigin));
    frameOrigin = {};
    for (Rigidbody2D* rb : bodies) rb->bodyPositionAtSync = FromB2(rb->b2->GetPosition());
}

// What went ahead of the frame is put back where it stands in the world.
void PhysicsWorld::SettleLeads() {
    for (Rigidbody2D* rb : bodies) {
        if (rb->lead == Vector2{}) continue;
        rb->b2->SetTransform(rb->b2->GetPosition() - ToB2(rb->lead), rb->b2->GetAngle());
        rb->lead = {};
        rb->bodyPositionAtSync = FromB2(rb->b2->GetPosition());
    }
    for (Collider2D* c : carried) {
        if (c->lead == Vector2{}) continue;
        b2Body* b = c->staticBody;
        b->SetTransform(b->GetPosition() - ToB2(c->lead), b->GetAngle());
        c->lead = {};
    }
    carried.clear();
    leading = false;
}

// Neither static nor switched off in Box2D, and made of triggers only: a solid shape carried into
// what rides the root would be pushed back, where placed it is only put out of it, gently.
bool PhysicsWorld::Leadable(const Rigidbody2D* rb) {
    if (rb->type == Rigidbody2D::BodyType::Static || !rb->b2->IsEnabled()) return false;
    for (const b2Fixture* f = rb->b2->GetFixtureList(); f; f = f->GetNext()) {
        if (!f->IsSensor()) return false;
    }
    return true;
}

PhysicsWorld::Ride PhysicsWorld::RideOf(const Transform& t, const Transform* root, uint64_t serial) {
    for (const Transform* q = &t; q; q = q->parent()) {
        if (q == root) return Ride::OnRoot;
        if (q->changeSerial() > serial) return Ride::Moved;
    }
    return Ride::Beside;
}

// A body's collider holds only its place below the body and the body's scale: the body carries it
// wherever the body goes, so the poses the body reached in the steps since do not count.
bool PhysicsWorld::MovedSince(const Collider2D* c, uint64_t serial, bool checkScale) {
    if (c->body) {
        if (checkScale && !(c->signature.bodyScale == c->body->syncedScale)) return true;
        const Transform* stop = &c->body->transform();
        for (const Transform* t = &c->transform(); t && t != stop; t = t->parent()) {
            if (t->ownChangeSerial() > serial) return true;
        }
        return false;
    }
    for (const Transform* t = &c->transform(); t; t = t->parent()) {
        if (t->changeSerial() > serial) return true;
    }
    return false;
}

void PhysicsWorld::NoteScale(const Collider2D* c) {
    if (c->body && !(c->signature.bodyScale == c->body->syncedScale)) scaleSuspect = true;
}

bool PhysicsWorld::TakeScaleSuspect() {
    const bool check = scaleSuspect;
    scaleSuspect = false;
    RS_ASSERT(check || ScalesAgree());
    return check;
}

bool PhysicsWorld::ScalesAgree() const {
    for (const Collider2D* c : colliders) {
        if (c->body && !(c->signature.bodyScale == c->body->syncedScale)) return false;
    }
    return true;
}

void PhysicsWorld::SyncBody(Rigidbody2D* rb) {
    const Pose pose = WorldPose(rb->transform());
    if (!(pose.scale == rb->syncedScale) && !rb->colliders.empty()) scaleSuspect = true;
    rb->syncedScale = pose.scale;
    if (pose.position == rb->syncedPosition && pose.rotation == rb->syncedRotation && rb->lead == Vector2{}) return;
    rb->lead = {};
    rb->b2->SetTransform(ToFrame({pose.position.x, pose.position.y}), pose.rotation * Mathf::Deg2Rad);
    if (!reshapedBodies.empty()) {
        reshapedBodies.erase(std::remove(reshapedBodies.begin(), reshapedBodies.end(), rb->b2), reshapedBodies.end());
    }
    rb->syncedPosition = pose.position;
    rb->syncedRotation = pose.rotation;
    rb->bodyPositionAtSync = FromB2(rb->b2->GetPosition());
    rb->bodyAngleAtSync = rb->b2->GetAngle();
}

void PhysicsWorld::SyncCollider(Collider2D* c) {
    bool chainSame = true;
    if (c->body) {
        const Transform& bodyTransform = c->body->transform();
        const Pose local = Compose(&c->transform(), &bodyTransform, &c->chain, ChainMode::Compare, &chainSame);
        if (!chainSame) {
            // Moved in the tree: it may belong to another body now.
            Detach(c);
            Attach(c);
            return;
        }
        const Collider2D::Signature s{local.position, local.rotation, local.scale, c->body->syncedScale};
        if (s == c->signature) return;
        if (Reshape(c, Vector3::Scale(s.scale, s.bodyScale))) {
            c->signature = s;
            NoteScale(c);  // a scale that equals nothing, not even itself, is compared again
        } else {
            Rebuild(c);
        }
        return;
    }
    const Pose pose = Compose(&c->transform(), nullptr, &c->chain, ChainMode::Compare, &chainSame);
    if (!chainSame && FindBody(c)) {
        Detach(c);
        Attach(c);
        return;
    }
    if (!chainSame) Compose(&c->transform(), nullptr, &c->chain, ChainMode::Store, nullptr);
    const Collider2D::Signature s{pose.position, pose.rotation, Vector3::One(), pose.scale};
    if (s == c->signature) return;
    if (s.bodyScale != c->signature.bodyScale) {
        Rebuild(c);
    } else {
        c->staticBody->SetTransform(ToFrame({pose.position.x, pose.position.y}), pose.rotation * Mathf::Deg2Rad);
        c->signature = s;
    }
}

// A trigger weighs nothing, so a new place, turn or size below its body is only new geometry: its
// fixtures take the new shapes in place and keep their contacts and proxies, and the body's boxes
// follow once for all of its colliders reshaped. Shapes of another number or kind are made anew.
bool PhysicsWorld::Reshape(Collider2D* c, Vector3 lossy) {
    if (!c->isTrigger() || c->fixtures.empty()) return false;
    b2Body* b = BodyOf(c);
    FixtureSink sink(c, c->transform(), b, WorldPose(c->body->transform()), {lossy.x, lossy.y}, c->fixtures, true);
    c->CreateShapes(sink);
    if (!sink.Reshaped()) return false;
    // Out of the tree, no box follows.
    if (c->fixtures.front()->GetBody() != b) return true;
    if (std::find(reshapedBodies.begin(), reshapedBodies.end(), b) == reshapedBodies.end()) reshapedBodies.push_back(b);
    return true;
}

void PhysicsWorld::FollowReshaped() {
    for (b2Body* b : reshapedBodies) b->SetTransform(b->GetPosition(), b->GetAngle());
    reshapedBodies.clear();
}

// --- The step -------------------------------------------------------------------------------------

void PhysicsWorld::Step(Time::Ticks step) {
    stepSeconds = static_cast<float>(Time::ToSeconds(step));
    if (!(stepSeconds > 0)) return;
    RefilterMoved();
    PlaceMoved(true);
    PrepareBodies(stepSeconds);
    found.clear();
    declined.clear();
    FindKinematicTriggers();
    FindQueriedTriggers();
    stepPoses.resize(colliders.size());
    for (size_t i = 0; i < colliders.size(); ++i) {
        stepPoses[i] = BodyOf(colliders[i])->GetTransform();
        colliders[i]->stepSlot = static_cast<int>(i);
    }
    CoastShapeless(stepSeconds);
    stepping = true;
    world->Step(stepSeconds, kVelocityIterations, kPositionIterations);
    stepping = false;
    WakeCoasting();
    ++steps;
    retouched.clear();  // the step's last search paired them
    CollectContacts();
    FinishBodies();
    UpdatePairs();
}

// Only bodies being moved, led or held on an axis need their velocity changed for the step.
void PhysicsWorld::PrepareBodies(float dt) {
    for (Rigidbody2D* rb : bodies) {
        if (rb->type == Rigidbody2D::BodyType::Static) {
            rb->moveRequested = false;
            continue;
        }
        const bool freezeX = HasFlag(rb->constraintFlags, Rigidbody2D::Constraints::FreezePositionX);
        const bool freezeY = HasFlag(rb->constraintFlags, Rigidbody2D::Constraints::FreezePositionY);
        if (!rb->moveRequested && !rb->led && !freezeX && !freezeY) continue;
        b2Body* b = rb->b2;
        b2Vec2 v = b->GetLinearVelocity();
        const b2Vec2 carry = ToB2(CarryOf(rb));
        const Vector2 ahead = rb->led ? leadTarget - rb->lead : Vector2{};
        if (rb->moveRequested) {
            rb->velocityBeforeMove = FromB2(v);
            const b2Vec2 p = b->GetPosition();
            const b2Vec2 target = ToFrame(rb->moveTarget) + ToB2(rb->led ? leadTarget : Vector2{});
            v = {(target.x - p.x) / dt, (target.y - p.y) / dt};
        } else {
            v += carry;
        }
        rb->frozenPosition = FromB2(b->GetPosition()) + ahead;
        if (freezeX) v.x = carry.x;
        if (freezeY) v.y = carry.y;
        b->SetLinearVelocity(v);
    }
    for (Collider2D* c : carried) {
        if (c->led) c->staticBody->SetLinearVelocity(ToB2((leadTarget - c->lead) / dt));
    }
}

// A body with no shape in Box2D's tree (its colliders queried, or none) meets nothing there, yet Box2D
// solves it as an island of its own at every step. It is moved here by the island's own sums, in
// the same order, and sleeps through the step, which passes over a sleeping body and nothing else
// about it: no contact, pair or other island changes. One that turns, or holds a force the step
// would apply, is left to Box2D.
void PhysicsWorld::CoastShapeless(float h) {
    coasting.clear();
    const b2Vec2 gravity = world->GetGravity();
    for (Rigidbody2D* rb : bodies) {
        const bool forced = rb->forced;
        rb->forced = false;
        b2Body* b = rb->b2;
        if (forced || rb->type == Rigidbody2D::BodyType::Static || b->GetFixtureList() != nullptr || !b->IsEnabled() ||
            !b->IsAwake()) {
            continue;
        }
        b2Vec2 v = b->GetLinearVelocity();
        float w = b->GetAngularVelocity();
        if (b->GetType() == b2_dynamicBody) {
            // A body made without shapes has no mass until one is given: gravity does not reach it.
            const float mass = b->GetMass();
            const float invMass = mass > 0 ? 1.0f / mass : 0.0f;
            const b2Vec2 force(0.0f, 0.0f);
            const float torque = 0.0f;
            v += h * invMass * (b->GetGravityScale() * mass * gravity + force);
            w += h * 0.0f * torque;  // no shape, no inertia
            v *= 1.0f / (1.0f + h * b->GetLinearDamping());
            w *= 1.0f / (1.0f + h * b->GetAngularDamping());
        }
        const b2Vec2 translation = h * v;
        if (b2Dot(translation, translation) > b2_maxTranslationSquared) v *= b2_maxTranslation / translation.Length();
        const float rotation = h * w;
        if (rotation * rotation > b2_maxRotationSquared) w *= b2_maxRotation / b2Abs(rotation);
        const float angle = b->GetAngle();
        const float turned = angle + h * w;
        if (std::memcmp(&turned, &angle, sizeof angle) != 0) continue;  // its rotation would be worked out again
        const b2Vec2 c = b->GetWorldCenter() + h * v;
        // Box2D hands these out read-only; writing them is what its step does, and SetTransform would
        // have the next step search for new pairs.
        b2Transform& xf = const_cast<b2Transform&>(b->GetTransform());
        const_cast<b2Vec2&>(b->GetWorldCenter()) = c;
        xf.p = c - b2Mul(xf.q, b->GetLocalCenter());
        b->SetAwake(false);  // clears its velocities, given back after the step
        coasting.push_back({b, FromB2(v), w});
    }
}

void PhysicsWorld::WakeCoasting() {
    for (const Coasting& k : coasting) {
        k.body->SetAwake(true);
        k.body->SetLinearVelocity(ToB2(k.velocity));
        k.body->SetAngularVelocity(k.spin);
    }
    coasting.clear();
}

void PhysicsWorld::FinishBodies() {
    for (Collider2D* c : carried) {
        if (!c->led) continue;
        b2Body* b = c->staticBody;
        b->SetLinearVelocity(b2Vec2_zero);
        // As far ahead as it went, roundings and all, so that putting it back is exact.
        const Vector3 at = c->signature.position;
        c->lead = FromB2(b->GetPosition()) - FromB2(ToFrame({at.x, at.y}));
        c->led = false;
    }
    for (Rigidbody2D* rb : bodies) {
        b2Body* b = rb->b2;
        if (rb->type == Rigidbody2D::BodyType::Static) continue;
        if (rb->moveRequested) {
            rb->moveRequested = false;
            b->SetLinearVelocity(ToB2(rb->velocityBeforeMove));
        } else if (rb->led) {
            b->SetLinearVelocity(b->GetLinearVelocity() - ToB2(CarryOf(rb)));
        }
        if (rb->led) {
            rb->lead = leadTarget;
            rb->led = false;
        }
        const bool freezeX = HasFlag(rb->constraintFlags, Rigidbody2D::Constraints::FreezePositionX);
        const bool freezeY = HasFlag(rb->constraintFlags, Rigidbody2D::Constraints::FreezePositionY);
        if (freezeX || freezeY) {
            b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
            if (freezeX) p.x = rb->frozenPosition.x, v.x = 0;
            if (freezeY) p.y = rb->frozenPosition.y, v.y = 0;
            if (p != b->GetPosition()) b->SetTransform(p, b->GetAngle());
            b->SetLinearVelocity(v);
        }
        const Vector2 p = FromB2(b->GetPosition());
        const float angle = b->GetAngle();
        if (p == rb->bodyPositionAtSync && angle == rb->bodyAngleAtSync) continue;
        Transform& t = rb->transform();
        const float turned = angle * Mathf::Rad2Deg;
        const Vector2 w = FromFrame(b->GetPosition() - ToB2(rb->lead));
        t.FollowBody({w.x, w.y, rb->syncedPosition.z}, angle != rb->bodyAngleAtSync ? &turned : nullptr);
        const Pose pose = WorldPose(t);
        rb->syncedPosition = pose.position;
        rb->syncedRotation = pose.rotation;
        rb->bodyPositionAtSync = p;
        rb->bodyAngleAtSync = angle;
    }
}

}  // namespace engine
