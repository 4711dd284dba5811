// World points taken into an object's frame and back, through chains of parents that move, turn and
// scale, however deep.
#include "EngineFixture.h"

#include "engine/Transform.h"

#include <bit>
#include <cstdint>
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

}  // namespace
