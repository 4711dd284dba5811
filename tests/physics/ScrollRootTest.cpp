#include "PhysicsFixture.h"

#include <cmath>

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
