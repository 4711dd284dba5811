/*
 * Checks what the Physics2D queries answer on small scenes of boxes, circles, capsules, polygons
 * and edges, with expected values that follow from the sizes and positions set in each test. Many
 * tests are tables: a local Case row holds the input and the expected answer, and SCOPED_TRACE
 * names the row that failed. Where a row builds its own objects it destroys them before the next,
 * because a leftover collider would show up in later queries. Most of the Queries tests never run
 * a step, so the answers have to come from the transforms and collider settings as they stand. The
 * CircleMeets tests go further and compare the query with the trigger event that a real simulation
 * step reports for a circle at the same place.
 */
#include "PhysicsFixture.h"

#include <cmath>
#include <functional>

using namespace physicstest;

namespace {

class Queries : public PhysicsTest {};

// A start point inside a shape counts as a hit at distance 0, with the origin as the point and a
// normal facing back along the ray. The same holds for a trigger, and the ray still goes on to the
// collider behind.
TEST_F(Queries, ARayStartingInsideAColliderHitsItAtDistanceZero) {
    struct Case {
        const char* name;
        std::function<Collider2D*(GameObject*)> add;
    };
    // The origin used below lies 0.1 above each object's centre, so each shape must cover that
    // local point. The trigger row sets no size and relies on the default box being large enough.
    const Case cases[] = {
        {"box", [](GameObject* o) { auto* c = o->AddComponent<BoxCollider2D>(); c->SetSize({2, 2}); return c; }},
        {"circle", [](GameObject* o) { auto* c = o->AddComponent<CircleCollider2D>(); c->SetRadius(1); return c; }},
        {"capsule", [](GameObject* o) { auto* c = o->AddComponent<CapsuleCollider2D>(); c->SetSize({1, 2}); return c; }},
        {"polygon", [](GameObject* o) {
             auto* c = o->AddComponent<PolygonCollider2D>();
             c->SetPoints({{-1, -1}, {1, -1}, {0, 1}});
             return c;
         }},
        {"trigger", [](GameObject* o) {
             auto* c = o->AddComponent<BoxCollider2D>();
             c->SetTrigger(true);
             return c;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = Make("o", {3, 4});
        Collider2D* collider = c.add(o);
        GameObject* beyond = Make("beyond", {3, 10});
        Collider2D* far = Box(beyond, {1, 1});
        const Vector2 origin{3, 4.1f};
        // The direction has length 2 on purpose to the check: distances are in world units, not
        // multiples of the direction. The far box's lower face is at y 9.5, so from 4.1 the
        // distance is 5.4 and the fraction 5.4 / 20 = 0.27. Without normalizing, the distance
        // would come out as 2.7.
        const auto hits = Physics2D::RaycastAll(origin, {0, 2}, 20);
        ASSERT_EQ(hits.size(), 2u);
        EXPECT_EQ(hits[0].collider, collider);
        EXPECT_EQ(hits[0].distance, 0);
        EXPECT_EQ(hits[0].fraction, 0);
        EXPECT_EQ(hits[0].point, origin);
        EXPECT_EQ(hits[0].normal, (Vector2{0, -1}));
        EXPECT_EQ(hits[1].collider, far);
        EXPECT_NEAR(hits[1].distance, 10 - 0.5f - 4.1f, 1e-4f);
        EXPECT_NEAR(hits[1].fraction, hits[1].distance / 20, 1e-6f);
        EXPECT_EQ(hits[1].normal, (Vector2{0, -1}));
        EXPECT_EQ(Physics2D::Raycast(origin, {0, 1}).collider, collider);
        // Both objects go at once, not at a later step. Otherwise the next row would find four
        // colliders on its ray instead of two.
        GameObject::DestroyImmediate(o);
        GameObject::DestroyImmediate(beyond);
    }
}

// Along the x axis the near sides lie at 0.75 (ignored), 1.5 (sensor), 3.1 (shield), 3.5 (hero's
// box) and 5.5 (wall). The wall is created first yet expected last, so creation order cannot pass
// for distance order.
TEST_F(Queries, RaycastAllAnswersEveryColliderOnceNearestFirst) {
    GameObject* wall = Make("wall", {6, 0});
    Collider2D* wallBox = Box(wall, {1, 4});
    GameObject* sensor = Make("sensor", {2, 0});
    Collider2D* sensorBox = Box(sensor, {1, 1}, true);
    GameObject* hero = Make("hero", {4, 0});  // a compound: box and a child circle, both on the ray
    Rigidbody2D* rb = Body(hero, Rigidbody2D::BodyType::Kinematic);
    Collider2D* heroBox = Box(hero, {1, 1});
    // The position is relative to the hero: the circle's centre is at 4 - 0.6 = 3.4 and its near
    // side at 3.1, ahead of the hero's box at 3.5. The two shapes overlap, but each is its own
    // collider and gives its own hit.
    GameObject* shield = Make("shield", {-0.6f, 0}, hero);
    shield->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    GameObject* ignored = Make("ignored", {1, 0});
    ignored->layer = Physics2D::kIgnoreRaycastLayer;
    Box(ignored, {0.5f, 0.5f});

    // With no distance or mask given, the ray is long enough for the wall and leaves out the
    // ignore-raycast layer, so four of the five colliders answer.
    const auto hits = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].collider, sensorBox);
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 4 - 0.6f - 0.3f, 1e-4f);
    // The circle sits on a child without a body of its own, and its hit names the body of the
    // parent.
    EXPECT_EQ(hits[1].rigidbody(), rb);
    EXPECT_EQ(hits[2].collider, heroBox);
    EXPECT_EQ(hits[3].collider, wallBox);
    EXPECT_NEAR(hits[3].point.x, 5.5f, 1e-4f);

    struct Case {
        const char* name;
        float distance;
        int mask;
        size_t hits;
    };
    // At distance 2 the ray ends between the sensor at 1.5 and the shield at 3.1, so one hit
    // remains under the default mask. The all-layers row adds the ignored box for five. A length
    // of zero finds nothing here, where the origin lies outside the colliders.
    const Case cases[] = {
        {"short ray", 2, Physics2D::DefaultRaycastLayers, 1},
        {"all layers", Physics2D::kInfinity, Physics2D::AllLayers, 5},
        {"only the ignore-raycast layer", Physics2D::kInfinity, 1 << Physics2D::kIgnoreRaycastLayer, 1},
        {"no layer", Physics2D::kInfinity, 0, 0},
        {"zero length", 0, Physics2D::AllLayers, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, c.distance, c.mask).size(), c.hits);
    }
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}));
    // A zero direction cannot be normalized; the query has to answer no hit.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
}

// On the x axis boxA covers -1 to 1, circleB 0.75 to 2.25 and boxC 9.5 to 10.5. The list
// comparisons check order as well as content, and triggers are found like solid colliders.
TEST_F(Queries, OverlapsFindCollidersInCreationOrderWithinTheMask) {
    GameObject* a = Make("a", {0, 0});
    Collider2D* boxA = Box(a, {2, 2});
    GameObject* b = Make("b", {1.5f, 0});
    b->layer = 5;
    auto* circleB = b->AddComponent<CircleCollider2D>();
    circleB->SetRadius(0.75f);
    circleB->SetTrigger(true);
    GameObject* c = Make("c", {10, 0});
    Collider2D* boxC = Box(c, {1, 1});

    using List = std::vector<Collider2D*>;
    EXPECT_EQ(Physics2D::OverlapPointAll({0.9f, 0}), (List{boxA, circleB}));
    EXPECT_EQ(Physics2D::OverlapPointAll({0.9f, 0}, 1 << 5), (List{circleB}));
    // The single-answer form gives the first of the list form, here boxA, although the point lies
    // in circleB too.
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0}), boxA);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircleAll({2.5f, 0}, 0.3f), (List{circleB}));
    // Distance does not affect the order: from (5, 0) circleB is nearest at 2.75, boxA is 4 away
    // and boxC 4.5, yet boxA comes first as the oldest.
    EXPECT_EQ(Physics2D::OverlapCircleAll({5, 0}, 5.2f), (List{boxA, circleB, boxC}));
    EXPECT_EQ(Physics2D::OverlapCircle({5, 0}, 1), nullptr);
    // The second argument is the full size, not half of it: 10.2 wide around x 5 runs from -0.1 to
    // 10.1 and so reaches both outer boxes. Turned by 90 degrees below, it covers only 4.75 to
    // 5.25 in x and meets none of them.
    EXPECT_EQ(Physics2D::OverlapBoxAll({5, 0}, {10.2f, 0.5f}, 0), (List{boxA, circleB, boxC}));
    EXPECT_EQ(Physics2D::OverlapBoxAll({5, 0}, {10.2f, 0.5f}, 0, ~(1 << 5)), (List{boxA, boxC}));
    // A long thin box turned upright misses everything beside it.
    EXPECT_EQ(Physics2D::OverlapBoxAll({5, 0}, {10.2f, 0.5f}, 90), List{});
    EXPECT_EQ(Physics2D::OverlapBox({10, 0}, {0.1f, 0.1f}, 45), boxC);
}

// A circle meets a box where their shapes come within reach: off a corner the corner's distance
// decides, not the faces', and a turned box is measured in its own frame.
TEST_F(Queries, ACircleMeetsABoxWhereTheirShapesComeNear) {
    Box(Make("upright", {0, 0}), {2, 2});
    GameObject* turned = Make("turned", {10, 0});
    turned->transform().SetLocalRotation(45);
    Box(turned, {2, 2});
    // Each component of a unit vector at 45 degrees, about 0.707, used to place a centre straight
    // out from a face of the turned box.
    const float diagonal = std::sqrt(0.5f);
    struct Case {
        const char* name;
        Vector2 center;
        float radius;
        bool meets;
    };
    // From (1.5, 1.5) each face line of the upright box is 0.5 away but its corner (1, 1) is
    // 0.707, so radius 0.6 misses and 0.75 meets. The turned box has a corner at 10 + 1.414 =
    // 11.414, which is 0.586 from (12, 0), between the radii 0.55 and 0.62. Its face is 1 from its
    // centre, so a point 1.5 out leaves a gap of 0.5.
    const Case cases[] = {
        {"inside", {0.2f, -0.3f}, 0.1f, true},
        {"beside a face, reaching it", {1.55f, 0.2f}, 0.6f, true},
        {"beside a face, short of it", {1.65f, 0.2f}, 0.6f, false},
        {"off a corner, within reach of both faces only", {1.5f, 1.5f}, 0.6f, false},
        {"off a corner, reaching it", {1.5f, 1.5f}, 0.75f, true},
        {"off the turned box's corner, short of it", {12, 0}, 0.55f, false},
        {"off the turned box's corner, reaching it", {12, 0}, 0.62f, true},
        {"off the turned box's face, short of it", {10 + 1.5f * diagonal, 1.5f * diagonal}, 0.45f, false},
        {"off the turned box's face, reaching it", {10 + 1.5f * diagonal, 1.5f * diagonal}, 0.55f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Physics2D::OverlapCircle(c.center, c.radius) != nullptr, c.meets);
    }
}

TEST_F(Queries, BoundsAndClosestPointsFollowTheShapes) {
    struct Case {
        const char* name;
        std::function<Collider2D*(GameObject*)> add;
        Vector2 position;
        Vector3 scale;
        Vector2 boundsCenter, boundsSize;
        Vector2 probe, closest;
    };
    // The values after each lambda are position, scale, bounds centre, bounds size, probe and
    // closest point. A negative scale mirrors the offset but leaves the size positive: offset 1
    // becomes -1, and the box runs from -2 to 0. A circle stays round under scale (1, 3), with
    // radius 3 and bounds of 6 by 6. For the edge, the probe (1.2, 1) is 1 from the lower segment
    // and 0.8 from the right one, so (2, 1) wins.
    const Case cases[] = {
        {"box with offset", [](GameObject* o) { auto* c = o->AddComponent<BoxCollider2D>(); c->SetSize({2, 1}); c->SetOffset({1, 0}); return c; },
         {0, 0}, {1, 1, 1}, {1, 0}, {2, 1}, {5, 0.25f}, {2, 0.25f}},
        {"box flipped by its scale", [](GameObject* o) { auto* c = o->AddComponent<BoxCollider2D>(); c->SetSize({2, 1}); c->SetOffset({1, 0}); return c; },
         {0, 0}, {-1, 1, 1}, {-1, 0}, {2, 1}, {-5, 0}, {-2, 0}},
        {"box scaled", [](GameObject* o) { auto* c = o->AddComponent<BoxCollider2D>(); c->SetSize({1, 1}); return c; },
         {3, 3}, {2, 4, 1}, {3, 3}, {2, 4}, {3, 0}, {3, 1}},
        {"circle", [](GameObject* o) { auto* c = o->AddComponent<CircleCollider2D>(); c->SetRadius(1); return c; },
         {1, 1}, {1, 1, 1}, {1, 1}, {2, 2}, {1, 5}, {1, 2}},
        {"circle under a non-uniform scale keeps the larger", [](GameObject* o) { auto* c = o->AddComponent<CircleCollider2D>(); c->SetRadius(1); return c; },
         {0, 0}, {1, 3, 1}, {0, 0}, {6, 6}, {0, -9}, {0, -3}},
        {"horizontal capsule", [](GameObject* o) {
             auto* c = o->AddComponent<CapsuleCollider2D>();
             c->SetSize({3, 1});
             c->SetDirection(CapsuleCollider2D::Direction::Horizontal);
             return c;
         },
         {0, 0}, {1, 1, 1}, {0, 0}, {3, 1}, {4, 0}, {1.5f, 0}},
        {"edge", [](GameObject* o) { auto* c = o->AddComponent<EdgeCollider2D>(); c->SetPoints({{0, 0}, {2, 0}, {2, 2}}); return c; },
         {0, 0}, {1, 1, 1}, {1, 1}, {2, 2}, {1.2f, 1}, {2, 1}},
        {"point inside answers itself", [](GameObject* o) { auto* c = o->AddComponent<BoxCollider2D>(); c->SetSize({2, 2}); return c; },
         {0, 0}, {1, 1, 1}, {0, 0}, {2, 2}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = Make("o", c.position);
        o->transform().SetLocalScale(c.scale);
        Collider2D* collider = c.add(o);
        const engine::Bounds b = collider->bounds();
        EXPECT_NEAR(b.center.x, c.boundsCenter.x, 1e-5f);
        EXPECT_NEAR(b.center.y, c.boundsCenter.y, 1e-5f);
        EXPECT_NEAR(b.size.x, c.boundsSize.x, 1e-5f);
        EXPECT_NEAR(b.size.y, c.boundsSize.y, 1e-5f);
        // A probe outside is answered with a point on the outline, a probe inside with itself, as
        // the last row shows.
        const Vector2 q = collider->ClosestPoint(c.probe);
        EXPECT_NEAR(q.x, c.closest.x, 1e-5f);
        EXPECT_NEAR(q.y, c.closest.y, 1e-5f);
        GameObject::DestroyImmediate(o);
    }
}

TEST_F(Queries, AConcavePolygonIsOneColliderWithItsNotchLeftOpen) {
    GameObject* o = Make("u", {0, 0});
    auto* poly = o->AddComponent<PolygonCollider2D>();
    // A U: the notch between x 1 and 2 above y 1 is outside. Clockwise, to show the winding is not assumed.
    poly->SetPoints({{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}});
    // A convex hull of these points would contain the notch, so this fails if the outline is
    // simplified to its hull. The two points after it lie in the left arm and in the base.
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 2}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 2.5f}), poly);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}), poly);
    // The circle covers the whole shape and the ray below crosses the base from x 0 to 3. However
    // many pieces the concave outline is held as, the collider must be listed once.
    EXPECT_EQ(Physics2D::OverlapCircleAll({1.5f, 0.5f}, 5).size(), 1u);
    EXPECT_EQ(Physics2D::RaycastAll({-1, 0.5f}, {1, 0}).size(), 1u);
    EXPECT_EQ(poly->bounds().size, (Vector2{3, 3}));
}

// A box of size zero and a circle of radius zero are valid settings that produce no shape: queries
// skip them and the bounds are empty.
TEST_F(Queries, ShapesWithoutAreaTakeNoPartAndDoNotBreakAnything) {
    GameObject* o = Make("flat", {0, 0});
    BoxCollider2D* box = Box(o, {0, 0});
    auto* circle = o->AddComponent<CircleCollider2D>();
    circle->SetRadius(0);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1).size(), 0u);
    EXPECT_EQ(box->bounds().size, Vector2{});
    // A collider that had no shape must gain one as soon as its size allows it, without a step in
    // between.
    box->SetSize({1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0}), box);
    // The circle still has radius zero here, so the step runs with a shapeless collider in the
    // scene and must get through.
    Step();
}

TEST_F(Queries, DisabledCollidersAndUnsimulatedBodiesAreNotFound) {
    GameObject* o = Make("o", {0, 0});
    Collider2D* box = Box(o, {1, 1});
    box->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    // While switched off, the collider has no extent to report, so its bounds have size zero
    // rather than the last known box.
    EXPECT_EQ(box->bounds().size, Vector2{});
    box->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);
    Rigidbody2D* rb = Body(o, Rigidbody2D::BodyType::Kinematic);
    // The body was added after the box, on the same object. Switching its simulation off must
    // still hide that box from both point and ray queries, and switching it on again must bring it
    // back.
    rb->SetSimulated(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_FALSE(Physics2D::Raycast({0, -3}, {0, 1}));
    rb->SetSimulated(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);
}

// A query between steps answers where the transforms are now, however they got there, also after
// an earlier query placed everything.
TEST_F(Queries, AQueryBetweenStepsFindsCollidersWhereTheirTransformsAreNow) {
    struct Case {
        const char* name;
        std::function<void(GameObject* holder, GameObject* wall, GameObject* hero, GameObject* far)> move;
        Vector2 wallAt, partAt;  // where the wall and the hero's part are found after the move
    };
    // The wall starts at (3, 0) and the part at (0, 1), both below the holder. Turning the holder
    // by 90 degrees takes them to (0, 3) and (-1, 0); doubling its scale takes them to (6, 0) and
    // (0, 2). SetParent with false keeps the local position, so below far at (10, 0) the wall
    // lands on (13, 0).
    const Case cases[] = {
        {"own place", [](GameObject*, GameObject* wall, GameObject*, GameObject*) { wall->transform().SetLocalPosition({3, 2, 0}); },
         {3, 2}, {0, 1}},
        {"parent's place", [](GameObject* holder, GameObject*, GameObject*, GameObject*) { holder->transform().SetPosition({0, -4, 0}); },
         {3, -4}, {0, -3}},
        {"parent's rotation", [](GameObject* holder, GameObject*, GameObject*, GameObject*) { holder->transform().SetLocalRotation(90); },
         {0, 3}, {-1, 0}},
        {"parent's scale", [](GameObject* holder, GameObject*, GameObject*, GameObject*) { holder->transform().SetLocalScale({2, 2, 1}); },
         {6, 0}, {0, 2}},
        {"new parent", [](GameObject*, GameObject* wall, GameObject*, GameObject* far) { wall->transform().SetParent(&far->transform(), false); },
         {13, 0}, {0, 1}},
        {"a body's object", [](GameObject*, GameObject*, GameObject* hero, GameObject*) { hero->transform().SetLocalPosition({-5, 0, 0}); },
         {3, 0}, {-5, 1}},
        {"a part below a body", [](GameObject*, GameObject*, GameObject* hero, GameObject*) { hero->transform().GetChild(0)->SetLocalPosition({2, 1, 0}); },
         {3, 0}, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* holder = Make("holder", {0, 0});
        GameObject* far = Make("far", {10, 0});
        Collider2D* wall = Box(Make("wall", {3, 0}, holder), {0.5f, 0.5f});
        GameObject* hero = Make("hero", {0, 0}, holder);
        Body(hero, Rigidbody2D::BodyType::Kinematic);
        Collider2D* part = Box(Make("part", {0, 1}, hero), {0.5f, 0.5f});
        // These two queries are needed for more than the setup: they make the world place the
        // colliders before the move. Without them a query that places things just once would pass.
        ASSERT_EQ(Physics2D::OverlapPoint({3, 0}), wall);
        ASSERT_EQ(Physics2D::OverlapPoint({0, 1}), part);

        c.move(holder, wall->gameObject(), hero, far);
        EXPECT_EQ(Physics2D::OverlapPoint(c.wallAt), wall);
        EXPECT_EQ(Physics2D::OverlapPoint(c.partAt), part);
        // The last two rows leave the wall where it was, so its old place is checked for emptiness
        // only when the wall has moved.
        if (c.wallAt != Vector2{3, 0}) {
            EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
        }
        // Both roots have to go, because the row with the new parent leaves the wall below far. A
        // leftover wall at (3, 0) would be older than the next row's and be found first.
        GameObject::DestroyImmediate(holder);
        GameObject::DestroyImmediate(far);
    }
}

}  // namespace

namespace {

class CircleMeets : public PhysicsTest {
protected:
    // Whether a trigger circle put there enters target at the next step, as the world finds it.
    bool Enters(const Collider2D& target, Vector2 center, float radius) {
        GameObject* probe = Make("probe", center);
        // The probe is a dynamic body with a trigger circle, so it can enter the target without
        // pushing it away, and the target stays in place for later rows.
        Body(probe, Rigidbody2D::BodyType::Dynamic, 0);
        auto* circle = probe->AddComponent<CircleCollider2D>();
        circle->SetRadius(radius);
        circle->SetTrigger(true);
        Listen(probe);
        j.clear();
        Step();
        // The event is matched by the name of the target's object, so names in a scene must
        // differ. Anything but exactly one enter event counts as not entered.
        const bool entered = Count("probe:TriggerEnter:" + target.gameObject()->name) == 1;
        GameObject::DestroyImmediate(probe);
        return entered;
    }
};

// The answer is the step's own: a trigger circle at the same place enters the collider at the next
// step exactly when the circle meets it, on either side of the touching distance, where the
// collider's transform was moved since the last step, and where a scrolling root moves Box2D's
// frame under both before that step.
TEST_F(CircleMeets, ACircleMeetsAColliderExactlyWhereATriggerThereEntersAtTheNextStep) {
    GameObject* stage = Make("stage", {0, 0});
    world().SetScrollRoot(stage);
    Box(Make("ground", {0, -5}, stage), {20, 1});
    GameObject* hero = Make("hero", {0, 0});
    Body(hero, Rigidbody2D::BodyType::Dynamic, 0);
    // The capsule spans x -0.3 to 0.3 and y 0 to 1.6 above the hero's origin, with the centres of
    // its round ends at y 0.3 and 1.3. A circle of radius 0.3 therefore touches it when its centre
    // is 0.6 from the segment between them; the rows below use 0.598 and 0.602.
    auto* capsule = hero->AddComponent<CapsuleCollider2D>();
    capsule->SetSize({0.6f, 1.6f});
    capsule->SetOffset({0, 0.8f});
    GameObject* turned = Make("turned", {6, 0});
    turned->transform().SetLocalRotation(30);
    Collider2D* turnedBox = Box(turned, {1, 2}, true);
    Step();
    const float d = std::sqrt(0.5f);
    // 0.2 off the turned box's upper right corner, straight out from it.
    const float c30 = std::cos(engine::Mathf::Deg2Rad * 30), s30 = std::sin(engine::Mathf::Deg2Rad * 30);
    const float c75 = std::cos(engine::Mathf::Deg2Rad * 75), s75 = std::sin(engine::Mathf::Deg2Rad * 75);
    // The corner (0.5, 1) turned by 30 degrees and moved by 6 is about (5.933, 1.116). Straight
    // out from a corner is 45 degrees from either face normal, hence 30 + 45 = 75 degrees, which
    // puts the centre near (5.985, 1.309).
    const Vector2 offCorner{6 + 0.5f * c30 - s30 + 0.2f * c75, 0.5f * s30 + c30 + 0.2f * s75};
    struct Case {
        const char* name;
        const Collider2D* target;
        Vector2 center;
        float radius;
        std::function<void()> before;  // what moves after the last step
        bool meets;
    };
    // The rows share one scene and build on each other, so their order matters. The hero goes to x
    // 1, then to x 2, and is still there when the stage moves: 2.598 is 0.598 from it and 2.602 is
    // 0.602. With the hero at 2, the centre 1.3 is 0.7 away and misses, while the old place at 1
    // would have met it. For the turned box, radius 0.2 with the skin reaches 0.21, but 0.18 gives
    // 0.19, short of the 0.2 to the corner.
    const Case cases[] = {
        {"beside the capsule's side, reaching it", capsule, {0.598f, 0.8f}, 0.3f, nullptr, true},
        {"beside the capsule's side, short of it", capsule, {0.602f, 0.8f}, 0.3f, nullptr, false},
        {"off its top end, reaching it", capsule, {0.598f * d, 1.3f + 0.598f * d}, 0.3f, nullptr, true},
        {"off its top end, short of it", capsule, {0.602f * d, 1.3f + 0.602f * d}, 0.3f, nullptr, false},
        {"inside it", capsule, {0, 1}, 0.1f, nullptr, true},
        {"where its body was moved to", capsule, {1.5f, 0.8f}, 0.3f, [&] { hero->transform().SetLocalPosition({1, 0, 0}); }, true},
        {"where its body stood before the move", capsule, {1.3f, 0.8f}, 0.3f, [&] { hero->transform().SetLocalPosition({2, 0, 0}); }, false},
        {"with the frame moved under both", capsule, {2.598f, 0.8f}, 0.3f, [&] { stage->transform().SetLocalPosition({-0.37f, 0, 0}); }, true},
        {"with the frame moved, short of it", capsule, {2.602f, 0.8f}, 0.3f, [&] { stage->transform().SetLocalPosition({-0.81f, 0, 0}); }, false},
        // Box2D's boxes carry a skin of a hundredth.
        {"a turned box, reaching its corner", turnedBox, offCorner, 0.2f, nullptr, true},
        {"a turned box, short of its corner", turnedBox, offCorner, 0.18f, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows without a move hold an empty function, and calling one would throw.
        if (c.before) c.before();
        // The query has to come before Enters, which runs a step. Asked afterwards, it would no
        // longer show that a transform moved since the last step is taken into account.
        const bool meets = Physics2D::CircleMeets(*c.target, c.center, c.radius);
        EXPECT_EQ(meets, c.meets);
        // Compared with the query's own answer rather than the table, so agreement between query
        // and step is checked even when the expected value is wrong.
        EXPECT_EQ(Enters(*c.target, c.center, c.radius), meets) << "as the step finds it";
    }
    world().SetScrollRoot(nullptr);
}

TEST_F(CircleMeets, NothingOutOfTheWorldIsMet) {
    GameObject* o = Make("o", {0, 0});
    Collider2D* box = Box(o, {1, 1});
    Rigidbody2D* rb = Body(o, Rigidbody2D::BodyType::Dynamic, 0);
    // The circle sits at the middle of the box, so this must be true first. Each refusal below
    // then comes from the one thing changed, and the setting is restored before the next is tried.
    EXPECT_TRUE(Physics2D::CircleMeets(*box, {0, 0}, 0.5f));
    box->SetEnabled(false);
    EXPECT_FALSE(Physics2D::CircleMeets(*box, {0, 0}, 0.5f)) << "switched off";
    box->SetEnabled(true);
    rb->SetSimulated(false);
    EXPECT_FALSE(Physics2D::CircleMeets(*box, {0, 0}, 0.5f)) << "its body not simulated";
    // The step agrees: no enter event comes from a box whose body is not simulated.
    EXPECT_FALSE(Enters(*box, {0, 0}, 0.5f));
    rb->SetSimulated(true);
    EXPECT_FALSE(Physics2D::CircleMeets(*box, {0, 0}, 0)) << "no circle";
    o->SetActive(false);
    EXPECT_FALSE(Physics2D::CircleMeets(*box, {0, 0}, 0.5f)) << "its object inactive";
}

}  // namespace
