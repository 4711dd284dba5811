#pragma once
// Shared by the PhysicsWorld sources only: Box2D stays out of every other header.
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <cmath>
#include <vector>

namespace engine::physics_detail {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// The same arithmetic as Transform's, so that poses computed here and there agree to the bit.
inline Vector3 RotateZ(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

struct Pose {
    Vector3 position;
    float rotation = 0;
    Vector3 scale = Vector3::One();
};

// The place of t in the frame of stop (an ancestor; nullptr for the world), composed from the local
// values of t and the objects between. Each transform passed is compared with, or stored into, chain.
enum class ChainMode { Ignore, Compare, Store };
template <ChainMode mode>
Pose ComposeIn(const Transform* t, const Transform* stop, [[maybe_unused]] std::vector<const Transform*>* chain,
               bool* chainSame) {
    Pose p;
    [[maybe_unused]] size_t i = 0;
    bool same = true;
    if constexpr (mode == ChainMode::Store) chain->clear();
    auto visit = [&](const Transform* q) {
        if constexpr (mode == ChainMode::Store) {
            chain->push_back(q);
        } else if constexpr (mode == ChainMode::Compare) {
            same = same && i < chain->size() && (*chain)[i] == q;
        }
        ++i;
    };
    if (t != stop) {
        visit(t);
        const Vector3 own = t->localPosition();
        float x = own.x, y = own.y, z = own.z, turn = t->localRotation();
        Vector3 scale = t->localScale();
        const Transform* q = t->parent();
        for (; q && q != stop; q = q->parent()) {
            visit(q);
            // Scaling by one and not turning leave the place and the scale as they are.
            if (!q->onlyMoves()) {
                const Vector3 r = q->TurnAndScale({x, y, z});
                x = r.x, y = r.y, z = r.z;
                scale = Vector3::Scale(scale, q->localScale());
            }
            const Vector3 at = q->localPosition();
            x += at.x, y += at.y, z += at.z;
            turn += q->localRotation();
        }
        p.position = {x, y, z};
        p.rotation = turn;
        p.scale = scale;
        if (q != stop) same = false;  // stop is no longer an ancestor
    }
    if constexpr (mode == ChainMode::Compare) same = same && i == chain->size();
    if (chainSame) *chainSame = same;
    return p;
}
// Each mode its own loop: the chain's work is done only where the mode asks for it.
inline Pose Compose(const Transform* t, const Transform* stop, std::vector<const Transform*>* chain, ChainMode mode,
                    bool* chainSame) {
    switch (mode) {
        case ChainMode::Compare: return ComposeIn<ChainMode::Compare>(t, stop, chain, chainSame);
        case ChainMode::Store: return ComposeIn<ChainMode::Store>(t, stop, chain, chainSame);
        case ChainMode::Ignore: break;
    }
    return ComposeIn<ChainMode::Ignore>(t, stop, chain, chainSame);
}

inline Pose WorldPose(const Transform& t) { return Compose(&t, nullptr, nullptr, ChainMode::Ignore, nullptr); }

}  // namespace engine::physics_detail

namespace engine {

struct PhysicsWorld::QueriedShape {
    Collider2D* c;
    const b2Shape* s;
    int i;
    b2AABB now;  // at its body's transform
    b2AABB box;  // and where its body is placed
};

// A queried trigger as its step's look-up works it out; its layer lies in range.
struct PhysicsWorld::QueriedSlot {
    static constexpr uint32_t kUnknown = UINT32_MAX;
    const b2Body* body;
    uint32_t layerBit;             // 0 while its body is out of the simulation: it meets nothing
    uint32_t from = kUnknown, to;  // its shapes in queriedShapes, once worked out
};

// A look-up in Box2D's tree: its box, and its finds in queriedWalked.
struct PhysicsWorld::QueriedWalk {
    b2AABB box;
    size_t from, to;
};

struct PhysicsWorld::MetTree {
    uint32_t layers = 0;
    int crowd = 0;
    b2DynamicTree tree;  // each leaf's data: the Box2D proxy's record
};

// One of Box2D's proxies in a tree of the world's own. Its box there holds Box2D's box as it was
// last seen, which its meetings are still tested by.
struct PhysicsWorld::MetProxy {
    Collider2D* c = nullptr;
    b2Fixture* f = nullptr;
    int child = 0;
    size_t tree = 0;                          // metTrees' slot
    const b2FixtureProxy* record = nullptr;   // the fixture's own, known once its body was on
    int32 id = b2BroadPhase::e_nullProxy;     // in Box2D's tree, as last seen
    int32 own = b2_nullNode;                  // in the world's
    b2AABB seen{};                            // Box2D's box, as last seen
};

// What the queried triggers of one body may meet while they stay inside a box a little wider than
// they are: every proxy of their tree whose box there reaches into it. Kept from step to step, so
// that they look in the tree again only once they leave the box.
struct PhysicsWorld::Reach {
    uint32_t owner = 0;  // the serial of the collider that looks it up; 0 while the slot is free
    size_t tree = 0;
    bool known = false;  // box and near hold what the tree held
    b2AABB box{};
    std::vector<const b2FixtureProxy*> near;
    uint64_t used = 0;   // the step it was last looked at
};

}  // namespace engine
