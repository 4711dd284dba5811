/*
 * Plays tweens through engine frames and checks the values they drive, when they stop and whom
 * they tell. Timing tests use Mover, whose x runs from 0 to 10, together with the fixture's count
 * of finished calls. Direction and reset choose the starting end, and frames then carry the tween
 * on until it switches itself off. Sample goes round the clock and applies one point of the tween
 * at once, which the value and curve tests use.
 */
#include "AnimFixture.h"

#include "engine/Time.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/anim/TweenColor.h"
#include "engine/anim/TweenPosition.h"
#include "engine/anim/TweenRotation.h"
#include "engine/anim/TweenScale.h"
#include "engine/render/SpriteRenderer.h"

using engine::Action;
using engine::GameObject;
using engine::Tweener;
using engine::Vector3;

namespace {

class TweenTest : public animtest::AnimTest {
protected:
    // A position tween from (0, 0) to (10, 0), switched off until played.
    engine::TweenPosition* Mover(float duration = 1, float delay = 0) {
        // X() follows the newest mover only, so a test that makes another destroys the old one
        // first. The finished count runs on across movers.
        object = GameObject::Create("Mover");
        auto* t = object->AddComponent<engine::TweenPosition>();
        t->SetEnabled(false);
        t->from = {0, 0, 0};
        t->to = {10, 0, 0};
        t->duration = duration;
        t->delay = delay;
        t->AddOnFinished(Action([this] { ++finished; }));
        return t;
    }
    float X() const { return object->transform().localPosition().x; }

    GameObject* object = nullptr;
    int finished = 0;
};

TEST_F(TweenTest, OnceRunsFromStartToEndThenSwitchesOffAndReportsOnce) {
    auto* t = Mover(1);
    t->ResetToBeginning();
    t->PlayForward();
    EXPECT_FLOAT_EQ(X(), 0);
    app.RunSeconds(0.5);
    // At 60 frames a second one frame moves 10 / 60 = 0.17, so the tolerance allows for one frame
    // either way.
    EXPECT_NEAR(X(), 5, 0.2);
    EXPECT_TRUE(t->enabled());
    app.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FALSE(t->enabled());
    EXPECT_EQ(finished, 1);
    app.RunSeconds(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, FinishesOnTheFrameItsDurationHasPassed) {
    struct Case {
        const char* name;
        float duration;
        float delay;
        bool unscaled;
        float timeScale;
        int frames;  // from the frame of the play to the finished call
    };
    // Delay and duration add up: 0.5 + 0.5 s is 60 frames. At half speed 0.5 s of tween takes 1 s,
    // again 60. At time scale 0 a tween that ignores the scale still ends after 0.5 * 60 = 30.
    const Case cases[] = {
        {"one second", 1, 0, false, 1, 60},
        {"half a second after a half-second delay", 0.5f, 0.5f, false, 1, 60},
        {"scaled at half speed", 0.5f, 0, false, 0.5f, 60},
        {"unscaled goes on at time scale 0", 0.5f, 0, true, 0, 30},
        {"no duration ends at the next step", 0, 0, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finished = 0;
        auto* t = Mover(c.duration, c.delay);
        t->ignoreTimeScale = c.unscaled;
        engine::Time::SetTimeScale(c.timeScale);
        t->ResetToBeginning();
        t->PlayForward();
        int frames = 0;
        // The limit turns a tween that does not end into a failed count instead of an endless
        // loop.
        while (finished == 0 && frames < 600) {
            app.RunFrames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_FLOAT_EQ(X(), 10);
        engine::Time::SetTimeScale(1);
        GameObject::DestroyImmediate(object);
    }
}

TEST_F(TweenTest, DelayHoldsTheStartValueBackAndCountsAgainAfterAReset) {
    auto* t = Mover(1, 0.5f);
    // A value off the tween's path, so that a write during the delay would show.
    object->transform().SetLocalPosition({-3, 0, 0});
    t->PlayForward();
    app.RunSeconds(0.4);
    EXPECT_FLOAT_EQ(X(), -3);  // nothing shown during the delay
    app.RunSeconds(0.6);
    // Of the 1 s so far, half went to the delay and half to the move, so X is near 5. The reset
    // then writes the start value at once, and the full delay counts again.
    EXPECT_GT(X(), 0);
    t->ResetToBeginning();
    EXPECT_FLOAT_EQ(X(), 0);
    app.RunSeconds(0.4);
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(TweenTest, ReversePlaysBackToTheStart) {
    auto* t = Mover(1);
    // Direction first, then reset: the reset goes to the end where the current direction begins.
    // The other way round it would put X at 0, leaving nothing to play back.
    t->PlayReverse();
    t->ResetToBeginning();  // the beginning of a reverse play is the end
    EXPECT_FLOAT_EQ(X(), 10);
    app.RunSeconds(0.5);
    EXPECT_NEAR(X(), 5, 0.2);
    app.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(t->forward());
}

TEST_F(TweenTest, TurningRoundMidwayGoesBackFromWhereItIs) {
    auto* t = Mover(1);
    t->ResetToBeginning();
    t->PlayForward();
    app.RunSeconds(0.5);
    const float midway = X();
    // Without a reset the tween keeps its progress and only turns. From about 5 the way back takes
    // 0.5 s, and the forward play did not reach its end, so only one finish is counted.
    t->PlayReverse();
    app.RunSeconds(0.25);
    EXPECT_LT(X(), midway);
    app.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, LoopAndPingPongNeverFinish) {
    auto* loop = Mover(1);
    loop->style = Tweener::Style::LOOP;
    loop->ResetToBeginning();
    loop->PlayForward();
    app.RunSeconds(1.25);
    EXPECT_NEAR(X(), 2.5, 0.2);
    EXPECT_TRUE(loop->enabled());

    GameObject::DestroyImmediate(object);
    auto* pingPong = Mover(1);
    pingPong->style = Tweener::Style::PING_PONG;
    pingPong->ResetToBeginning();
    pingPong->PlayForward();
    app.RunSeconds(1.25);
    // The quarter past the first end runs backwards: 10 - 2.5 = 7.5. At 2.25 s it has turned at 0
    // as well and is a quarter up again.
    EXPECT_NEAR(X(), 7.5, 0.2);
    EXPECT_FALSE(pingPong->forward());
    app.RunSeconds(1.0);
    EXPECT_NEAR(X(), 2.5, 0.2);
    EXPECT_TRUE(pingPong->forward());
    EXPECT_EQ(finished, 0);
}

TEST_F(TweenTest, TweenEnabledInATemplatePlaysWhenItsObjectWakes) {
    GameObject* o = GameObject::Create("Blink", nullptr, false);
    // The tween itself is enabled from the start; only the inactive object holds it back.
    auto* scale = o->AddComponent<engine::TweenScale>();
    scale->from = {1, 1, 1};
    scale->to = {2, 2, 1};
    scale->duration = 0.5f;
    app.RunSeconds(1);
    EXPECT_EQ(o->transform().localScale(), Vector3::One());
    o->SetActive(true);
    app.RunSeconds(1);
    EXPECT_EQ(o->transform().localScale(), (Vector3{2, 2, 1}));
    EXPECT_FALSE(scale->enabled());
}

TEST_F(TweenTest, FinishedActionsAreKeptOnceAndMayBeReplacedFromTheirOwnCall) {
    auto* t = Mover(0.1f);
    class Owner : public engine::Component {
    public:
        int ends = 0;
        void End() { ++ends; }
    };
    Owner* owner = object->AddComponent<Owner>();
    // Drops the action Mover added, so the size below counts this test's own actions only.
    t->onFinished.clear();
    t->AddOnFinished(Action::Of(owner, &Owner::End));
    t->AddOnFinished(Action::Of(owner, &Owner::End));  // equal: not added twice
    EXPECT_EQ(t->onFinished.size(), 1u);
    int replaced = 0;
    // Replaces the list from inside a call made by that list. The run under way keeps to the old
    // list, so the new action waits for the next finish. The replacement also drops the owner's
    // action, which is why ends stays at 1.
    t->AddOnFinished(Action([&] { t->SetOnFinished(Action([&] { ++replaced; })); }));
    t->ResetToBeginning();
    t->PlayForward();
    app.RunSeconds(0.5);
    EXPECT_EQ(owner->ends, 1);
    EXPECT_EQ(replaced, 0);  // the list that ran was the one of the moment
    t->ResetToBeginning();
    t->PlayForward();
    app.RunSeconds(0.5);
    EXPECT_EQ(owner->ends, 1);
    EXPECT_EQ(replaced, 1);
    t->RemoveOnFinished(t->onFinished.front());
    EXPECT_TRUE(t->onFinished.empty());
}

TEST_F(TweenTest, FailingFinishedActionIsLoggedAndTheOthersRun) {
    auto* t = Mover(0.1f);
    // Placed ahead of Mover's action, since only a failure before it can show that the rest still
    // run.
    t->onFinished.insert(t->onFinished.begin(), Action([] { throw std::runtime_error("finish fault"); }));
    t->ResetToBeginning();
    t->PlayForward();
    app.RunSeconds(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(CountLog(engine::LogType::EXCEPTION, "finish fault"), 1);
}

TEST_F(TweenTest, EachKindDrivesItsValue) {
    GameObject* o = GameObject::Create("Target");
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();

    auto* rotation = o->AddComponent<engine::TweenRotation>();
    rotation->from = 0;
    rotation->to = 360;
    auto* scale = o->AddComponent<engine::TweenScale>();
    scale->from = {1, 1, 1};
    scale->to = {3, 3, 1};
    auto* alpha = o->AddComponent<engine::TweenAlpha>();
    alpha->from = 1;
    alpha->to = 0;
    // Halfway values: 360 * 0.5 = 180, 1 + 2 * 0.5 = 2 and 1 - 0.5 = 0.5. No frame runs, so the
    // tweens do not move on before the checks.
    for (Tweener* t : std::vector<Tweener*>{rotation, scale, alpha}) t->Sample(0.5f, false);
    EXPECT_FLOAT_EQ(o->transform().localRotation(), 180);
    EXPECT_EQ(o->transform().localScale(), (Vector3{2, 2, 1}));
    EXPECT_FLOAT_EQ(sprite->color.a, 0.5f);
    EXPECT_FLOAT_EQ(alpha->value(), 0.5f);

    auto* color = o->AddComponent<engine::TweenColor>();
    color->from = engine::Color::White();
    color->to = {1, 0, 0, 1};
    // Writes the whole colour, alpha included, to the same sprite, so it has to come after the
    // alpha checks.
    color->Sample(1, true);
    EXPECT_EQ(sprite->color, (engine::Color{1, 0, 0, 1}));
}

TEST_F(TweenTest, CurveShapesTheMoveAndMayOvershoot) {
    // A pop: up to 1.2 at 60 % of the time, back to 1 at the end.
    const engine::AnimationCurve pop({{1, 1}, {0, 0}, {0.6f, 1.2f}});
    struct Case {
        float at;
        float expected;
    };
    const Case cases[] = {{0, 0}, {0.3f, 0.6f}, {0.6f, 1.2f}, {0.8f, 1.1f}, {1, 1}, {-1, 0}, {2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        EXPECT_NEAR(pop.Evaluate(c.at), c.expected, 1e-5);
    }
    EXPECT_FLOAT_EQ(engine::AnimationCurve().Evaluate(0.25f), 0.25f);

    auto* t = Mover(1);
    t->animationCurve = pop;
    // The curve's 1.2 is not cut to 1: 10 * 1.2 = 12, past the end value.
    t->Sample(0.6f, false);
    EXPECT_FLOAT_EQ(X(), 12);
    t->ResetToBeginning();
    t->PlayForward();
    app.RunSeconds(1.1);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, ColourTweenCanDriveAnotherObjectsTarget) {
    GameObject* body = GameObject::Create("Body");
    auto* sprite = body->AddComponent<engine::SpriteRenderer>();
    GameObject* driver = GameObject::Create("Driver");
    auto* alpha = driver->AddComponent<engine::TweenAlpha>();
    alpha->from = 1;
    alpha->to = 0.25f;
    // The sprite sits on another object, so the tween must be pointed at it; the driver has no
    // colour of its own.
    alpha->SetTarget(sprite);
    alpha->Sample(1, true);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.25f);

    alpha->SetTarget(driver->AddComponent<animtest::EventLog>(std::vector<std::string>{}));
    EXPECT_EQ(CountLog(engine::LogType::WARNING, "has no colour to tween"), 1);
    // Without a target anywhere, a tween moves nothing and fails nothing.
    GameObject* bare = GameObject::Create("Bare");
    auto* lonely = bare->AddComponent<engine::TweenAlpha>();
    lonely->Sample(0.5f, false);
    EXPECT_FLOAT_EQ(lonely->value(), 1.0f);
}

}  // namespace
