/*
 * Checks that a frame animation puts the right sprite name on a renderer at each sampled step, and
 * that it finishes, loops, restarts and changes target as told. The fixture builds an object with
 * a renderer and a three-sprite animation, and keeps the renderer and a count of finish notices
 * for the tests to read. Timing is checked in whole application steps, not seconds, so a change of
 * sprite is pinned to an exact step.
 */
#include "AnimFixture.h"

#include "engine/anim/FrameAnimation.h"
#include "engine/render/SpriteRenderer.h"

using engine::Action;
using engine::FrameAnimation;
using engine::GameObject;

namespace {

class FrameAnimationTest : public animtest::AnimTest {
protected:
    FrameAnimation* Make(bool loop) {
        GameObject* o = GameObject::Create("Smoke");
        sprite = o->AddComponent<engine::SpriteRenderer>();
        FrameAnimation* a = o->AddComponent<FrameAnimation>();
        a->sprites = {"smoke_0", "smoke_1", "smoke_2"};
        a->framesPerSecond = 10;
        a->loop = loop;
        a->onFinished.push_back(Action([this] { ++finished; }));
        return a;
    }
    // The sprite shown after each of the given frame counts, from the play.
    std::vector<std::string> Shown(FrameAnimation* a, std::initializer_list<int> at) {
        std::vector<std::string> out;
        a->Play();
        int done = 0;
        for (int frame : at) {
            // The counts are totals since Play, so only the difference is run: {0, 5, 6} runs 0, 5
            // and 1 steps. They must therefore be in ascending order.
            app.RunFrames(frame - done);
            done = frame;
            out.push_back(sprite->sprite);
        }
        return out;
    }

    engine::SpriteRenderer* sprite = nullptr;
    int finished = 0;
};

TEST_F(FrameAnimationTest, SinglePassShowsEachFrameForItsTimeThenReportsOnce) {
    FrameAnimation* a = Make(false);
    // 10 frames a second at 60 steps a second: a frame is 6 steps.
    EXPECT_EQ(Shown(a, {0, 5, 6, 11, 12, 17}),
              (std::vector<std::string>{"smoke_0", "smoke_0", "smoke_1", "smoke_1", "smoke_2", "smoke_2"}));
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(a->isPlaying());
    app.RunFrames(1);  // 0.3 s: one frame's time after the last frame
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(sprite->sprite, "smoke_2");
    // Runs well past the end to show that the notice is not repeated.
    app.RunFrames(30);
    EXPECT_EQ(finished, 1);
}

TEST_F(FrameAnimationTest, LoopStartsOverAndNeverFinishes) {
    FrameAnimation* a = Make(true);
    // One round is 3 sprites of 6 steps, 18 in all. Step 24 is 6 into the second round and shows
    // "smoke_1"; step 36 starts the third round with "smoke_0".
    EXPECT_EQ(Shown(a, {12, 18, 24, 36}), (std::vector<std::string>{"smoke_2", "smoke_0", "smoke_1", "smoke_0"}));
    a->Stop();
    // Six more steps would have moved a running animation on to "smoke_1".
    app.RunFrames(6);
    EXPECT_EQ(sprite->sprite, "smoke_0");
    EXPECT_EQ(finished, 0);
}

TEST_F(FrameAnimationTest, PlayAgainStartsFromTheFirstFrame) {
    FrameAnimation* a = Make(false);
    a->Play();
    // Step 13 lies just past the change to the third sprite at step 12, so the index is 2.
    app.RunFrames(13);
    EXPECT_EQ(a->frame(), 2);
    a->Play();
    EXPECT_EQ(a->frame(), 0);
    EXPECT_EQ(sprite->sprite, "smoke_0");
}

TEST_F(FrameAnimationTest, DrivesAnotherRendererWhenGivenOne) {
    FrameAnimation* a = Make(false);
    GameObject* other = GameObject::Create("Other");
    auto* target = other->AddComponent<engine::SpriteRenderer>();
    a->SetTarget(target);
    a->Play();
    EXPECT_EQ(target->sprite, "smoke_0");
    EXPECT_EQ(sprite->sprite, "");
}

}  // namespace
