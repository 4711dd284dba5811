#pragma once
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RaycastHit2D.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class b2Body;
class b2Contact;
class b2DynamicTree;
class b2Fixture;
struct b2AABB;
struct b2FixtureProxy;
class b2Shape;
class b2World;
struct b2Transform;
struct b2Vec2;

namespace engine {

class Collider2D;
class Component;
class GameObject;
class Rigidbody2D;
class Transform;

// The 2D physics world of the application, over Box2D. Transforms are in world units, the same
// units as the simulation (the UI canvas has its own points). Contacts are gathered during the step
// and delivered afterwards by DeliverCallbacks, so a callback may destroy objects or change bodies.
class PhysicsWorld {
public:
    static constexpr int kLayers = 32;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Moves bodies to their transforms, simulates one step and writes dynamic poses back.
    void Step(Time::Ticks step);
    // Collision and trigger callbacks of the last step.
    void DeliverCallbacks();

    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    bool LayersCollide(int layer1, int layer2) const;
    // The triggers on a queried layer stay out of Box2D's tree, so that moving them costs no
    // re-insertion and no pair search; each step looks up what they touch instead, as Box2D would
    // have paired them. For triggers that move every step and meet few layers.
    void SetQueriedLayer(int layer, bool queried);

    // Places every body and collider where its transform is now, and refilters colliders whose
    // object changed its layer.
    void SyncTransforms();
    // The object most colliders ride on (a stage scrolling under a character held in place), or
    // nullptr. While it moves by a translation, Box2D's frame follows it, so that what rides it
    // stays put there; the bodies beside it that are made of triggers are carried across the frame
    // by velocity, the rest put in place. The frame comes back onto the world's axes every few units.
    void SetScrollRoot(GameObject* root);
    // Hits in order of distance, each collider once.
    void RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask, std::vector<RaycastHit2D>& out);
    // Colliders in creation order.
    void OverlapPoint(Vector2 point, int layerMask, std::vector<Collider2D*>& out);
    void OverlapCircle(Vector2 center, float radius, int layerMask, std::vector<Collider2D*>& out);
    void OverlapBox(Vector2 center, Vector2 size, float angleDegrees, int layerMask, std::vector<Collider2D*>& out);

    // Hooks of the components. A body or collider switched off (keep) holds on to its Box2D body
    // and fixtures, switched off in Box2D, so that it comes back without making them again when
    // nothing about its shape or place below its body changed; one destroyed lets them go.
    void Add(Collider2D* collider);
    void Remove(Collider2D* collider, bool keep = false);
    void Rebuild(Collider2D* collider);
    void Add(Rigidbody2D* body);
    void Remove(Rigidbody2D* body, bool keep = false);
    void BodyTypeChanged(Rigidbody2D* body);

    Bounds ColliderBounds(const Collider2D* collider) const;
    Vector2 ClosestPoint(const Collider2D* collider, Vector2 position) const;
    bool ColliderContains(const Collider2D* collider, Vector2 point) const;
    // Whether a circle meets the collider where the transforms put it now, by the test the step
    // gives a trigger pair; nothing is placed, so the coming step runs as it would have.
    bool CircleMeets(const Collider2D* collider, Vector2 center, float radius) const;

    // A component with trigger messages joined the object, or one of its takers came to act on
    // more layers; `before`: the layers its takers acted on until then. Box2D keeps no pair with a
    // trigger that no taker on either side acts on: the pairs newly taken meet at once, and those
    // that touched in the last step still touch, so that the messages come as if they had been
    // kept all along.
    void TriggerTakerAdded(const GameObject* o, uint32_t before);
    // Whether takers declare the layers they act on (Component::TriggerLayers); off, every taker
    // acts on every layer. Read as takers come, so set before the scene is made.
    static bool layersDeclared;

    size_t colliderCount() const { return colliders.size(); }
    // Where Box2D's frame lies: a body's Box2D place plus this is its place in the world.
    Vector2 FrameOrigin() const { return frameOrigin; }

private:
    class Listener;
    friend class Listener;

    // A collider pair touching in a step; a and b in serial order. The ids and generations are read
    // when the pair begins and carried while it lasts. Its contact points, if solid, lie in the event
    // points, so that pairs stay small to sort and compare.
    struct Pair {
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        uint64_t key = 0;  // the two serials
        ObjectId idA, idB;
        uint32_t generationA = 0, generationB = 0;
        uint32_t firstPoint = 0;  // normals from a toward b
        uint32_t pointCount = 0;
        bool trigger = false;
        bool lasting = false;  // touched in the step before too

        bool SameKey(const Pair& o) const { return key == o.key && trigger == o.trigger; }
        bool operator<(const Pair& o) const { return key != o.key ? key < o.key : trigger < o.trigger; }
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Pair pair;
        Phase phase = Phase::Enter;
    };

    template <typename T>
    static void SwapRemove(std::vector<T*>& list, T* item);
    static bool StillThere(const Collider2D* c, ObjectId id, uint32_t generation);
    static bool BySerial(const Collider2D* x, const Collider2D* y);
    static uint32_t SerialOf(const Collider2D* c);
    static int LayerOf(const Collider2D* c);
    b2Body* BodyOf(const Collider2D* c) const;
    Rigidbody2D* FindBody(const Collider2D* c) const;
    void Attach(Collider2D* c);  // to its body, creating fixtures
    void Detach(Collider2D* c);  // fixtures and own static body go
    // A collider out of the world whose fixtures are kept (on its own static body or on the body
    // it left with) holds them in `fixtures`; a body kept while out has `b2` set and no slot.
    static bool Held(const Collider2D* c);
    static bool Held(const Rigidbody2D* rb);
    void Hold(Collider2D* c);
    bool Resume(Collider2D* c);
    void Release(Collider2D* c);
    void Hold(Rigidbody2D* rb);
    void Resume(Rigidbody2D* rb);
    void Release(Rigidbody2D* rb);
    void ReleaseUnclaimed();
    void CreateFixtures(Collider2D* c);
    void DestroyFixtures(Collider2D* c);
    // forStep: the step follows at once, and may carry the bodies beside the scroll root ahead.
    void PlaceMoved(bool forStep = false);
    bool ShiftWithRoot(bool forStep);
    void RecentreFrame();
    void SettleLeads();
    // Of a body beside the root with nothing on its way to the world's root changed: whether the
    // step may carry it ahead.
    static bool Leadable(const Rigidbody2D* rb);
    // Whether bodiless c, beside the root with nothing along its way to the world's root moved,
    // rides a body of its own that the coming step may carry, and the step to do so.
    static bool Carriable(const Collider2D* c);
    void Carry(Collider2D* c);
    void Forget(Collider2D* c);  // c's own body is put in place afresh, or goes
    b2Vec2 ToFrame(Vector2 world) const;
    Vector2 FromFrame(b2Vec2 frame) const;
    // The velocity the step adds to a body's own, to carry it ahead.
    Vector2 CarryOf(const Rigidbody2D* rb) const;
    // b's transform where it stands in the world, its lead taken back.
    b2Transform PlacedTransform(const b2Body* b) const;
    // checkScale: some bodied collider may hold a body scale other than its body's (scaleSuspect).
    static bool MovedSince(const Collider2D* c, uint64_t serial, bool checkScale);
    // Where t stands against the root since serial: below it with nothing between changed (its place
    // is one shift with the root away), moved (something on its way to the world's root changed),
    // or beside it with nothing on that way changed.
    enum class Ride { OnRoot, Moved, Beside };
    static Ride RideOf(const Transform& t, const Transform* root, uint64_t serial);
    void SyncBody(Rigidbody2D* rb);
    void SyncCollider(Collider2D* c);
    bool Reshape(Collider2D* c, Vector3 lossyScale);
    void FollowReshaped();
    void PrepareBodies(float dt);
    void CoastShapeless(float dt);
    void WakeCoasting();
    void FinishBodies();
    void FindKinematicTriggers();
    void CollectContacts();
    void UpdatePairs();
    // Whether a taker of c's object acts on a collider of that layer.
    static bool ActsOn(const Collider2D* c, int layer);
    // Whether a pair of c and d, one of them a trigger, reaches a taker that acts on it.
    static bool Admits(const Collider2D* c, const Collider2D* d);
    // A pair the look-ups found goes on, or waits among the declined ones.
    void Keep(const Pair& p);
    const b2FixtureProxy* ProxyOf(const b2Fixture* f, int child) const;
    bool Retouched(const Collider2D* c) const;
    void PairNow(Collider2D* c);
    bool TouchedAtStep(const Collider2D* c, const Collider2D* d) const;
    void Refilter(Collider2D* c);
    bool Queried(const Collider2D* c) const;  // by its layer
    bool Listed(const Collider2D* c) const;   // in the world, out of the tree
    void Unlist(Collider2D* c);
    void Requery(Collider2D* c);
    static bool OnKinematicBody(const Collider2D* c);
    bool Meets(const Collider2D* c, const b2Shape* s, int i, const b2Body* cb, const Collider2D* d, const b2Shape* t, int j,
               const b2Body* db) const;
    void FindQueriedTriggers();
    // The queried triggers look among Box2D's proxies on the layers they meet only, in trees of the
    // world's own (one for each set of layers met), whose boxes hold Box2D's. A collider's proxies
    // join when its fixtures come into Box2D's tree, and leave before they go.
    struct MetTree;   // in PhysicsWorldInternal.h
    struct MetProxy;  // likewise
    struct Reach;     // likewise
    Reach& ReachOf(Collider2D* lead, size_t tree, const b2AABB& all);
    void Reached(const MetProxy& m);  // m's box in the tree is new: those near it may meet it
    bool Crowds(const Collider2D* c) const;
    void Track(Collider2D* c);
    void Untrack(Collider2D* c);
    void ForgetMet();  // the layers met changed: the trees are made again at the next step
    void KnowMet();
    void FollowMet();  // the boxes take Box2D's as they are now
    void ShiftMet(b2Vec2 by);
    static bool MoveMet(b2DynamicTree& tree, const MetProxy& m, const b2AABB& box);
    template <typename Test>
    void OverlapQueried(int layerMask, std::vector<Collider2D*>& out, Test test) const;
    void RefilterMoved();  // colliders whose object changed its layer
    void EndPairsOf(Collider2D* c);
    // known: no collider has left the world since the event was queued, so both are still there.
    void Deliver(const Event& e, const ContactPoint2D* points, bool known);
    static Pair MakePair(Collider2D* x, Collider2D* y, bool trigger);
    static void Identify(Pair& p);
    static Event ExitOf(Pair p);
    void AddPoints(Pair& pair, b2Contact* contact, bool flip);
    void MergeFixturePoints(Pair& m, uint32_t first);
    void IndexTouching();
    // touching's slot of a pair with p's key, or kNoPair.
    uint32_t FindTouching(const Pair& p) const;

    std::unique_ptr<b2World> world;
    std::unique_ptr<Listener> listener;
    std::array<uint32_t, kLayers> layerMatrix{};  // bit j of row i: layers i and j collide
    uint32_t queriedLayers = 0;
    std::vector<Collider2D*> queried;  // the colliders out of the tree
    // FindQueriedTriggers' lists, kept from step to step.
    struct QueriedShape;  // in PhysicsWorldInternal.h
    struct QueriedSlot;   // likewise
    std::vector<QueriedShape> queriedShapes;
    std::vector<QueriedSlot> queriedSlots;  // by the slot in queried
    std::vector<char> queriedGrouped;
    std::vector<std::unique_ptr<MetTree>> metTrees;
    std::vector<MetProxy> metProxies;
    std::vector<Reach> reaches;
    std::vector<int> freeReaches;
    std::vector<const b2FixtureProxy*> queriedNear;  // what a group found in Box2D's tree
    struct QueriedWalk;  // in PhysicsWorldInternal.h
    std::vector<QueriedWalk> queriedWalks;                // this step's look-ups in Box2D's tree
    std::vector<const b2FixtureProxy*> queriedWalked;     // and what they found
    static constexpr int kNoTree = -1;     // the layer meets none
    static constexpr int kBox2DTree = -2;  // the layer looks in Box2D's tree
    std::array<int, kLayers> metTreeOf{};  // by queried layer, the slot of the tree it looks in, or one of those two
    uint32_t metLayers = 0;                // the layers that some tree holds
    bool metKnown = false;                 // the trees hold the layers as they are met now
    // Far more than the exact overlap test's rounding and its allowance for shapes that only touch.
    static constexpr float kTightSlack = 0.005f;
    std::vector<Collider2D*> colliders;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Rigidbody2D*> heldBodies;
    // Held colliders on a body that came back, whose own return is owed in the same activation.
    struct Claim {
        Collider2D* collider;
        ObjectId id;
    };
    std::vector<Claim> unclaimed;
    uint32_t nextSerial = 1;
    // A bodied collider's signature may hold a body scale other than its body's synced one: set where
    // either is written unequal, taken by each pass over the colliders that compares them.
    bool scaleSuspect = true;
    void NoteScale(const Collider2D* c);
    // The flag for a pass over the colliders, cleared: a sync in such a pass writes only the collider
    // synced, so it covers the whole pass; the bodies' pass between two of them may set it again.
    bool TakeScaleSuspect();
    bool ScalesAgree() const;  // what the flag off promises
    uint64_t placedThrough = 0;  // Transform::ChangeCount() as the bodies and colliders were last placed
    Handle<GameObject> scrollRoot;
    bool rootPlaced = false;  // rootPosition and rootTurn hold its pose at the last placement
    Vector3 rootPosition;
    float rootTurn = 0;
    Vector3 rootScale = Vector3::One();
    // Box2D's frame: a world place is its Box2D place plus frameOrigin, which is the root's move
    // since it stood at rootAnchor.
    Vector2 frameOrigin;
    Vector2 rootAnchor;
    Vector2 leadTarget;    // where the led bodies stand ahead after the step
    bool leading = false;  // some body may stand ahead of its place
    float stepSeconds = 0.02f;
    std::vector<Pair> touching;  // sorted, as of the last step
    std::vector<Pair> found;     // this step's, in the order they were found
    std::vector<Pair> declined;  // the look-ups' pairs of this step that no taker acts on
    static constexpr uint32_t kNoPair = UINT32_MAX;
    // touching's slots by key (open addressing), valid while touchingIndexed.
    std::vector<uint32_t> touchingIndex;
    bool touchingIndexed = false;
    // For each of touching's slots, the first and last of this step's found pairs that have its
    // key; for each found pair, the next one with the same key.
    std::vector<uint32_t> firstFound, lastFound, nextFound;
    struct SortKey {
        uint64_t key;
        uint32_t rest;  // trigger flag above the index into found
        bool operator<(const SortKey& o) const { return key != o.key ? key < o.key : rest < o.rest; }
    };
    std::vector<SortKey> fresh;  // found pairs that did not touch in the last step
    std::vector<Pair> merged;
    std::vector<Event> events;
    uint64_t departures = 0;         // colliders taken out of the world so far
    uint64_t departuresAtQueue = 0;  // as the oldest undelivered event was queued
    std::vector<ContactPoint2D> eventPoints;
    std::vector<Event> delivering;
    std::vector<ContactPoint2D> deliveringPoints;
    bool stepping = false;
    uint64_t steps = 0;
    // Where each collider's body stood as the last step's contacts were found, by stepSlot.
    std::vector<b2Transform> stepPoses;
    // Serials of the colliders that Box2D looks for new pairs of at its next search, refiltered or
    // retyped since the last step.
    std::vector<uint32_t> retouched;
    std::vector<b2Body*> reshapedBodies;  // whose boxes follow their reshaped fixtures at the placement's end
    // Bodies with no shape in Box2D's tree, moved through the step here and kept asleep there, with
    // the velocities they come out of it with.
    struct Coasting {
        b2Body* body;
        Vector2 velocity;
        float spin;  // radians a second
    };
    std::vector<Coasting> coasting;
    std::vector<Collider2D*> carried;     // bodiless colliders led, or standing ahead, since the last placement
};

}  // namespace engine
