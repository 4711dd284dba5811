// Contacts of the PhysicsWorld: gathering the touching pairs of a step, turning them into enter,
// stay and exit messages, and delivering those to the components of both objects.
#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldInternal.h"
#include "engine/physics/PhysicsWorldListener.h"
#include "engine/physics/PlatformEffector2D.h"
#include "engine/physics/ShapeOverlap.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>

namespace engine {

using namespace physics_detail;

uint32_t PhysicsWorld::SerialOf(const Collider2D* c) { return c->serial; }
int PhysicsWorld::LayerOf(const Collider2D* c) { return c->layer; }

namespace {

const PlatformEffector2D* OneWayEffector(const Collider2D* c) {
    if (!c->usedByEffector() || c->isTrigger()) return nullptr;
    const auto* e = c->gameObject()->GetComponent<PlatformEffector2D>();
    return e && e->enabled() && e->useOneWay ? e : nullptr;
}

}  // namespace

// --- Box2D hooks ----------------------------------------------------------------------------------

// A pair with a trigger that no taker on either side acts on would cost Box2D a contact to update
// at every step, and the engine its messages, for nothing.
bool PhysicsWorld::Listener::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider2D* ca = ColliderOf(a);
    const Collider2D* cb = ColliderOf(b);
    if (!world.LayersCollide(LayerOf(ca), LayerOf(cb))) return false;
    return (!a->IsSensor() && !b->IsSensor()) || Admits(ca, cb);
}

PhysicsWorld::Listener::OneWay* PhysicsWorld::Listener::Find(uint32_t a, uint32_t b) {
    for (OneWay& o : oneWays) {
        if ((o.platform == a && o.other == b) || (o.platform == b && o.other == a)) return &o;
    }
    return nullptr;
}

void PhysicsWorld::Listener::BeginContact(b2Contact* contact) {
    if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) return;
    const Collider2D* a = ColliderOf(contact->GetFixtureA());
    const Collider2D* b = ColliderOf(contact->GetFixtureB());
    const bool aOneWay = OneWayEffector(a) != nullptr;
    if (!aOneWay && !OneWayEffector(b)) return;
    if (OneWay* o = Find(SerialOf(a), SerialOf(b))) {
        ++o->contacts;
        return;
    }
    OneWay o;
    o.platform = aOneWay ? SerialOf(a) : SerialOf(b);
    o.other = aOneWay ? SerialOf(b) : SerialOf(a);
    o.contacts = 1;
    oneWays.push_back(o);
}

void PhysicsWorld::Listener::EndContact(b2Contact* contact) {
    if (oneWays.empty()) return;
    const Collider2D* a = ColliderOf(contact->GetFixtureA());
    const Collider2D* b = ColliderOf(contact->GetFixtureB());
    OneWay* o = Find(SerialOf(a), SerialOf(b));
    if (!o || --o->contacts > 0) return;
    oneWays.erase(oneWays.begin() + (o - oneWays.data()));
}

void PhysicsWorld::Listener::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (oneWays.empty()) return;
    const Collider2D* a = ColliderOf(contact->GetFixtureA());
    const Collider2D* b = ColliderOf(contact->GetFixtureB());
    OneWay* o = Find(SerialOf(a), SerialOf(b));
    if (!o) return;
    if (o->state == OneWay::State::Undecided) {
        const Collider2D* platform = o->platform == SerialOf(a) ? a : b;
        const PlatformEffector2D* e = OneWayEffector(platform);
        if (!e) return;  // no longer one-way: a plain contact
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        const b2Vec2 n = platform == a ? wm.normal : -wm.normal;  // from the platform toward the other
        const Vector3 up = RotateZ({0, 1, 0}, platform->transform().rotation() + e->rotationalOffset);
        const float cosine = std::clamp(n.x * up.x + n.y * up.y, -1.0f, 1.0f);
        const float angle = std::acos(cosine) * Mathf::Rad2Deg;
        o->state = angle <= e->surfaceArc * 0.5f + 1e-3f ? OneWay::State::Solid : OneWay::State::Passing;
    }
    if (o->state == OneWay::State::Passing) contact->SetEnabled(false);
}

// --- Pairs left out ---------------------------------------------------------------------------------

namespace {

// Every proxy a broad-phase query meets.
struct CollectProxies {
    std::vector<int32>* out;
    bool QueryCallback(int32 proxyId) {
        out->push_back(proxyId);
        return true;
    }
};

}  // namespace

// A layer out of range is acted on by any taker that acts on some layer.
bool PhysicsWorld::ActsOn(const Collider2D* c, int layer) {
    const uint32_t layers = c->gameObject()->triggerLayers();
    return layer >= 0 && layer < kLayers ? ((layers >> static_cast<uint32_t>(layer)) & 1u) != 0 : layers != 0;
}

bool PhysicsWorld::Admits(const Collider2D* c, const Collider2D* d) { return ActsOn(c, d->layer) || ActsOn(d, c->layer); }

void PhysicsWorld::Keep(const Pair& p) { (Admits(p.a, p.b) ? found : declined).push_back(p); }

bool PhysicsWorld::Retouched(const Collider2D* c) const {
    return std::find(retouched.begin(), retouched.end(), c->serial) != retouched.end();
}

const b2FixtureProxy* PhysicsWorld::ProxyOf(const b2Fixture* f, int child) const {
    if (!f->GetBody()->IsEnabled()) return nullptr;  // no proxies
    struct Find {
        const b2BroadPhase* broadPhase;
        const b2Fixture* f;
        int child;
        const b2FixtureProxy* found = nullptr;
        bool QueryCallback(int32 id) {
            const auto* p = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(id));
            if (p->fixture != f || p->childIndex != child) return true;
            found = p;
            return false;
        }
    };
    const b2BroadPhase& broadPhase = world->GetContactManager().m_broadPhase;
    Find find{&broadPhase, f, child};
    broadPhase.Query(&find, f->GetAABB(child));
    return find.found;
}

// Makes the contacts of c's triggers that Box2D would have kept had c's object always taken trigger
// messages: those of every proxy overlapping one of c's, as Box2D's own search pairs them (it would
// only find them once a proxy moves). A contact with a trigger plays no part in the solver, so it
// may be made before Box2D's turn. Colliders Box2D is to pair anew at its next search are left to it.
void PhysicsWorld::PairNow(Collider2D* c) {
    if (Retouched(c)) return;
    // Box2D's pair callback is public, behind a getter that only hands the manager out as const.
    auto& manager = const_cast<b2ContactManager&>(world->GetContactManager());
    const b2BroadPhase& broadPhase = manager.m_broadPhase;
    std::vector<int32> near;
    for (b2Fixture* f : c->fixtures) {
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            const b2FixtureProxy* own = ProxyOf(f, i);
            if (own == nullptr) continue;
            near.clear();
            CollectProxies collect{&near};
            broadPhase.Query(&collect, broadPhase.GetFatAABB(own->proxyId));
            for (const int32 id : near) {
                auto* other = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(id));
                if (id == own->proxyId || (!f->IsSensor() && !other->fixture->IsSensor())) continue;
                if (Retouched(ColliderOf(other->fixture))) continue;
                void* self = const_cast<b2FixtureProxy*>(own);
                if (own->proxyId < id) {  // the broad phase's order, which the contact's shapes follow
                    manager.AddPair(self, other);
                } else {
                    manager.AddPair(other, self);
                }
            }
        }
    }
}

namespace {

// Whether Box2D keeps the shapes of a contact in the order given (1), swaps them (-1), or makes no
// contact of those kinds (0).
int ContactOrder(b2Shape::Type x, b2Shape::Type y) {
    auto first = [](b2Shape::Type a, b2Shape::Type b) {
        const bool round = b == b2Shape::e_circle, flat = b == b2Shape::e_polygon;
        if (a == b2Shape::e_circle) return round;
        if (a == b2Shape::e_polygon) return round || flat;
        return (a == b2Shape::e_edge || a == b2Shape::e_chain) && (round || flat);
    };
    return first(x, y) ? 1 : first(y, x) ? -1 : 0;
}

}  // namespace

// Whether Box2D's contact of c and d, had it been kept, touched in the last step: their shapes
// overlapped where their bodies stood then, tested as Box2D tests a contact with a trigger.
bool PhysicsWorld::TouchedAtStep(const Collider2D* c, const Collider2D* d) const {
    const b2Transform& xc = stepPoses[static_cast<size_t>(c->stepSlot)];
    const b2Transform& xd = stepPoses[static_cast<size_t>(d->stepSlot)];
    for (const b2Fixture* f : c->fixtures) {
        for (const b2Fixture* g : d->fixtures) {
            for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                b2AABB boxF;
                f->GetShape()->ComputeAABB(&boxF, xc, i);
                for (int32 k = 0; k < g->GetShape()->GetChildCount(); ++k) {
                    b2AABB boxG;
                    g->GetShape()->ComputeAABB(&boxG, xd, k);
                    const b2Vec2 slop(b2_linearSlop, b2_linearSlop);  // the overlap test's own tolerance lies well inside
                    boxG.lowerBound -= slop;
                    boxG.upperBound += slop;
                    if (!b2TestOverlap(boxF, boxG)) continue;
                    const b2FixtureProxy* pf = ProxyOf(f, i);
                    const b2FixtureProxy* pg = ProxyOf(g, k);
                    if (pf == nullptr || pg == nullptr) continue;
                    const bool fFirst = pf->proxyId < pg->proxyId;
                    const b2Fixture* a = fFirst ? f : g;
                    const b2Fixture* b = fFirst ? g : f;
                    int32 ia = fFirst ? i : k, ib = fFirst ? k : i;
                    const b2Transform* xa = fFirst ? &xc : &xd;
                    const b2Transform* xb = fFirst ? &xd : &xc;
                    const int order = ContactOrder(a->GetType(), b->GetType());
                    if (order == 0) continue;
                    if (order < 0) std::swap(a, b), std::swap(ia, ib), std::swap(xa, xb);
                    if (ShapesOverlap(a->GetShape(), ia, b->GetShape(), ib, *xa, *xb)) return true;
                }
            }
        }
    }
    return false;
}

void PhysicsWorld::TriggerTakerAdded(const GameObject* o, uint32_t before) {
    // Whether a pair was kept until now: o's takers by what they acted on, the other side's as
    // they stand.
    auto actedOn = [&](const Collider2D* c, int layer) {
        if (c->gameObject() != o) return ActsOn(c, layer);
        return layer >= 0 && layer < kLayers ? ((before >> static_cast<uint32_t>(layer)) & 1u) != 0 : before != 0;
    };
    std::vector<Pair> resumed;
    for (Collider2D* c : o->GetComponents<Collider2D>()) {
        // A collider that came since the last step has its contacts made at the next one.
        if (!c->inWorld || c->enteredAt >= steps) continue;
        PairNow(c);
        const b2Body* own = BodyOf(c);
        for (Collider2D* d : colliders) {
            if (d->enteredAt >= steps || BodyOf(d) == own || (!c->isTrigger() && !d->isTrigger())) continue;
            if (!LayersCollide(c->layer, d->layer) || actedOn(c, d->layer) || actedOn(d, c->layer) || !Admits(c, d)) continue;
            const b2Body* other = BodyOf(d);
            // The look-ups' pairs wait among the declined ones.
            if (own->GetType() != b2_dynamicBody && other->GetType() != b2_dynamicBody) continue;
            if (!own->IsEnabled() || !other->IsEnabled() || Listed(c) || Listed(d) || !TouchedAtStep(c, d)) continue;
            Pair& p = resumed.emplace_back(MakePair(c, d, true));
            Identify(p);
        }
    }
    for (const Pair& d : declined) {
        if ((d.a->gameObject() != o && d.b->gameObject() != o) || !Admits(d.a, d.b)) continue;
        Pair& p = resumed.emplace_back(d);
        Identify(p);
    }
    if (resumed.empty()) return;
    if (!touchingIndexed) IndexTouching();
    const auto had = static_cast<std::ptrdiff_t>(touching.size());
    for (const Pair& p : resumed) {
        // A pair of compound colliders was declined once for each pair of their shapes.
        auto same = [&](const Pair& q) { return q.SameKey(p); };
        if (FindTouching(p) == kNoPair && std::none_of(touching.begin() + had, touching.end(), same)) touching.push_back(p);
    }
    std::sort(touching.begin(), touching.end());
    touchingIndexed = false;
}

// --- Gathering ------------------------------------------------------------------------------------

// Box2D makes no contact between two bodies of which neither is dynamic, but triggers on kinematic
// bodies must still meet static and kinematic colliders: those overlaps are tested here. A body's
// shapes that lie close together look the tree up once, in one box around them: each then takes
// the proxies whose fat box meets its own, which are those a look-up of its own would have found.
void PhysicsWorld::FindKinematicTriggers() {
    struct Shape {
        Collider2D* c;
        const b2Fixture* f;
        b2AABB box;
    };
    struct Query {
        PhysicsWorld* w = nullptr;
        const b2BroadPhase* broadPhase = nullptr;
        b2Transform xf;  // the body where it stands in the world
        std::array<Shape, 8> shapes;
        size_t count = 0;
        b2AABB all;
        bool QueryCallback(int32 id) {
            const b2Fixture* g = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(id))->fixture;
            const b2Body* other = g->GetBody();
            if (other->GetType() == b2_dynamicBody) return true;
            const b2AABB& fat = broadPhase->GetFatAABB(id);
            Collider2D* d = ColliderOf(g);
            for (size_t k = 0; k < count; ++k) {
                const Shape& s = shapes[k];
                if (other == s.f->GetBody() || !b2TestOverlap(fat, s.box)) continue;
                if (!s.c->isTrigger() && !d->isTrigger()) continue;
                if (!w->LayersCollide(s.c->layer, d->layer)) continue;
                if (!ShapesOverlap(s.f->GetShape(), 0, g->GetShape(), 0, xf, w->PlacedTransform(other))) continue;
                w->Keep(MakePair(s.c, d, true));
            }
            return true;
        }
        void Look() {
            if (count > 0) broadPhase->Query(this, all);
            count = 0;
        }
        // Joins s to the shapes waiting, or looks those up first when s lies too far from them.
        void Add(const Shape& s) {
            if (count > 0) {
                b2AABB both;
                both.Combine(all, s.box);
                if (count == shapes.size() || Area(both) > 2 * (waiting + Area(s.box))) Look();
            }
            if (count == 0) {
                all = s.box;
                waiting = 0;
            } else {
                all.Combine(s.box);
            }
            waiting += Area(s.box);
            shapes[count++] = s;
        }
        static float Area(const b2AABB& b) { return (b.upperBound.x - b.lowerBound.x) * (b.upperBound.y - b.lowerBound.y); }
        float waiting = 0;  // the waiting shapes' own areas
    } query;
    query.w = this;
    query.broadPhase = &world->GetContactManager().m_broadPhase;
    for (Rigidbody2D* rb : bodies) {
        if (rb->type != Rigidbody2D::BodyType::Kinematic || !rb->b2->IsEnabled()) continue;
        query.xf = PlacedTransform(rb->b2);
        for (Collider2D* c : rb->colliders) {
            if (Listed(c)) continue;  // FindQueriedTriggers
            for (const b2Fixture* f : c->fixtures) {
                // From where the body stands (its lead taken back): a fixture's own box follows
                // the body only at a step.
                Shape s{c, f, {}};
                ShapeBox(f->GetShape(), 0, query.xf, s.box);
                query.Add(s);
            }
        }
        query.Look();
    }
}

bool PhysicsWorld::OnKinematicBody(const Collider2D* c) {
    return c->body && c->body->type == Rigidbody2D::BodyType::Kinematic && c->body->b2->IsEnabled();
}

// Whether Box2D would find c's shape s (child i) touching d's t (child j), c's riding cb and d's db:
// as a contact when one of the bodies is dynamic, where the bodies stand as the step begins; as
// FindKinematicTriggers would when neither is and one of them is a kinematic body's.
bool PhysicsWorld::Meets(const Collider2D* c, const b2Shape* s, int i, const b2Body* cb, const Collider2D* d,
                         const b2Shape* t, int j, const b2Body* db) const {
    if (cb == db || !LayersCollide(c->layer, d->layer)) return false;
    if (cb->GetType() == b2_dynamicBody || db->GetType() == b2_dynamicBody) {
        return ShapesOverlap(s, i, t, j, cb->GetTransform(), db->GetTransform());
    }
    if (!OnKinematicBody(c) && !OnKinematicBody(d)) return false;
    return ShapesOverlap(s, 0, t, 0, PlacedTransform(cb), PlacedTransform(db));
}

// --- What the queried triggers meet ---------------------------------------------------------------

namespace {

constexpr int kCrowd = 8;  // colliders on dynamic bodies that a row's tree of the world's own is given up for

// A fixture's box is the first member of its proxy's record, which the fixture keeps while it lives
// and which holds the proxy's id in Box2D's tree, null while the body is off. The box is there to
// read only while the body is on.
static_assert(std::is_standard_layout_v<b2FixtureProxy> && offsetof(b2FixtureProxy, aabb) == 0);
const b2FixtureProxy* RecordOf(const b2Fixture* f, int child) {
    return reinterpret_cast<const b2FixtureProxy*>(&f->GetAABB(child));
}

// The records of the proxies a look-up in Box2D's tree, or in one whose leaves hold them, finds.
template <typename Tree>
struct CollectRecords {
    const Tree* tree;
    std::vector<const b2FixtureProxy*>* out;
    bool QueryCallback(int32 id) {
        out->push_back(static_cast<const b2FixtureProxy*>(tree->GetUserData(id)));
        return true;
    }
};

// Bit for bit: a box seen again unchanged is Box2D's own, untouched.
bool SameBox(const b2AABB& a, const b2AABB& b) { return std::memcmp(&a, &b, sizeof(b2AABB)) == 0; }

// How many times their own boxes' area a box over shapes of one group may cover before they look
// Box2D's tree up apart: a look-up over a screen's two edges passes over everything between them.
constexpr float kApart = 4;

float Area(const b2AABB& b) { return (b.upperBound.x - b.lowerBound.x) * (b.upperBound.y - b.lowerBound.y); }

// Whether a row of the layer matrix meets the layer; a layer out of range meets every one, as in
// LayersCollide.
bool RowMeets(uint32_t row, int layer) {
    return layer < 0 || layer >= PhysicsWorld::kLayers || ((row >> static_cast<uint32_t>(layer)) & 1u) != 0;
}

}  // namespace

// In Box2D's tree, riding a dynamic body.
bool PhysicsWorld::Crowds(const Collider2D* c) const {
    return c->inWorld && c->body && c->body->type == Rigidbody2D::BodyType::Dynamic && !c->fixtures.empty() && !Listed(c);
}

void PhysicsWorld::Track(Collider2D* c) {
    if (!metKnown || !RowMeets(metLayers, c->layer)) return;
    if (!c->inWorld || c->fixtures.empty() || Listed(c)) return;
    const bool crowds = Crowds(c);
    bool full = false;
    for (size_t k = 0; k < metTrees.size(); ++k) {
        if (!RowMeets(metTrees[k]->layers, c->layer)) continue;
        if (crowds) full = ++metTrees[k]->crowd >= kCrowd || full;
        for (b2Fixture* f : c->fixtures) {
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                MetProxy& m = metProxies.emplace_back();
                m.c = c;
                m.f = f;
                m.child = i;
                m.tree = k;
            }
        }
    }
    if (full) ForgetMet();  // the crowd's layers are looked up in Box2D's tree from the next step on
}

void PhysicsWorld::Untrack(Collider2D* c) {
    if (!metKnown || !RowMeets(metLayers, c->layer)) return;
    for (size_t k = 0; k < metProxies.size();) {
        MetProxy& m = metProxies[k];
        if (m.c != c) {
            ++k;
            continue;
        }
        if (m.own != b2_nullNode) metTrees[m.tree]->tree.DestroyProxy(m.own);
        for (Reach& r : reaches) {
            if (r.owner != 0 && r.tree == m.tree) std::erase(r.near, m.record);
        }
        m = metProxies.back();
        metProxies.pop_back();
    }
}

void PhysicsWorld::ForgetMet() {
    metTrees.clear();
    metProxies.clear();
    reaches.clear();
    freeReaches.clear();
    metKnown = false;
}

// One tree for each row of the layer matrix that a queried layer has, unless a crowd of colliders
// on dynamic bodies lies on its layers: those move at every step, and a tree of the world's own
// would put their boxes in again about as often as Box2D does, for lookups that Box2D's tree,
// passed over by layer, answers as cheaply. A few of them (a character's) cost it little.
void PhysicsWorld::KnowMet() {
    metLayers = 0;
    metTreeOf.fill(kNoTree);
    std::array<int, kLayers + 1> crowd{};
    for (const Collider2D* c : colliders) {
        if (Crowds(c)) ++crowd[c->layer >= 0 && c->layer < kLayers ? static_cast<size_t>(c->layer) : kLayers];
    }
    for (size_t q = 0; q < kLayers; ++q) {
        const uint32_t row = layerMatrix[q];
        if (((queriedLayers >> q) & 1u) == 0 || row == 0) continue;
        int n = crowd[kLayers];
        for (size_t l = 0; l < kLayers; ++l) n += ((row >> l) & 1u) != 0 ? crowd[l] : 0;
        if (n >= kCrowd) {
            metTreeOf[q] = kBox2DTree;
            continue;
        }
        size_t k = 0;
        while (k < metTrees.size() && metTrees[k]->layers != row) ++k;
        if (k == metTrees.size()) {
            metTrees.push_back(std::make_unique<MetTree>());
            metTrees.back()->layers = row;
        }
        metTreeOf[q] = static_cast<int>(k);
        metLayers |= row;
    }
    metKnown = true;
    for (Collider2D* c : colliders) Track(c);
}

// Box2D's box left the tree's: the tree's is made wider all round, and goes ahead along the way
// Box2D's went since it was last seen as far as Box2D's own looks ahead for a step, so that a body
// pushed about or going one way is put in again only every few times Box2D puts it in. A jump looks
// no further ahead than a long step.
bool PhysicsWorld::MoveMet(b2DynamicTree& tree, const MetProxy& m, const b2AABB& box) {
    if (tree.GetFatAABB(m.own).Contains(box)) return false;
    constexpr float kWider = 0.4f;  // world units each way, on top of the tree's own margin
    constexpr float kFarthest = 1;  // world units of Box2D's box's move, before it is looked ahead by
    const b2Vec2 moved = box.GetCenter() - m.seen.GetCenter();
    const b2Vec2 way(std::clamp(moved.x, -kFarthest, kFarthest), std::clamp(moved.y, -kFarthest, kFarthest));
    b2AABB wide = box;
    wide.lowerBound -= b2Vec2(kWider, kWider);
    wide.upperBound += b2Vec2(kWider, kWider);
    return tree.MoveProxy(m.own, wide, way);
}

void PhysicsWorld::Reached(const MetProxy& m) {
    const b2AABB& box = metTrees[m.tree]->tree.GetFatAABB(m.own);
    for (Reach& r : reaches) {
        if (r.owner == 0 || r.tree != m.tree || !r.known || !b2TestOverlap(r.box, box)) continue;
        if (std::find(r.near.begin(), r.near.end(), m.record) == r.near.end()) r.near.push_back(m.record);
    }
}

// The reach that lead's group looked up last, while the group stays inside it; otherwise looked up
// anew, a little wider, in the same slot.
PhysicsWorld::Reach& PhysicsWorld::ReachOf(Collider2D* lead, size_t tree, const b2AABB& all) {
    constexpr float kSlack = 0.25f;  // world units each way: a walking body's boxes stay inside for several steps
    const auto slot = static_cast<size_t>(lead->reach);
    if (lead->reach < 0 || slot >= reaches.size() || reaches[slot].owner != lead->serial) {
        if (freeReaches.empty()) {
            lead->reach = static_cast<int>(reaches.size());
            reaches.emplace_back();
        } else {
            lead->reach = freeReaches.back();
            freeReaches.pop_back();
        }
    }
    Reach& r = reaches[static_cast<size_t>(lead->reach)];
    r.used = steps;
    if (r.owner == lead->serial && r.tree == tree && r.known && r.box.Contains(all)) return r;
    r.owner = lead->serial;
    r.tree = tree;
    r.known = true;
    r.box = all;
    r.box.lowerBound -= b2Vec2(kSlack, kSlack);
    r.box.upperBound += b2Vec2(kSlack, kSlack);
    r.near.clear();
    const b2DynamicTree& t = metTrees[tree]->tree;
    CollectRecords<b2DynamicTree> collect{&t, &r.near};
    t.Query(&collect, r.box);
    return r;
}

// Box2D moves a proxy's box in a step when its body moves, and between steps when a body is put in
// place, switched on or off; the tree's box is made again only once Box2D's leaves it.
void PhysicsWorld::FollowMet() {
    const b2BroadPhase& broadPhase = world->GetContactManager().m_broadPhase;
    for (MetProxy& m : metProxies) {
        if (m.record == nullptr) {
            if (!m.f->GetBody()->IsEnabled()) continue;
            m.record = RecordOf(m.f, m.child);
        }
        const int32 id = m.record->proxyId;
        if (id == m.id && id != b2BroadPhase::e_nullProxy && SameBox(broadPhase.GetFatAABB(id), m.seen)) continue;
        b2DynamicTree& tree = metTrees[m.tree]->tree;
        if (id == b2BroadPhase::e_nullProxy) {
            if (m.own != b2_nullNode) tree.DestroyProxy(m.own);
            m.own = b2_nullNode;
            m.id = id;
            continue;
        }
        const b2AABB& box = broadPhase.GetFatAABB(id);
        m.id = id;
        if (m.own == b2_nullNode) {
            m.own = tree.CreateProxy(box, const_cast<b2FixtureProxy*>(m.record));
            Reached(m);
        } else if (MoveMet(tree, m, box)) {
            Reached(m);
        }
        m.seen = box;
    }
}

// Box2D's frame shifts every box in one go: the trees' boxes and those seen go with them, by the
// same sums.
void PhysicsWorld::ShiftMet(b2Vec2 by) {
    for (const std::unique_ptr<MetTree>& t : metTrees) t->tree.ShiftOrigin(by);
    for (MetProxy& m : metProxies) {
        m.seen.lowerBound -= by;
        m.seen.upperBound -= by;
    }
    for (Reach& r : reaches) r.known = false;  // a rounding could bring a box just outside one into it
}

// The triggers kept out of Box2D's tree look for what they touch in it, and among themselves.
// Those riding one body and meeting the same layers look them up once, in one box around all of
// them, which each of their shapes then narrows down.
void PhysicsWorld::FindQueriedTriggers() {
    if (queried.empty()) return;
    if (!metKnown) KnowMet();
    FollowMet();
    const b2BroadPhase& broadPhase = world->GetContactManager().m_broadPhase;
    // Where the step tests a shape (its body's transform), and that box widened by where its body
    // is placed, which a pair of neither dynamic body is tested at.
    auto boxesOf = [&](const b2Shape* s, int i, const b2Body* cb, b2AABB& now, b2AABB& both) {
        ShapeBox(s, i, cb->GetTransform(), now);
        both = now;
        if (cb->GetType() == b2_dynamicBody) return;
        const b2Transform at = PlacedTransform(cb);
        if (at.p == cb->GetTransform().p) return;  // no lead: the same box
        b2AABB placed;
        ShapeBox(s, i, at, placed);
        both.Combine(placed);
    };
    auto treeOf = [&](const Collider2D* c) { return metTreeOf[static_cast<size_t>(c->layer)]; };
    queriedSlots.resize(queried.size());
    for (size_t x = 0; x < queried.size(); ++x) {
        Collider2D* c = queried[x];
        QueriedSlot& slot = queriedSlots[x];
        slot.body = BodyOf(c);
        slot.layerBit = c->body && !slot.body->IsEnabled() ? 0 : 1u << static_cast<uint32_t>(c->layer);
        slot.from = QueriedSlot::kUnknown;
        c->querySlot = static_cast<int>(x);
    }
    queriedGrouped.assign(queried.size(), 0);
    queriedShapes.clear();
    queriedWalks.clear();
    queriedWalked.clear();
    // Each trigger's shapes, boxes and all, once for the look-ups and the meetings among them.
    auto shapesOf = [&](size_t y) {
        QueriedSlot& slot = queriedSlots[y];
        slot.from = static_cast<uint32_t>(queriedShapes.size());
        for (const b2Fixture* f : queried[y]->fixtures) {
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                QueriedShape& q = queriedShapes.emplace_back();
                q.c = queried[y];
                q.s = f->GetShape();
                q.i = i;
                boxesOf(q.s, i, slot.body, q.now, q.box);
            }
        }
        slot.to = static_cast<uint32_t>(queriedShapes.size());
    };
    // The group's other triggers are among its body's colliders; a bodiless collider rides a body
    // of its own.
    auto slotOf = [&](const Collider2D* c) {
        const auto y = static_cast<size_t>(c->querySlot);
        return c->querySlot >= 0 && y < queried.size() && queried[y] == c ? c->querySlot : -1;
    };
    std::array<Collider2D*, 1> alone{};
    for (size_t x = 0; x < queried.size(); ++x) {
        if (queriedGrouped[x]) continue;
        const b2Body* cb = queriedSlots[x].body;
        const int k = treeOf(queried[x]);
        const size_t first = queriedShapes.size();
        // The layers some trigger of the group meets: a proxy on none of them is passed over before
        // its boxes are worked out (a layer out of range meets every one, as LayersCollide has it).
        uint32_t groupMeets = 0;
        alone[0] = queried[x];
        const std::span<Collider2D* const> riders =
            queried[x]->body ? std::span<Collider2D* const>(queried[x]->body->colliders) : std::span<Collider2D* const>(alone);
        for (Collider2D* c : riders) {
            const int y = slotOf(c);
            if (y < 0 || queriedGrouped[static_cast<size_t>(y)] || treeOf(c) != k) continue;
            queriedGrouped[static_cast<size_t>(y)] = 1;
            if (c->body && !cb->IsEnabled()) continue;  // its body is out of the simulation
            groupMeets |= c->layer >= 0 && c->layer < kLayers ? layerMatrix[static_cast<size_t>(c->layer)] : ~0u;
            shapesOf(static_cast<size_t>(y));
        }
        if (queriedShapes.size() == first || k == kNoTree) continue;  // a layer meeting none has no tree
        const bool cbDynamic = cb->GetType() == b2_dynamicBody;
        // The shapes from..to meet what one look-up finds. In Box2D's tree, shapes far apart look it
        // up each in a box of their own; a tree of the world's own is looked up once, kept between
        // steps.
        for (size_t from = first, to = first; from < queriedShapes.size(); from = to) {
            b2AABB all = queriedShapes[from].box;
            float parts = Area(all);
            for (to = from + 1; to < queriedShapes.size(); ++to) {
                b2AABB both;
                both.Combine(all, queriedShapes[to].box);
                const float part = Area(queriedShapes[to].box);
                if (k == kBox2DTree && Area(both) > kApart * (parts + part)) break;
                all = both;
                parts += part;
            }
            const std::vector<const b2FixtureProxy*>* near = &queriedNear;
            if (k >= 0) {
                near = &ReachOf(queried[x], static_cast<size_t>(k), all).near;
            } else {
                // Each node of Box2D's tree holds a box around its children's: inside a box looked
                // up before in this step, a look-up finds those of the earlier finds that meet it, in
                // the same order.
                queriedNear.clear();
                const QueriedWalk* outer = nullptr;
                for (const QueriedWalk& w : queriedWalks) {
                    if (w.box.Contains(all)) {
                        outer = &w;
                        break;
                    }
                }
                if (outer != nullptr) {
                    for (size_t n = outer->from; n < outer->to; ++n) {
                        if (b2TestOverlap(broadPhase.GetFatAABB(queriedWalked[n]->proxyId), all)) queriedNear.push_back(queriedWalked[n]);
                    }
                } else {
                    CollectRecords<b2BroadPhase> collect{&broadPhase, &queriedNear};
                    broadPhase.Query(&collect, all);
                    queriedWalks.push_back({all, queriedWalked.size(), queriedWalked.size() + queriedNear.size()});
                    queriedWalked.insert(queriedWalked.end(), queriedNear.begin(), queriedNear.end());
                }
            }
            for (const b2FixtureProxy* proxy : *near) {
                if (proxy->proxyId == b2BroadPhase::e_nullProxy) continue;  // its body is off
                const b2Fixture* g = proxy->fixture;
                const b2Body* db = g->GetBody();
                if (db == cb) continue;
                const b2AABB& fat = broadPhase.GetFatAABB(proxy->proxyId);
                Collider2D* d = ColliderOf(g);
                if (!RowMeets(groupMeets, d->layer)) continue;
                // With a dynamic body the shapes are tested where their bodies stand: g's own box
                // there, a little wider than the rounding of the exact test, passes by most of what
                // its fat box lets through.
                const bool atBodies = cbDynamic || db->GetType() == b2_dynamicBody;
                bool tightKnown = false;
                b2AABB tight;
                for (size_t n = from; n < to; ++n) {
                    const QueriedShape& q = queriedShapes[n];
                    if (!b2TestOverlap(q.box, fat)) continue;
                    if (atBodies) {
                        if (!tightKnown) {
                            ShapeBox(g->GetShape(), proxy->childIndex, db->GetTransform(), tight);
                            const b2Vec2 slack(kTightSlack, kTightSlack);
                            tight.lowerBound -= slack;
                            tight.upperBound += slack;
                            tightKnown = true;
                        }
                        if (!b2TestOverlap(q.now, tight)) continue;
                    }
                    if (Meets(q.c, q.s, q.i, cb, d, g->GetShape(), proxy->childIndex, db)) Keep(MakePair(q.c, d, true));
                }
            }
        }
    }
    for (size_t slot = 0; slot < reaches.size(); ++slot) {
        Reach& r = reaches[slot];
        if (r.owner == 0 || r.used == steps) continue;
        r.owner = 0;
        r.known = false;
        r.near.clear();
        freeReaches.push_back(static_cast<int>(slot));
    }
    // A queried trigger's layer lies in range, so its row's bits answer LayersCollide. Whether two
    // touch does not hang on the order their shapes are tried in.
    for (size_t x = 0; x < queried.size(); ++x) {
        const QueriedSlot& sx = queriedSlots[x];
        const uint32_t meets = layerMatrix[static_cast<size_t>(queried[x]->layer)] & queriedLayers;
        if (meets == 0 || sx.layerBit == 0) continue;
        for (size_t y = x + 1; y < queried.size(); ++y) {
            if ((meets & queriedSlots[y].layerBit) == 0) continue;  // Meets would refuse every shape, or a body is off
            if (queriedSlots[y].body == sx.body) continue;
            if (sx.from == QueriedSlot::kUnknown) shapesOf(x);
            if (queriedSlots[y].from == QueriedSlot::kUnknown) shapesOf(y);
            const QueriedSlot& sy = queriedSlots[y];
            Collider2D* c = queried[x];
            Collider2D* d = queried[y];
            bool touching = false;
            for (uint32_t a = sx.from; a < sx.to && !touching; ++a) {
                const QueriedShape& p = queriedShapes[a];
                for (uint32_t b = sy.from; b < sy.to && !touching; ++b) {
                    const QueriedShape& q = queriedShapes[b];
                    touching = b2TestOverlap(p.box, q.box) && Meets(c, p.s, p.i, sx.body, d, q.s, q.i, sy.body);
                }
            }
            if (touching) Keep(MakePair(c, d, true));
        }
    }
}

PhysicsWorld::Pair PhysicsWorld::MakePair(Collider2D* x, Collider2D* y, bool trigger) {
    Pair p;
    const bool flip = x->serial > y->serial;
    p.a = flip ? y : x;
    p.b = flip ? x : y;
    p.key = (static_cast<uint64_t>(p.a->serial) << 32) | p.b->serial;
    p.trigger = trigger;
    return p;
}

PhysicsWorld::Event PhysicsWorld::ExitOf(Pair p) {
    p.pointCount = 0;  // an exit has no contacts; the pair's last ones are gone with their step
    return {p, Phase::Exit};
}

void PhysicsWorld::Identify(Pair& p) {
    p.idA = p.a->Id();
    p.idB = p.b->Id();
    p.generationA = p.a->generation;
    p.generationB = p.b->generation;
}

// The points go straight into the list that the messages read them from.
void PhysicsWorld::AddPoints(Pair& pair, b2Contact* contact, bool flip) {
    const b2Manifold* m = contact->GetManifold();
    if (m->pointCount == 0) return;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);  // a body standing ahead of its place has no solid shape
    const Vector2 n = flip ? -FromB2(wm.normal) : FromB2(wm.normal);
    pair.firstPoint = static_cast<uint32_t>(eventPoints.size());
    for (int i = 0; i < m->pointCount; ++i) eventPoints.push_back({FromFrame(wm.points[i]), n, wm.separations[i]});
    pair.pointCount = static_cast<uint32_t>(m->pointCount);
}

void PhysicsWorld::CollectContacts() {
    for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        const bool trigger = fa->IsSensor() || fb->IsSensor();
        if (!trigger && !contact->IsEnabled()) continue;  // a one-way platform let it through
        Collider2D* ca = ColliderOf(fa);
        Pair p = MakePair(ca, ColliderOf(fb), trigger);
        if (!trigger) AddPoints(p, contact, p.a != ca);
        found.push_back(p);
    }
}

// --- Enter, stay, exit ----------------------------------------------------------------------------

// A compound collider touches through several fixtures: its points, in the order Box2D listed the
// fixtures (the chain from first through nextFound), are copied together after the others.
void PhysicsWorld::MergeFixturePoints(Pair& m, uint32_t first) {
    const auto start = static_cast<uint32_t>(eventPoints.size());
    uint32_t count = 0;
    for (uint32_t k = first; k != kNoPair; k = nextFound[k]) {
        const Pair& f = found[k];
        for (uint32_t q = 0; q < f.pointCount && count < Collision2D::kMaxContacts; ++q, ++count) {
            const ContactPoint2D p = eventPoints[f.firstPoint + q];
            eventPoints.push_back(p);
        }
    }
    m.firstPoint = start;
    m.pointCount = count;
}

namespace {

uint32_t SlotHash(uint64_t key, bool trigger, uint32_t mask) {
    return static_cast<uint32_t>(((key ^ static_cast<uint64_t>(trigger)) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

// The slot of pairs holding p's key, through the index slots (mask: its size less one), or empty.
template <typename P>
uint32_t Probe(const uint32_t* slots, const P* pairs, uint32_t mask, const P& p, uint32_t empty) {
    for (uint32_t h = SlotHash(p.key, p.trigger, mask);; h = (h + 1) & mask) {
        const uint32_t s = slots[h];
        if (s == empty || pairs[s].SameKey(p)) return s;
    }
}

}  // namespace

void PhysicsWorld::IndexTouching() {
    size_t size = 16;
    while (size < touching.size() * 2) size *= 2;
    touchingIndex.assign(size, kNoPair);
    const auto mask = static_cast<uint32_t>(size - 1);
    for (uint32_t s = 0; s < touching.size(); ++s) {
        uint32_t h = SlotHash(touching[s].key, touching[s].trigger, mask);
        while (touchingIndex[h] != kNoPair) h = (h + 1) & mask;
        touchingIndex[h] = s;
    }
    touchingIndexed = true;
}

uint32_t PhysicsWorld::FindTouching(const Pair& p) const {
    return Probe(touchingIndex.data(), touching.data(), static_cast<uint32_t>(touchingIndex.size() - 1), p, kNoPair);
}

// The last step's pairs are found again through their index; only the new ones are sorted into
// place. Messages go out as the pairs sort: exits first, so that a pair turning from trigger to
// solid (or back) leaves before it enters, then every pair touching now.
void PhysicsWorld::UpdatePairs() {
    if (events.empty()) departuresAtQueue = departures;
    if (!touchingIndexed) IndexTouching();
    const auto before = static_cast<uint32_t>(touching.size());
    const auto count = static_cast<uint32_t>(found.size());
    firstFound.assign(before, kNoPair);
    lastFound.resize(before);
    nextFound.assign(count, kNoPair);
    fresh.clear();
    // Only fresh grows in this loop: the others' storage is read through pointers held once.
    const Pair* got = found.data();
    const Pair* had = touching.data();
    const uint32_t* slots = touchingIndex.data();
    const auto mask = static_cast<uint32_t>(touchingIndex.size() - 1);
    uint32_t* first = firstFound.data();
    uint32_t* last = lastFound.data();
    uint32_t* next = nextFound.data();
    uint32_t again = 0;  // slots found again
    for (uint32_t i = 0; i < count; ++i) {
        const Pair& p = got[i];
        const uint32_t s = Probe(slots, had, mask, p, kNoPair);
        if (s == kNoPair) {
            fresh.push_back({p.key, (p.trigger ? 1u << 31 : 0u) | i});
            continue;
        }
        if (first[s] == kNoPair) {
            first[s] = i;
            ++again;
        } else {
            next[last[s]] = i;
        }
        last[s] = i;
    }
    if (fresh.empty() && again == before) {
        // The last step's pairs and no others: each keeps its slot, so the index holds.
        for (uint32_t s = 0; s < before; ++s) {
            const Pair& p = got[first[s]];
            Pair& t = touching[s];
            t.a = p.a, t.b = p.b;
            t.firstPoint = p.firstPoint, t.pointCount = p.pointCount;
            t.lasting = true;
            if (next[first[s]] != kNoPair) MergeFixturePoints(t, first[s]);
            events.push_back({t, Phase::Stay});
        }
        return;
    }
    // Small keys sort faster than pairs.
    std::sort(fresh.begin(), fresh.end());
    merged.clear();
    size_t f = 0;
    auto index = [&](size_t k) { return fresh[k].rest & 0x7fffffffu; };
    auto trigger = [&](size_t k) { return (fresh[k].rest >> 31) != 0; };
    // The next new pair, its fixtures' points merged.
    auto takeFresh = [&] {
        size_t end = f + 1;
        for (; end < fresh.size() && fresh[end].key == fresh[f].key && trigger(end) == trigger(f); ++end) {
            nextFound[index(end - 1)] = index(end);
        }
        Pair& m = merged.emplace_back(found[index(f)]);
        if (end - f > 1) MergeFixturePoints(m, index(f));
        m.lasting = false;
        Identify(m);
        f = end;
    };
    for (size_t s = 0; s < before; ++s) {
        const Pair& last = touching[s];
        if (firstFound[s] == kNoPair) {
            events.push_back(ExitOf(last));
            continue;
        }
        while (f < fresh.size() && (fresh[f].key < last.key || (fresh[f].key == last.key && trigger(f) < last.trigger))) {
            takeFresh();
        }
        Pair& m = merged.emplace_back(found[firstFound[s]]);
        if (nextFound[firstFound[s]] != kNoPair) MergeFixturePoints(m, firstFound[s]);
        m.lasting = true;
        m.idA = last.idA, m.idB = last.idB;
        m.generationA = last.generationA, m.generationB = last.generationB;
    }
    while (f < fresh.size()) takeFresh();
    for (const Pair& m : merged) events.push_back({m, m.lasting ? Phase::Stay : Phase::Enter});
    touching.swap(merged);
    IndexTouching();
}

void PhysicsWorld::EndPairsOf(Collider2D* c) {
    std::vector<Event> ended;
    auto it = std::remove_if(touching.begin(), touching.end(), [&](const Pair& p) {
        if (p.a != c && p.b != c) return false;
        ended.push_back(ExitOf(p));
        Identify(ended.back().pair);  // c has just left the world: its generation moved on
        return true;
    });
    touching.erase(it, touching.end());
    touchingIndexed = false;
    std::erase_if(declined, [c](const Pair& p) { return p.a == c || p.b == c; });
    // Delivered now: the collider may be gone by the next step.
    for (const Event& e : ended) Deliver(e, nullptr, false);
}

// --- Delivery -------------------------------------------------------------------------------------

bool PhysicsWorld::StillThere(const Collider2D* c, ObjectId id, uint32_t generation) {
    return Object::Resolve(id) == c && c->generation == generation;
}

namespace {

// Physics messages reach disabled components too, so that one can enable itself in response.
template <typename Keep, typename F>
void ForEachKept(GameObject* o, const char* where, Keep&& keep, F&& f) {
    for (size_t i = 0; i < o->Components().size(); ++i) {
        if (o->IsDestroyed()) return;
        Component* comp = o->Components()[i].get();
        if (comp->IsDestroyed() || !keep(comp)) continue;
        Application::Guard(where, [&] { f(comp); });
    }
}

// stay: the stay being sent, which only components that have it are given, or nullptr.
template <typename F>
void ForEachComponent(GameObject* o, const char* where, const StayCallback* stay, F&& f) {
    ForEachKept(o, where, [stay](const Component* c) { return stay == nullptr || c->Takes(*stay); }, f);
}

// A trigger message goes only to components whose type has it; the others' would do nothing.
template <typename Message, typename F>
void ForEachTaker(GameObject* o, const char* where, Message message, F&& f) {
    if (o->takers(message) == 0) return;
    ForEachKept(o, where, [message](const Component* c) { return c->Takes(message); }, f);
}

bool HasTaker(const GameObject* o, StayCallback stay) {
    if (o->takers(stay) == 0) return false;
    for (const auto& comp : o->Components()) {
        if (!comp->IsDestroyed() && comp->Takes(stay)) return true;
    }
    return false;
}

// Whether a stay of c's reaches anyone: a component of its object or of its body's.
bool StayTaken(const Collider2D* c, StayCallback stay) {
    const GameObject* own = c->gameObject();
    const Rigidbody2D* rb = c->attachedRigidbody();
    return HasTaker(own, stay) || (rb && rb->gameObject() != own && HasTaker(rb->gameObject(), stay));
}

}  // namespace

void PhysicsWorld::DeliverCallbacks() {
    delivering.swap(events);
    deliveringPoints.swap(eventPoints);
    const uint64_t since = departuresAtQueue;
    for (size_t i = 0; i < delivering.size(); ++i) {
        const Event& event = delivering[i];
        const bool known = departures == since;
        // Most are stays that no component on either side takes: Deliver would pass them over.
        if (known && event.phase == Phase::Stay) {
            const Pair& e = event.pair;
            const bool heard = e.trigger ? e.a->gameObject()->takers(kTriggerStayCallback) != 0 ||
                                               e.b->gameObject()->takers(kTriggerStayCallback) != 0
                                         : StayTaken(e.a, kCollisionStayCallback) || StayTaken(e.b, kCollisionStayCallback);
            if (!heard) continue;
        }
        Deliver(event, deliveringPoints.data(), known);
    }
    delivering.clear();
    deliveringPoints.clear();
}

void PhysicsWorld::Deliver(const Event& event, const ContactPoint2D* points, bool known) {
    const Pair& e = event.pair;
    Collider2D* a = e.a;
    Collider2D* b = e.b;
    // The registry tells whether the colliders still live (an event may outlast a frame); once they
    // are known to, their generation tells whether a callback has since taken one out of the world.
    if (!known && (!StillThere(a, e.idA, e.generationA) || !StillThere(b, e.idB, e.generationB))) return;
    auto there = [&] { return a->generation == e.generationA && b->generation == e.generationB; };
    const Phase phase = event.phase;
    if (e.trigger) {
        void (Component::*call)(Collider2D*) = phase == Phase::Enter  ? &Component::OnTriggerEnter2D
                                               : phase == Phase::Stay ? &Component::OnTriggerStay2D
                                                                      : &Component::OnTriggerExit2D;
        const char* where = phase == Phase::Enter ? "OnTriggerEnter2D" : phase == Phase::Stay ? "OnTriggerStay2D" : "OnTriggerExit2D";
        auto sendBoth = [&](auto message) {
            ForEachTaker(a->gameObject(), where, message, [&](Component* comp) { (comp->*call)(b); });
            if (!there()) return;
            ForEachTaker(b->gameObject(), where, message, [&](Component* comp) { (comp->*call)(a); });
        };
        if (phase == Phase::Stay) {
            sendBoth(kTriggerStayCallback);
        } else {
            sendBoth(phase == Phase::Enter ? kTriggerEnterCallback : kTriggerExitCallback);
        }
        return;
    }
    void (Component::*call)(const Collision2D&) = phase == Phase::Enter  ? &Component::OnCollisionEnter2D
                                                  : phase == Phase::Stay ? &Component::OnCollisionStay2D
                                                                         : &Component::OnCollisionExit2D;
    const char* where = phase == Phase::Enter ? "OnCollisionEnter2D" : phase == Phase::Stay ? "OnCollisionStay2D" : "OnCollisionExit2D";
    const StayCallback stay = kCollisionStayCallback;
    const StayCallback* only = phase == Phase::Stay ? &stay : nullptr;
    // Most solid stays are a body resting on blocks that nobody listens to.
    if (only && !StayTaken(a, stay) && !StayTaken(b, stay)) return;
    // One Collision2D serves both receivers: clearing its point array is the dearest part of a stay,
    // and the second receiver overwrites exactly the points the first one saw.
    Collision2D col;
    // sign: +1 when the receiver is b (normals stored from a toward b point at it), -1 for a.
    auto send = [&](Collider2D* self, Collider2D* other, float sign) {
        if (only && !StayTaken(self, stay)) return;
        col.collider = other;
        col.otherCollider = self;
        col.rigidbody = other->attachedRigidbody();
        col.otherRigidbody = self->attachedRigidbody();
        col.contactCount = static_cast<int>(e.pointCount);
        for (int k = 0; k < col.contactCount; ++k) {
            ContactPoint2D p = points[e.firstPoint + static_cast<uint32_t>(k)];
            p.normal = p.normal * sign;
            col.points[static_cast<size_t>(k)] = p;
        }
        GameObject* own = self->gameObject();
        Rigidbody2D* rb = self->attachedRigidbody();
        GameObject* bodyObject = rb && rb->gameObject() != own ? rb->gameObject() : nullptr;
        ForEachComponent(own, where, only, [&](Component* comp) { (comp->*call)(col); });
        if (bodyObject) ForEachComponent(bodyObject, where, only, [&](Component* comp) { (comp->*call)(col); });
    };
    send(a, b, -1);
    if (there()) send(b, a, 1);
}

}  // namespace engine
