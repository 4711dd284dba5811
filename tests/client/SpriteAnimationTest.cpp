/*
 * Plays three-frame sprite animations, as one-shots and as loops, and samples which sprite is
 * shown at chosen times. Make() builds an object with either a UI sprite or a world sprite, fills
 * in the animation and calls Init; ShownAt then moves the application's clock and records what is
 * visible. The remaining checks cover the callbacks at the end of a run, the handling of the delay
 * and the report to an owning buff. Sample times sit between frame changes, so the small overshoot
 * of each wait doesn't matter.
 */
#include "ClientFixture.h"

#include "buffs/StageBuffEffectObject.h"
#include "client/SpriteAnimation.h"
#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UISprite.h"

#include <string>
#include <vector>

using engine::GameObject;

namespace {

// Records each object it is told about, so a test can check both which effect ended and how often.
class Buff : public StageBuffEffectObject {
public:
    void BuffEnd(GameObject* effectObject) override { ended.push_back(effectObject); }
    std::vector<GameObject*> ended;
};

class SpriteAnimationTest : public clienttest::ClientTest {
protected:
    // Short frames, so that each wait overshoots its time by a millisecond at most.
    void SetUp() override { engine::Time::SetTargetFrameRate(1000); }
    // The sprite component goes on before the animation. Init comes last because it works on the
    // delay set just above, turning a 0 into 0.1.
    SpriteAnimation* Make(bool ui, float delay, float cooltime = 0) {
        GameObject* o = GameObject::Create("Effect");
        if (ui) {
            o->AddComponent<engine::UISprite>();
        } else {
            o->AddComponent<engine::SpriteRenderer>();
        }
        SpriteAnimation* a = o->AddComponent<SpriteAnimation>();
        a->sprites = {"A", "B", "C"};
        a->delay = delay;
        a->cooltime = cooltime;
        a->Init();
        return a;
    }
    // A set uiSprite decides for the UI path; otherwise the world sprite is read.
    static std::string Shown(const SpriteAnimation* a) {
        return a->uiSprite ? a->uiSprite->spriteName() : a->spriteRenderer->sprite;
    }
    // The sprite shown at each of the given times (seconds from now).
    std::vector<std::string> ShownAt(const SpriteAnimation* a, const std::vector<double>& times) {
        std::vector<std::string> out;
        double now = 0;
        for (double t : times) {
            app.RunSeconds(t - now);
            now = t;
            out.push_back(a->gameObject()->activeSelf() ? Shown(a) : "hidden");
        }
        return out;
    }
};

TEST_F(SpriteAnimationTest, OneShotShowsEachFrameForItsDelayThenEndsAndHides) {
    for (bool ui : {false, true}) {
        SCOPED_TRACE(ui ? "UI sprite" : "world sprite");
        SpriteAnimation* a = Make(ui, 0.1f);
        std::vector<std::string> ends;
        // Noting whether the object is active at the moment of the call fixes the order: finish
        // first while still shown, then finish2, with the object hidden by the time control
        // returns.
        a->SetFinish([&] { ends.push_back(a->gameObject()->activeSelf() ? "finish while shown" : "finish hidden"); });
        a->finish2 = [&](SpriteAnimation* self) { ends.push_back(self == a ? "finish2 with itself" : "finish2 other"); };
        if (ui) {
            a->StartUIAnimation();
        } else {
            a->StartAnimation();
        }
        // The first sprite is up as soon as the start call returns, before any frame runs.
        EXPECT_EQ(Shown(a), "A");
        // With 0.1 seconds a frame, A lasts to 0.1, B to 0.2 and C to 0.3, so 0.29 still shows C
        // with no callback made. The next sample lies 0.02 later, at 0.31, past the end.
        EXPECT_EQ(ShownAt(a, {0.05, 0.15, 0.25, 0.29}), (std::vector<std::string>{"A", "B", "C", "C"}));
        EXPECT_TRUE(ends.empty());
        EXPECT_EQ(ShownAt(a, {0.02}), std::vector<std::string>{"hidden"});
        EXPECT_EQ(ends, (std::vector<std::string>{"finish while shown", "finish2 with itself"}));
        a->gameObject()->SetActive(true);  // showing it again does not replay
        app.RunSeconds(0.5);
        EXPECT_EQ(ends.size(), 2u);
        EXPECT_EQ(Shown(a), "C");
    }
}

TEST_F(SpriteAnimationTest, LoopHoldsTheLastFrameForCooltimePlusDelay) {
    SpriteAnimation* a = Make(false, 0.1f, 0.5f);
    a->StartLoopAnimation();
    // C appears at 0.2 and stays for 0.5 + 0.1 seconds, until 0.8. So 0.75 still shows C, 0.85 is
    // in the next round's A and 0.95 in its B.
    EXPECT_EQ(ShownAt(a, {0.05, 0.15, 0.25, 0.75, 0.85, 0.95}),
              (std::vector<std::string>{"A", "B", "C", "C", "A", "B"}));
    a->StartLoopAnimation();  // starts over; the earlier loop is stopped
    EXPECT_EQ(ShownAt(a, {0.05, 0.15}), (std::vector<std::string>{"A", "B"}));
    a->StopLoopAnimation();
    // Stopping leaves the current sprite in place and the object visible.
    EXPECT_EQ(ShownAt(a, {1.0}), std::vector<std::string>{"B"});
    EXPECT_TRUE(a->loopAnimationRoutine.IsNone());
    a->StopLoopAnimation();  // nothing to stop
}

TEST_F(SpriteAnimationTest, OneFrameLoopWaitsCooltimePlusDelayBetweenRepeats) {
    SpriteAnimation* a = Make(true, 0.1f, 0.5f);
    // Replaced after Make() has called Init; the loop goes by the list as it is when it starts.
    a->sprites = {"A"};
    a->StartUILoopAnimation();
    // With one frame the sprite's name would never change, so a foreign name serves as a marker.
    // The repeat is due after 0.5 + 0.1 seconds: X is still there at 0.55 and A is back at 0.65.
    a->uiSprite->SetSpriteName("X");  // the next repeat shows A again
    EXPECT_EQ(ShownAt(a, {0.55, 0.65}), (std::vector<std::string>{"X", "A"}));
}

TEST_F(SpriteAnimationTest, InitKeepsADelayAndGivesZeroATenth) {
    struct Case {
        float delay, expected;
    };
    for (const Case& c : {Case{0.25f, 0.25f}, Case{0, 0.1f}}) {
        SCOPED_TRACE(c.delay);
        SpriteAnimation* a = Make(false, c.delay);
        // Moved off zero so that the reset by the second Init can be seen. That Init also meets a
        // delay the first has already settled, and must leave it as it is.
        a->spriteN = 2;
        a->Init();
        EXPECT_FLOAT_EQ(a->delay, c.expected);
        EXPECT_EQ(a->spriteN, 0);
    }
}

TEST_F(SpriteAnimationTest, EffectFinishTellsTheOwningBuffWhichObjectEnded) {
    Buff* buff = GameObject::Create("Buff")->AddComponent<Buff>();
    SpriteAnimation* a = Make(false, 0.1f);
    a->SetParentBuffEffect(buff);
    a->SetEffectFinish();
    a->StartAnimation();
    // Three frames of 0.1 seconds end at 0.3, so the run is over by now.
    app.RunSeconds(0.35);
    EXPECT_EQ(buff->ended, std::vector<GameObject*>{a->gameObject()});
    a->SetParentBuffEffect(nullptr);
    a->EffectFinish();  // no owner: nothing
    EXPECT_EQ(buff->ended.size(), 1u);
}

}  // namespace
