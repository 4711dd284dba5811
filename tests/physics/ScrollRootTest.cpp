#include "PhysicsFixture.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace physicstest {
namespace {

// A stage scrolling under a hero held in place: a block and a walking enemy ride the stage, the
// hero and a marker beside it do not.
struct Scene {
    GameObject* stage = nullptr;
    GameObject* block = nullptr;
    GameObject* enemy = nullptr;
    GameObject* hero = nullptr;
    GameObject* marker = nullptr;
};

class ScrollRoot : public PhysicsTest {
protected:
    // heroY: where the hero stands, in the way of the stage's block (0) or below it.
    Scene Build(bool shift, float heroY) {
        Scene s;
        s.stage = Make("stage", {0, 0});
        s.block = Make("block", {4, 0}, s.stage);
        Box(s.block, {1, 1});
        s.enemy = Make("enemy", {8, 0}, s.stage);
        Body(s.enemy, Rigidbody2D::BodyType::Dynamic, 0);
        Box(s.enemy, {0.5f, 0.5f}, true);
        s.hero = Make("hero", {0, heroY});
        Body(s.hero, Rigidbody2D::BodyType::Dynamic, 0);
        Box(s.hero, {0.6f, 0.6f}, true);
        s.marker = Make("marker", {0, 3});
        Box(s.marker, {0.5f, 0.5f}, true);
        if (shift) world().SetScrollRoot(s.stage);
        return s;
    }

    // Whether each collider is found where its transform is now, and nowhere else.
    void ExpectFoundWhereTheyAre(const Scene& s) {
        for (GameObject* o : {s.block, s.enemy, s.hero, s.marker}) {
            SCOPED_TRACE(o->name);
            const Vector3 at = o->transform().position();
            const Collider2D* c = o->GetComponent<Collider2D>();
            EXPECT_EQ(Physics2D::OverlapPoint({at.x, at.y}), c);
            const Vector2 center = world().ColliderBounds(c).center;
            EXPECT_NEAR(center.x, at.x, 1e-4f);
            EXPECT_NEAR(center.y, at.y, 1e-4f);
        }
    }
};

TEST_F(ScrollRoot, QueriesFindEveryColliderWhereItIsAsTheRootScrolls) {
    struct Case {
        const char* name;
        std::function<void(const Scene&, int step)> move;  // each of 300 steps
    };
    const Case cases[] = {
        {"the root alone", [](const Scene& s, int) { s.stage->transform().Translate({-0.12f, 0, 0}); }},
        {"the root and a block on it",
         [](const Scene& s, int step) {
             s.stage->transform().Translate({-0.12f, 0, 0});
             if (step % 7 == 0) s.block->transform().Translate({0.3f, 0, 0});
         }},
        {"the root and the hero beside it",
         [](const Scene& s, int step) {
             s.stage->transform().Translate({-0.12f, 0, 0});
             s.hero->transform().SetLocalPosition({0, -3 + 0.01f * static_cast<float>(step % 50), 0});
         }},
        {"the root up and down, turning once",
         [](const Scene& s, int step) {
             s.stage->transform().Translate({-0.05f, step % 2 == 0 ? 0.2f : -0.2f, 0});
             if (step == 150) s.stage->transform().SetLocalRotation(90);
         }},
        {"the root and the enemy walking on it",
         [](const Scene& s, int) {
             s.stage->transform().Translate({-0.12f, 0, 0});
             s.enemy->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Scene s = Build(true, -3);
        for (int step = 0; step < 300; ++step) {
            c.move(s, step);
            if (step % 25 == 0) ExpectFoundWhereTheyAre(s);  // between steps
            Step();
        }
        ExpectFoundWhereTheyAre(s);
        GameObject::DestroyImmediate(s.stage);
        GameObject::DestroyImmediate(s.hero);
        GameObject::DestroyImmediate(s.marker);
    }
}

// The same scroll with and without the root named: the same messages in the same order, and the
// bodies in the same places to a rounding.
TEST_F(ScrollRoot, AWorldShiftedWithItsRootTellsWhatOnePlacedBodyByBodyTells) {
    std::vector<std::string> journals[2];
    std::vector<Vector3> places[2];
    for (int shift = 0; shift < 2; ++shift) {
        j.clear();
        const Scene s = Build(shift == 1, 0);
        for (GameObject* o : {s.block, s.enemy, s.hero, s.marker}) Listen(o);
        for (int step = 0; step < 400; ++step) {
            // The block passes through the hero, the marker is touched by the enemy on its way.
            s.stage->transform().Translate({-0.1f, 0, 0});
            if (step == 60) s.enemy->transform().SetLocalPosition({8, 3, 0});
            s.enemy->GetComponent<Rigidbody2D>()->SetVelocity({0.5f, 0});
            Step();
            places[shift].push_back(s.enemy->transform().position());
        }
        journals[shift] = j;
        GameObject::DestroyImmediate(s.stage);
        GameObject::DestroyImmediate(s.hero);
        GameObject::DestroyImmediate(s.marker);
    }
    EXPECT_EQ(journals[1], journals[0]);
    EXPECT_GT(std::count(journals[0].begin(), journals[0].end(), "hero:TriggerEnter:block"), 0);
    EXPECT_GT(std::count(journals[0].begin(), journals[0].end(), "marker:TriggerEnter:enemy"), 0);
    ASSERT_EQ(places[1].size(), places[0].size());
    for (size_t i = 0; i < places[0].size(); ++i) {
        EXPECT_NEAR(places[1][i].x, places[0][i].x, 1e-4f);
        EXPECT_NEAR(places[1][i].y, places[0][i].y, 1e-4f);
    }
}

// A body beside the root that moves on its own, past posts and over ground riding the root: the
// same messages at the same steps, places, velocities, bounds and nearest points with the root
// named as placed body by body, read between steps without a query first. A body of triggers is
// carried ahead across the frame; a solid one is put in place, and standing it is not dragged
// along by the ground.
TEST_F(ScrollRoot, ABodyBesideTheRootMovesInTheWorldAsItWouldPlacedBodyByBody) {
    using Type = Rigidbody2D::BodyType;
    struct Case {
        const char* name;
        Type type;
        bool trigger;
        float gravity;
        std::function<void(Rigidbody2D*, int step)> move;  // before each of 200 steps
        bool stays = false;                                // where it started, in the world
    };
    const Case cases[] = {
        {"triggers flying", Type::Dynamic, true, 0, [](Rigidbody2D* rb, int) { rb->SetVelocity({1.37f, 0.29f}); }},
        {"triggers falling", Type::Dynamic, true, 1, [](Rigidbody2D*, int) {}},
        {"triggers held on x", Type::Dynamic, true, 0,
         [](Rigidbody2D* rb, int step) {
             if (step == 0) rb->SetConstraints(Rigidbody2D::Constraints::FreezePositionX);
             rb->SetVelocity({2, 0.1f});
         },
         true},
        {"kinematic triggers moved by steps", Type::Kinematic, true, 0,
         [](Rigidbody2D* rb, int step) { rb->MovePosition({0.01f * static_cast<float>(step), 0.5f}); }},
        {"kinematic triggers flying", Type::Kinematic, true, 0, [](Rigidbody2D* rb, int) { rb->SetVelocity({-1, 0.2f}); }},
        {"solid, standing", Type::Dynamic, false, 1, [](Rigidbody2D*, int) {}, true},
        {"solid, walking", Type::Dynamic, false, 1, [](Rigidbody2D* rb, int) { rb->SetVelocity({1.5f, rb->velocity().y}); }},
    };
    struct Seen {
        Vector3 place;
        Vector2 body, velocity, boundsCenter, closest;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Seen> seen[2];
        std::vector<std::string> journals[2];
        for (int named = 0; named < 2; ++named) {
            j.clear();
            GameObject* stage = Make("stage", {0, 0});
            Box(Make("ground", {0, -1}, stage), {400, 1});
            // Spaced so that no edge meets another just at a step, where a rounding would tell.
            for (int k = 0; k < 10; ++k) Box(Make("post", {3.07f * static_cast<float>(k) + 1.53f, 0}, stage), {0.53f, 2}, true);
            GameObject* hero = Make("hero", {0, -0.2f});
            Rigidbody2D* rb = Body(hero, c.type, c.gravity);
            rb->SetFreezeRotation(true);
            Box(hero, {0.6f, 0.6f}, c.trigger);
            Listen(hero);
            if (named) world().SetScrollRoot(stage);
            for (int step = 0; step < 200; ++step) {
                stage->transform().Translate({-0.12f, 0, 0});
                c.move(rb, step);
                Step();
                const Collider2D* shape = hero->GetComponent<Collider2D>();
                seen[named].push_back({hero->transform().position(), rb->position(), rb->velocity(), shape->bounds().center,
                                       shape->ClosestPoint({5, 5})});
            }
            journals[named] = j;
            GameObject::DestroyImmediate(stage);
            GameObject::DestroyImmediate(hero);
            world().SetScrollRoot(nullptr);
        }
        EXPECT_EQ(journals[1], journals[0]);
        EXPECT_GT(std::count(journals[0].begin(), journals[0].end(), "hero:TriggerEnter:post"), 0);
        ASSERT_EQ(seen[1].size(), seen[0].size());
        for (size_t i = 0; i < seen[0].size(); ++i) {
            SCOPED_TRACE(i);
            const Seen& a = seen[0][i];
            const Seen& b = seen[1][i];
            EXPECT_NEAR(b.place.x, a.place.x, 1e-3f);
            EXPECT_NEAR(b.place.y, a.place.y, 1e-3f);
            const std::pair<Vector2, Vector2> reads[] = {
                {b.body, a.body}, {b.velocity, a.velocity}, {b.boundsCenter, a.boundsCenter}, {b.closest, a.closest}};
            for (const auto& [got, want] : reads) {
                EXPECT_NEAR(got.x, want.x, 1e-3f);
                EXPECT_NEAR(got.y, want.y, 1e-3f);
            }
        }
        if (c.stays) {
            EXPECT_NEAR(seen[1].back().place.x, 0, 1e-3f);
        }
    }
}

// Bodiless triggers beside the root, as a screen's edges are, against what rides the root and what
// stands beside it, the root's speed changing and stopping: the same messages at the same steps as
// placed collider by collider (and none with a static post passing), each edge found where it is
// between steps, and an edge turned solid stops what runs into it without pushing it back.
TEST_F(ScrollRoot, AnEdgeBesideTheRootMeetsWhatItMeetsPlacedColliderByCollider) {
    using Type = Rigidbody2D::BodyType;
    struct Case {
        const char* name;
        Type type;
        bool trigger;
        bool onStage;
        Vector2 from;
        std::function<void(Rigidbody2D*, int step)> move;  // before each step
    };
    const Case cases[] = {
        {"triggers riding the stage", Type::Dynamic, true, true, {6.31f, 0.17f}, [](Rigidbody2D*, int) {}},
        {"a solid body riding the stage", Type::Dynamic, false, true, {6.31f, 0.17f}, [](Rigidbody2D*, int) {}},
        {"kinematic triggers riding the stage", Type::Kinematic, true, true, {6.31f, 0.17f}, [](Rigidbody2D*, int) {}},
        {"kinematic triggers beside it", Type::Kinematic, true, false, {-1.13f, 0.17f},
         [](Rigidbody2D* rb, int step) {
             const int s = step % 240 < 120 ? step % 240 : 240 - step % 240;
             rb->MovePosition({-1.13f - 0.037f * static_cast<float>(s), 0.17f});
         }},
        {"triggers beside it", Type::Dynamic, true, false, {-1.13f, 0.17f},
         [](Rigidbody2D* rb, int step) { rb->SetVelocity({step % 120 < 60 ? -1.7f : 1.7f, 0}); }},
    };
    // The stage's move each step: running, slowed by an attack, faster, stopped.
    auto scroll = [](int step) {
        const float speeds[] = {0.12f, 0.05f, 0.2f, 0, 0.12f};
        return -speeds[(step / 37) % 5];
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> journals[2];
        std::vector<float> places[2];
        for (int named = 0; named < 2; ++named) {
            j.clear();
            GameObject* stage = Make("stage", {0, 0});
            GameObject* edge = Make("edge", {-3.47f, 0});
            BoxCollider2D* edgeBox = Box(edge, {1, 6}, true);
            GameObject* roof = Make("roof", {0, 2.61f});
            Box(roof, {30, 1}, true);
            Box(Make("post", {5.13f, 2.61f}, stage), {0.4f, 0.5f});  // static, as the roof is to it
            GameObject* mover = Make("mover", c.from, c.onStage ? stage : nullptr);
            Rigidbody2D* rb = Body(mover, c.type, 0);
            rb->SetFreezeRotation(true);
            Box(mover, {0.6f, 0.6f}, c.trigger);
            for (GameObject* o : {edge, roof, mover}) Listen(o);
            if (named) world().SetScrollRoot(stage);
            for (int step = 0; step < 400; ++step) {
                stage->transform().Translate({scroll(step), 0, 0});
                if (c.onStage && step % 100 == 99) mover->transform().SetPosition({c.from.x, c.from.y, 0});
                if (step == 300) edgeBox->SetTrigger(false);
                c.move(rb, step);
                Step();
                places[named].push_back(mover->transform().position().x);
                if (step % 13 == 0) {  // between steps, without a query first
                    const Vector2 center = world().ColliderBounds(edgeBox).center;
                    EXPECT_NEAR(center.x, -3.47f, 1e-4f);
                    EXPECT_NEAR(center.y, 0, 1e-4f);
                    // Just inside its left side and just past its right one.
                    EXPECT_EQ(Physics2D::OverlapPoint({-3.93f, -2.5f}), edgeBox);
                    EXPECT_EQ(Physics2D::OverlapPoint({-2.93f, -2.5f}), nullptr);
                }
            }
            journals[named] = j;
            for (GameObject* o : {stage, edge, roof}) GameObject::DestroyImmediate(o);
            if (!c.onStage) GameObject::DestroyImmediate(mover);
            world().SetScrollRoot(nullptr);
        }
        EXPECT_EQ(journals[1], journals[0]);
        EXPECT_GT(std::count(journals[0].begin(), journals[0].end(), "edge:TriggerEnter:mover"), 0);
        ASSERT_EQ(places[1].size(), places[0].size());
        for (size_t i = 0; i < places[0].size(); ++i) EXPECT_NEAR(places[1][i], places[0][i], 1e-3f) << i;
    }
}

// A solid body beside the root is put in place at every step; a trigger below it that changes its
// size or place in the same step meets a bar riding the root at the step it reaches it, and leaves
// it at the step it draws back, as when placed body by body.
TEST_F(ScrollRoot, ATriggerReshapedOnABodyPutInPlaceMeetsWhatItsNewShapeReaches) {
    struct Case {
        const char* name;
        std::function<void(GameObject* hero, GameObject* piece, int step)> reshape;
    };
    // Out to the bar and back, faster than the margin of Box2D's boxes, so that a box left behind
    // the shape meets the bar a step late.
    auto out = [](int step) { return static_cast<float>(std::max(0, step < 6 ? step : 12 - step)) * 0.5f; };
    const Case cases[] = {
        {"the trigger slides out along its body",
         [&](GameObject*, GameObject* piece, int step) { piece->transform().SetLocalPosition({0, 0.4f + out(step), 0}); }},
        {"the trigger grows",
         [&](GameObject*, GameObject* piece, int step) { piece->transform().SetLocalScale({1, 1 + 6 * out(step), 1}); }},
        {"the body grows while the trigger slides",
         [&](GameObject* hero, GameObject* piece, int step) {
             hero->transform().SetLocalScale({1, 1 + 0.5f * out(step), 1});
             piece->transform().SetLocalPosition({0, 0.4f + 0.4f * out(step), 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> journals[2];
        for (int shift = 0; shift < 2; ++shift) {
            j.clear();
            GameObject* stage = Make("stage", {0, 0});
            GameObject* bar = Make("bar", {0, 4.05f}, stage);
            Box(bar, {200, 4});
            GameObject* hero = Make("hero", {0, 0});
            Body(hero, Rigidbody2D::BodyType::Dynamic, 0);
            Box(hero, {0.6f, 0.6f});
            GameObject* piece = Make("piece", {0, 0.4f}, hero);
            Box(piece, {0.4f, 0.4f}, true);
            Listen(bar);
            if (shift == 1) world().SetScrollRoot(stage);
            for (int step = 0; step < 16; ++step) {
                stage->transform().Translate({-0.15f, 0, 0});
                c.reshape(hero, piece, step);
                const size_t before = j.size();
                Step();
                for (size_t i = before; i < j.size(); ++i) journals[shift].push_back(std::to_string(step) + " " + j[i]);
            }
            for (GameObject* o : {stage, hero}) GameObject::DestroyImmediate(o);
            world().SetScrollRoot(nullptr);
        }
        EXPECT_EQ(journals[1], journals[0]);
        EXPECT_EQ(std::count_if(journals[0].begin(), journals[0].end(),
                                [](const std::string& line) { return line.ends_with("bar:TriggerEnter:piece"); }),
                  1);
        EXPECT_EQ(std::count_if(journals[0].begin(), journals[0].end(),
                                [](const std::string& line) { return line.ends_with("bar:TriggerExit:piece"); }),
                  1);
    }
}

// A body that grows or shrinks between two placings carries every collider on it at its new size,
// on its own object or below it, trigger or solid, found so by the step and by a query alike: also
// when, in the same change, a collider on it takes a new size, one joins it, or the body goes off
// and comes back. Placed body by body or with the root, beside the root or riding it.
TEST_F(ScrollRoot, CollidersOnABodyTakeItsNewScaleWhateverCameWithIt) {
    struct Case {
        const char* name;
        // Between two steps; grow: the body's scale from now on.
        std::function<void(GameObject* body, float grow, int step)> change;
    };
    auto scale = [](GameObject* o, float grow) { o->transform().SetLocalScale({grow, grow, 1}); };
    const Case cases[] = {
        {"the body grows", [&](GameObject* body, float grow, int) { scale(body, grow); }},
        {"the body grows and a collider on it takes a new size",
         [&](GameObject* body, float grow, int step) {
             scale(body, grow);
             body->GetComponent<BoxCollider2D>()->SetSize({1 + 0.1f * static_cast<float>(step % 3), 1});
         }},
        {"the body grows and a collider joins it",
         [&](GameObject* body, float grow, int step) {
             scale(body, grow);
             if (step == 5) Box(body->transform().Find("plate")->gameObject(), {0.2f, 0.6f});
         }},
        {"the body goes off, grows and comes back",
         [&](GameObject* body, float grow, int) {
             body->SetActive(false);
             scale(body, grow);
             body->SetActive(true);
         }},
    };
    auto expectAtSize = [&](GameObject* body, const char* when) {
        for (BoxCollider2D* c : body->GetComponentsInChildren<BoxCollider2D>()) {
            SCOPED_TRACE(std::string(when) + " " + c->gameObject()->name + (c->isTrigger() ? " trigger" : " solid"));
            const Vector3 at = c->transform().position();
            const Vector3 s = c->transform().lossyScale();
            const engine::Bounds b = world().ColliderBounds(c);
            EXPECT_NEAR(b.center.x, at.x, 1e-4f);
            EXPECT_NEAR(b.center.y, at.y, 1e-4f);
            EXPECT_NEAR(b.size.x, c->size().x * s.x, 1e-4f);
            EXPECT_NEAR(b.size.y, c->size().y * s.y, 1e-4f);
        }
    };
    for (const Case& c : cases) {
        for (int shift = 0; shift < 2; ++shift) {
            for (bool riding : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (shift ? ", with the root" : ", body by body") +
                             (riding ? ", riding it" : ", beside it"));
                GameObject* stage = Make("stage", {0, 0});
                GameObject* body = Make("body", {0, 2}, riding ? stage : nullptr);
                Body(body, Rigidbody2D::BodyType::Kinematic, 0);
                Box(body, {1, 1});
                Box(Make("blade", {0.8f, 0}, body), {0.4f, 0.4f}, true);
                Box(Make("plate", {-0.8f, 0}, body), {0.4f, 0.4f});
                if (shift == 1) world().SetScrollRoot(stage);
                Step();
                for (int step = 0; step < 12; ++step) {
                    stage->transform().Translate({-0.15f, 0, 0});
                    c.change(body, 1 + 0.25f * static_cast<float>((step + 1) % 4), step);
                    if (step % 2 == 1) {
                        Physics2D::OverlapPointAll({0, 0});  // placed by the query, before the step
                        expectAtSize(body, "queried");
                    }
                    Step();
                    expectAtSize(body, "stepped");
                }
                GameObject::DestroyImmediate(stage);
                if (!riding) GameObject::DestroyImmediate(body);
                world().SetScrollRoot(nullptr);
            }
        }
    }
}

TEST_F(ScrollRoot, ARootDestroyedOrNamedAgainLeavesTheWorldPlacedAsBefore) {
    Scene s = Build(true, -3);
    s.stage->transform().Translate({-0.1f, 0, 0});
    Step(3);
    GameObject* other = Make("other", {0, -5});
    world().SetScrollRoot(other);
    s.stage->transform().Translate({-1, 0, 0});
    ExpectFoundWhereTheyAre(s);
    GameObject::DestroyImmediate(other);
    s.stage->transform().Translate({-1, 0, 0});
    Step();
    ExpectFoundWhereTheyAre(s);
}

}  // namespace
}  // namespace physicstest
