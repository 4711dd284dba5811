// World points taken into an object's frame and back, through chains of parents that move, turn and
// scale, however deep.
#include "EngineFixture.h"

#include "engine/Transform.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

class TransformPlace : public enginetest::EngineTest {
protected:
    // Frame i of a chain: a move, a turn and a scale taken in turn from short lists, so that a chain
    // has unturned, turned and -0 frames, unit, stretched, mirrored and flattened (zero) axes.
    static void Shape(Transform& t, int i) {
        const float turns[] = {0, 30, -0.0f, -90, 12.5f, 0};
        const Vector3 scales[] = {Vector3::One(), {2, 2, 1}, {1, 1, 2}, {-1, 1, 1}, {0.5f, 1, 1}, Vector3::One()};
        t.SetLocalPosition({0.37f * static_cast<float>(i), -1.3f * static_cast<float>(i % 5), 0.25f});
        t.SetLocalRotation(turns[i % 6]);
        t.SetLocalScale(scales[(i / 2) % 6]);
    }
    // A chain of the frames from..to-1 (no parent above the first); answers its last object.
    static GameObject* Chain(int from, int to) {
        GameObject* last = nullptr;
        for (int i = from; i < to; ++i) {
            last = GameObject::Create("frame", last);
            Shape(last->transform(), i);
        }
        return last;
    }
    static std::vector<uint32_t> Bits(Vector3 v) {
        return {std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y), std::bit_cast<uint32_t>(v.z)};
    }
};

// A point taken into the frame of a chain's last object is the point taken into the frame of its
// upper part, then into the frames of the rest, to the bit: the frames are taken root first,
// every one of them, however long the way up.
TEST_F(TransformPlace, APointTakenIntoADeepChainIsItsUpperPartThenTheRest) {
    struct Case {
        int depth, split;
    };
    const Case cases[] = {{3, 1}, {7, 4}, {16, 8}, {17, 1}, {17, 16}, {24, 12}, {40, 20}};
    const Vector3 worlds[] = {{3.5f, -2.25f, 0.5f}, {-11, 7.75f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "depth " << c.depth << " split at " << c.split);
        const GameObject* whole = Chain(0, c.depth);
        const GameObject* upper = Chain(0, c.split);
        const GameObject* rest = Chain(c.split, c.depth);
        for (const Vector3 world : worlds) {
            const Vector3 through = rest->transform().InverseTransformPoint(upper->transform().InverseTransformPoint(world));
            EXPECT_EQ(Bits(whole->transform().InverseTransformPoint(world)), Bits(through));
        }
    }
}

// Back into the world from the frame gives the point again, but on a flattened axis, which keeps 0.
TEST_F(TransformPlace, APointTakenIntoAFrameAndBackIsWhereItWas) {
    const int depths[] = {1, 2, 5, 9, 18};
    for (const int depth : depths) {
        SCOPED_TRACE(testing::Message() << "depth " << depth);
        const Transform& leaf = Chain(0, depth)->transform();
        const Vector3 world{4.5f, -3.25f, 0.5f};
        const Vector3 back = leaf.TransformPoint(leaf.InverseTransformPoint(world));
        EXPECT_NEAR(back.x, world.x, 1e-3f);
        EXPECT_NEAR(back.y, world.y, 1e-3f);
        EXPECT_NEAR(back.z, world.z, 1e-3f);
    }
    GameObject* flat = GameObject::Create("flat");
    flat->transform().SetLocalPosition({1, 1, 0});
    flat->transform().SetLocalScale({2, 0, 1});
    const Vector3 local = flat->transform().InverseTransformPoint({5, 9, 0});
    EXPECT_FLOAT_EQ(local.x, 2);
    EXPECT_EQ(local.y, 0);
}

// A frame turned or scaled and set back, or turned or scaled from nothing, carries points as the
// whole arithmetic of every frame does, to the bit: one left with no turn (0 or -0) and a scale
// of one moves them by its place alone, any other still turns and scales them.
TEST_F(TransformPlace, AChangedFrameCarriesPointsAsTheWholeArithmeticDoes) {
    // Frame by frame from the leaf up, scaled, turned (but by 0 or -0) and moved.
    const auto carried = [](const Transform* t, Vector3 p) {
        for (; t; t = t->parent()) {
            p = Vector3::Scale(p, t->localScale());
            if ((std::bit_cast<uint32_t>(t->localRotation()) << 1) != 0) {
                const float r = t->localRotation() * engine::Mathf::Deg2Rad;
                const float c = std::cos(r), s = std::sin(r);
                p = {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
            }
            p = p + t->localPosition();
        }
        return p;
    };
    // Frame by frame from the root down (the scales here have no zero).
    const auto taken = [](const Transform* t, Vector3 p) {
        std::vector<const Transform*> way;
        for (; t; t = t->parent()) way.push_back(t);
        for (auto q = way.rbegin(); q != way.rend(); ++q) {
            p = p - (*q)->localPosition();
            if ((std::bit_cast<uint32_t>((*q)->localRotation()) << 1) != 0) {
                const float r = -(*q)->localRotation() * engine::Mathf::Deg2Rad;
                const float c = std::cos(r), s = std::sin(r);
                p = {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
            }
            const Vector3 by = (*q)->localScale();
            p = {p.x / by.x, p.y / by.y, p.z / by.z};
        }
        return p;
    };
    const std::function<void(Transform&)> changes[] = {
        [](Transform& t) { t.SetLocalScale({2, 2, 1}); },
        [](Transform& t) { t.SetLocalScale(Vector3::One()); },
        [](Transform& t) { t.SetLocalScale({1, 1, -1}); },
        [](Transform& t) { t.SetLocalRotation(30); },
        [](Transform& t) { t.SetLocalScale(Vector3::One()); },
        [](Transform& t) { t.SetLocalRotation(-0.0f); },
        [](Transform& t) { t.SetLocalScale({1, 1.5f, 1}); },
        [](Transform& t) { t.SetLocalRotation(-45); },
        [](Transform& t) { t.SetLocalScale(Vector3::One()); },
        [](Transform& t) { t.SetLocalRotation(0); },
    };
    GameObject* middle = GameObject::Create("middle", Chain(0, 3));
    middle->transform().SetLocalPosition({-0.3f, 0.45f, 0});
    GameObject* leaf = GameObject::Create("leaf", middle);
    leaf->transform().SetLocalPosition({1.1f, 0.2f, -0.1f});
    const Transform& t = leaf->transform();
    const Vector3 local{0.75f, -1.25f, 0.5f}, world{3.5f, -2.25f, 0.5f};
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(testing::Message() << "after change " << i);
        changes[i](middle->transform());
        EXPECT_EQ(Bits(t.position()), Bits(carried(t.parent(), t.localPosition())));
        EXPECT_EQ(Bits(t.TransformPoint(local)), Bits(carried(&t, local)));
        EXPECT_EQ(Bits(t.InverseTransformPoint(world)), Bits(taken(&t, world)));
        Vector3 scale = t.localScale();
        for (const Transform* p = t.parent(); p; p = p->parent()) scale = Vector3::Scale(scale, p->localScale());
        EXPECT_EQ(Bits(t.lossyScale()), Bits(scale));
    }
}

}  // namespace
