/*
 * Drives animators frame by frame through the test application and checks what their clips do:
 * events fired, states entered, parameters kept and positions moved. The fixture loads one set of
 * clips and two controllers, and Make builds an object with an event log next to its animator, so
 * a test mostly plays a state, runs some seconds and reads the log. Times are chosen a little
 * before or after an event, since a frame lasts 1/60 second. Two further groups run the enemy
 * attack cycle on the real resource tree and test the event receiver without any application.
 */
#include "AnimFixture.h"

#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <stdexcept>

using engine::Animator;
using engine::GameObject;
using engine::LogType;

namespace {

// The tests depend on these numbers. "Swing" and "Spin" fire at 0.3 s, "Start" at the very
// beginning of a half-second loop, and "Chain" has two events at the same time. "Leap" moves the
// child named "Body", while "Slide" and "Sway" name no path and so move the animated object
// itself. "other" names no default state.
constexpr const char* kContent = R"({
  "clips": {
    "test/Idle": {"length": 1.0, "loop": true},
    "test/Swing": {"length": 1.0, "events": [{"time": 0.3, "function": "Hit", "int": 7}]},
    "test/Spin": {"length": 1.0, "loop": true, "events": [{"time": 0.3, "function": "Hit", "int": 1}]},
    "test/Start": {"length": 0.5, "loop": true, "events": [{"time": 0.0, "function": "Hit", "int": 0}]},
    "test/Chain": {"length": 1.0, "events": [
        {"time": 0.1, "function": "First"}, {"time": 0.1, "function": "Second"}, {"time": 0.5, "function": "Third"}]},
    "test/Lead": {"length": 0.5},
    "test/Silent": {"length": 1.0, "events": [{"time": 0.1, "function": "Nobody"}]},
    "test/Leap": {"length": 1.0, "positions": [{"path": "Body", "keys": [[0, 0, 0], [0.5, -4, 2], [1.0, -8, 0]]}]},
    "test/Slide": {"length": 1.0, "positions": [{"keys": [[0, 0, 0], [1.0, 10, 0]]}]},
    "test/Sway": {"length": 1.0, "loop": true, "positions": [{"keys": [[0, 0, 0], [1.0, 2, 0]]}]}
  },
  "controllers": {
    "hero": {
      "default": "Idle",
      "parameters": {
        "SwingSpeed": {"type": "float", "default": 1.0},
        "Combo": {"type": "int", "default": 2},
        "Grounded": {"type": "bool", "default": true},
        "Hurt": {"type": "trigger"}
      },
      "states": [
        {"name": "Idle", "clip": "test/Idle"},
        {"name": "Swing", "clip": "test/Swing", "speedParameter": "SwingSpeed"},
        {"name": "Spin", "clip": "test/Spin"},
        {"name": "Start", "clip": "test/Start"},
        {"name": "Chain", "clip": "test/Chain"},
        {"name": "Lead", "clip": "test/Lead", "next": "Idle"},
        {"name": "Silent", "clip": "test/Silent"},
        {"name": "Fast", "clip": "test/Swing", "speed": 2.0},
        {"name": "Leap", "clip": "test/Leap"},
        {"name": "Slide", "clip": "test/Slide"},
        {"name": "Sway", "clip": "test/Sway"}
      ]
    },
    "other": {"states": [{"name": "Pose", "clip": "test/Idle"}, {"name": "Swing", "clip": "test/Swing"}]}
  }
})";

class AnimatorTest : public animtest::AnimTest {
protected:
    void SetUp() override { Load(kContent); }

    // An animated object with an event log on it.
    Animator* Make(const char* controller = "hero") {
        object = GameObject::Create("Hero");
        // "Nobody" is not among the names, so the event of "Silent" finds no receiver.
        receiver = object->AddComponent<animtest::EventLog>(std::vector<std::string>{"Hit", "First", "Second", "Third"});
        Animator* a = object->AddComponent<Animator>();
        // An expectation rather than an assert, because googletest's fatal asserts need a function
        // that returns void.
        EXPECT_TRUE(a->SetController(controller));
        return a;
    }

    // Both point to what the latest Make built. Tests that loop over cases destroy the object
    // before the next one.
    GameObject* object = nullptr;
    animtest::EventLog* receiver = nullptr;
};

// The counts follow from the times. "Spin" passes 0.3, 1.3 and 2.3 within 2.5 s, which makes 3.
// "Start" lasts 0.5 s and fires at 0, 0.5 and 1.0 within 1.2 s, also 3. "Fast" covers 0.4 s of its
// clip in 0.2 s, which is past the event at 0.3.
TEST_F(AnimatorTest, ClipEventFiresOncePerPassOverItsTime) {
    struct Case {
        const char* name;
        const char* state;
        double seconds;
        int expected;
    };
    const Case cases[] = {
        {"not looping, 0.3 s event, before it", "Swing", 0.25, 0},
        {"not looping, 0.3 s event, run past the end", "Swing", 2.0, 1},
        {"looping, 0.3 s event, two and a half passes", "Spin", 2.5, 3},
        {"looping, event at 0 fires at each pass's start", "Start", 1.2, 3},
        {"twice the state speed halves the time", "Fast", 0.2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator* a = Make();
        a->Play(c.state);
        app.RunSeconds(c.seconds);
        EXPECT_EQ(static_cast<int>(receiver->seen.size()), c.expected);
        // Removed at once, so that the animator of one case does not keep running during the next.
        GameObject::DestroyImmediate(object);
    }
}

TEST_F(AnimatorTest, ClipEventAtPointThreeSecondsFiresOnceOnTheFrameThatPassesIt) {
    Animator* a = Make();
    a->Play("Swing");
    // Below any frame count, so it marks that the event has not fired yet.
    int64_t firedAt = -1;
    // Takes the place of the log's own "Hit" handler, so this event no longer reaches the seen
    // list.
    receiver->On("Hit", [&](int arg) {
        EXPECT_EQ(arg, 7);
        EXPECT_EQ(firedAt, -1) << "fired twice";
        firedAt = engine::Time::frameCount();
    });
    const int64_t start = engine::Time::frameCount();
    // Three times the clip's length, which gives a second firing time to show up.
    app.RunSeconds(3);
    // 0.3 s is frame 18 at 60 frames a second; the step that ends past it fires the event.
    EXPECT_EQ(firedAt - start, 19);
    EXPECT_EQ(CountLogs(LogType::WARNING), 0);
}

TEST_F(AnimatorTest, RelayOnChildForwardsEventsToParentsHandler) {
    // The parent has the handler; the animator sits on a child with a relay.
    class Boss : public engine::Component {
    public:
        std::vector<int> hits;
        void Hit(int n) { hits.push_back(n); }
    };
    class BossRelay : public engine::Component, public engine::AnimationEventReceiver {
    public:
        Boss* boss = nullptr;
        // The parent is read when the event arrives, not when the handler is registered. That is
        // why it can be set after AddComponent has run this constructor.
        BossRelay() { RegisterAnimationEvent("Hit", [this](int n) { boss->Hit(n); }); }
    };
    GameObject* root = GameObject::Create("Boss");
    Boss* boss = root->AddComponent<Boss>();
    GameObject* model = GameObject::Create("model", root);
    // Has to happen before the clip reaches its event, since the handler calls through this
    // pointer.
    model->AddComponent<BossRelay>()->boss = boss;
    Animator* a = model->AddComponent<Animator>();
    a->SetController("hero");
    a->Play("Swing");
    app.RunSeconds(1.5);
    EXPECT_EQ(boss->hits, std::vector<int>{7});
}

TEST_F(AnimatorTest, EveryReceiverOnTheObjectGetsTheEventAndNoneIsWarned) {
    Animator* a = Make();
    // A second receiver on the same object. Both must get the event; the first one does not use it
    // up.
    auto* second = object->AddComponent<animtest::EventLog>(std::vector<std::string>{"Hit"});
    a->Play("Swing");
    app.RunSeconds(1);
    EXPECT_EQ(receiver->seen, std::vector<std::string>{"Hit(7)"});
    EXPECT_EQ(second->seen, std::vector<std::string>{"Hit(7)"});

    a->Play("Silent");
    app.RunSeconds(0.5);
    // The event at 0.1 s lies inside the half second run. Its missing receiver is reported by
    // name, once.
    EXPECT_EQ(CountLog(LogType::WARNING, "'Nobody' has no receiver"), 1);
}

TEST_F(AnimatorTest, HandlerThatPlaysAnotherStateCutsTheRestOfTheOldClip) {
    Animator* a = Make();
    // Writes the bare name, without the argument the log's own handler would add.
    receiver->On("First", [&](int) {
        receiver->seen.push_back("First");
        // Changes the state from inside the event. "Second" is due at the same 0.1 s and "Third"
        // at 0.5 s, and neither may fire once "Chain" has been left.
        a->Play("Idle");
    });
    a->Play("Chain");
    app.RunSeconds(1.5);
    EXPECT_EQ(receiver->seen, std::vector<std::string>{"First"});
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Idle");
}

TEST_F(AnimatorTest, HandlerThatDestroysTheObjectEndsTheStep) {
    Animator* a = Make();
    // Kept outside the object, because the receiver and its list are destroyed along with it.
    std::vector<std::string> seen;
    receiver->On("First", [&](int) {
        seen.push_back("First");
        // Destroys the animator while it is still handing out events. "Second" is due at the same
        // time, so it would be the next one called if the step went on.
        GameObject::DestroyImmediate(object);
    });
    receiver->On("Second", [&](int) { seen.push_back("Second"); });
    a->Play("Chain");
    app.RunSeconds(0.5);
    EXPECT_EQ(seen, std::vector<std::string>{"First"});
}

TEST_F(AnimatorTest, FailingHandlerIsLoggedAndTheNextEventStillFires) {
    Animator* a = Make();
    // The exception must not leave the step: it is logged, and "Second", due at the same moment,
    // still fires.
    receiver->On("First", [](int) { throw std::runtime_error("handler fault"); });
    a->Play("Chain");
    app.RunSeconds(1.5);
    EXPECT_EQ(CountLog(LogType::EXCEPTION, "handler fault"), 1);
    // "First" is missing because the throwing handler replaced the one that logs. Events without
    // an "int" arrive with 0.
    EXPECT_EQ(receiver->seen, (std::vector<std::string>{"Second(0)", "Third(0)"}));
}

TEST_F(AnimatorTest, PlayKeepsAPlayingStateUnlessGivenATime) {
    Animator* a = Make();
    a->Play("Spin");
    app.RunSeconds(0.5);
    const float before = a->GetCurrentAnimatorStateInfo().normalizedTime;
    // Half a second of a one-second clip; the tolerance of 0.02 is a little more than one frame.
    EXPECT_NEAR(before, 0.5, 0.02);
    // The same state without a time changes nothing, so game code may call this again and again
    // without restarting the clip.
    a->Play("Spin");
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, before);
    // A given time restarts even the state that is playing. 0 goes back to the start, and 0.5
    // below enters the other state in its middle.
    a->Play("Spin", -1, 0);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 0);
    a->Play("Swing", 0, 0.5f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, UnknownStateIsWarnedAndTheCurrentOneGoesOn) {
    Animator* a = Make();
    a->Play("Spin");
    a->Play("Nope");
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Spin");
    EXPECT_EQ(CountLog(LogType::WARNING, "no state 'Nope'"), 1);
    EXPECT_TRUE(a->HasState(0, "Spin"));
    EXPECT_FALSE(a->HasState(0, "Nope"));
    // "Spin" exists, but on layer 0; asking for it on layer 1 gives false.
    EXPECT_FALSE(a->HasState(1, "Spin"));
}

TEST_F(AnimatorTest, StateInfoDescribesTheCurrentState) {
    Animator* a = Make();
    auto info = a->GetCurrentAnimatorStateInfo();
    EXPECT_EQ(info.name, "Idle");  // the default state from the start
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_EQ(info.nameHash, Animator::StringToHash("Idle"));
    EXPECT_EQ(info.clipName, "Idle");  // of "test/Idle", as state and clip share a name in code
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    // "Swing" names this parameter as its speed, so the state's speed below reads 0.5.
    a->SetFloat("SwingSpeed", 0.5f);
    a->Play("Swing");
    info = a->GetCurrentAnimatorStateInfo();
    EXPECT_FLOAT_EQ(info.speed, 0.5f);
    EXPECT_FALSE(info.loop);
}

// The view read in place answers what the record with its copies answers, to the bit, through a
// looping clip, a clip played through, a state entered part way, a state change and a clip of
// another length than one second.
TEST_F(AnimatorTest, StateViewTellsWhatTheStateRecordTells) {
    Animator* a = Make();
    // Takes both forms at the same moment, with no frame between them, so any difference comes
    // from how they are computed.
    const auto same = [a](const char* when) {
        const Animator::StateInfo info = a->GetCurrentAnimatorStateInfo();
        const Animator::StateView view = a->currentState();
        EXPECT_EQ(view.name, info.name) << when;
        // Compares the bits because a plain float comparison would let 0 and -0 pass as equal.
        EXPECT_EQ(std::bit_cast<uint32_t>(view.normalizedTime), std::bit_cast<uint32_t>(info.normalizedTime)) << when;
        EXPECT_EQ(view.loop, info.loop) << when;
    };
    same("the default state");
    app.RunSeconds(1.3);
    same("a loop past its first pass");
    a->Play("Swing");
    app.RunSeconds(0.4);
    same("part of a clip");
    app.RunSeconds(1.0);
    // Makes sure the clip really is past its end. 1.4 s of a one-second clip that does not loop
    // gives about 1.4, so the time is not held at 1.
    EXPECT_GT(a->currentState().normalizedTime, 1.0f);
    same("a clip played through");
    a->Play("Fast", 0, 0.25f);
    same("a state entered part way");
    app.RunSeconds(0.2);
    same("a faster state");
    a->Play("Start");
    // 0.7 s is 1.4 passes of the half-second loop, which shows up a mix-up of seconds and
    // normalized time that a one-second clip would hide.
    app.RunSeconds(0.7);
    same("a loop of half a second");

    // An animator without a controller must answer too, with an empty name and the same values in
    // both forms.
    auto* bare = GameObject::Create("Bare")->AddComponent<Animator>();
    EXPECT_TRUE(bare->currentState().name.empty());
    EXPECT_EQ(bare->currentState().normalizedTime, bare->GetCurrentAnimatorStateInfo().normalizedTime);
    EXPECT_EQ(bare->currentState().loop, bare->GetCurrentAnimatorStateInfo().loop);
}

// The animator's speed, the state's speed and the time scale multiply. With speed 2 at time scale
// 0.5, one real second plays 2 × 0.5 = 1 second of the clip. Unscaled mode leaves the time scale
// out.
TEST_F(AnimatorTest, TimeFollowsAnimatorSpeedStateSpeedAndUpdateMode) {
    struct Case {
        const char* name;
        float animatorSpeed;
        float swingSpeed;
        float timeScale;
        Animator::UpdateMode mode;
        float expected;  // normalized time after one unscaled second
    };
    const Case cases[] = {
        {"plain", 1, 1, 1, Animator::UpdateMode::NORMAL, 1.0f},
        {"speed parameter halves", 1, 0.5f, 1, Animator::UpdateMode::NORMAL, 0.5f},
        {"animator speed 0 stops", 0, 1, 1, Animator::UpdateMode::NORMAL, 0.0f},
        {"time scale 0 stops scaled time", 1, 1, 0, Animator::UpdateMode::NORMAL, 0.0f},
        {"unscaled time goes on at time scale 0", 1, 1, 0, Animator::UpdateMode::UNSCALED_TIME, 1.0f},
        {"time scale 0.5 with speed 2", 2, 1, 0.5f, Animator::UpdateMode::NORMAL, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator* a = Make();
        a->speed = c.animatorSpeed;
        a->updateMode = c.mode;
        a->SetFloat("SwingSpeed", c.swingSpeed);
        a->Play("Swing");
        // Set just for the run below. It is global, so it is put back to 1 before the next case.
        engine::Time::SetTimeScale(c.timeScale);
        app.RunSeconds(1.0);
        EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, c.expected, 0.02);
        engine::Time::SetTimeScale(1);
        GameObject::DestroyImmediate(object);
    }
}

TEST_F(AnimatorTest, DisabledAnimatorPausesAndGoesOnWhereItWas) {
    Animator* a = Make();
    a->Play("Swing");
    // Stops at 0.2 s, short of the event at 0.3.
    app.RunSeconds(0.2);
    a->SetEnabled(false);
    app.RunSeconds(1.0);
    EXPECT_TRUE(receiver->seen.empty());
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Swing");
    a->SetEnabled(true);
    // Together with the first run this makes 0.4 s of the clip, past the event. The second spent
    // disabled does not count.
    app.RunSeconds(0.2);
    EXPECT_EQ(receiver->seen, std::vector<std::string>{"Hit(7)"});
}

TEST_F(AnimatorTest, DeactivatedObjectComesBackInTheDefaultStateWithDefaultParameters) {
    Animator* a = Make();
    a->Play("Spin");
    a->SetInteger("Combo", 5);
    // Switching the object off and on resets the animator, unlike disabling just the component:
    // state and parameters return to the controller's defaults.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Idle");
    EXPECT_EQ(a->GetInteger("Combo"), 2);
}

// The clip lasts 0.5 s, so the state still holds at 0.45 s and has moved on to its "next" state at
// 0.55 s.
TEST_F(AnimatorTest, StateWithAFollowerMovesOnWhenItsClipEnds) {
    Animator* a = Make();
    a->Play("Lead");
    app.RunSeconds(0.45);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Lead");
    app.RunSeconds(0.1);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Idle");
}

TEST_F(AnimatorTest, ParametersKeepTheirTypes) {
    Animator* a = Make();
    EXPECT_FLOAT_EQ(a->GetFloat("SwingSpeed"), 1.0f);
    EXPECT_EQ(a->GetInteger("Combo"), 2);
    EXPECT_TRUE(a->GetBool("Grounded"));
    // A trigger is read through GetBool: it is false until set and stays true here until it is
    // reset.
    EXPECT_FALSE(a->GetBool("Hurt"));
    a->SetFloat("SwingSpeed", 2.5f);
    a->SetInteger("Combo", 3);
    a->SetBool("Grounded", false);
    a->SetTrigger("Hurt");
    EXPECT_FLOAT_EQ(a->GetFloat("SwingSpeed"), 2.5f);
    EXPECT_EQ(a->GetInteger("Combo"), 3);
    EXPECT_FALSE(a->GetBool("Grounded"));
    EXPECT_TRUE(a->GetBool("Hurt"));
    a->ResetTrigger("Hurt");
    EXPECT_FALSE(a->GetBool("Hurt"));
    // The calls so far all used the matching type, so none of them may warn.
    EXPECT_EQ(CountLogs(LogType::WARNING), 0);

    a->SetFloat("Combo", 1.0f);  // wrong type: nothing changes
    a->SetBool("Missing", true);
    EXPECT_EQ(a->GetInteger("Combo"), 3);
    // The warning names both the parameter and its real type; an undeclared name gets a different
    // one.
    EXPECT_EQ(CountLog(LogType::WARNING, "'Combo', which is a int parameter"), 1);
    EXPECT_EQ(CountLog(LogType::WARNING, "parameter 'Missing' does not exist"), 1);
}

TEST_F(AnimatorTest, ControllerCanBeSwappedAtRunTime) {
    Animator* a = Make();
    a->Play("Spin");
    a->SetController("other");
    // With no default named, the controller starts in its first state.
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Pose");
    EXPECT_FALSE(a->HasState(0, "Spin"));

    // A second animator takes over the first one's controller, as shadows copy the character.
    GameObject* shadow = GameObject::Create("Shadow");
    Animator* copy = shadow->AddComponent<Animator>();
    copy->SetController(a->runtimeAnimatorController());
    EXPECT_EQ(copy->GetCurrentAnimatorStateInfo().name, "Pose");

    // An unknown name answers false and leaves the controller in place.
    EXPECT_FALSE(a->SetController("missing"));
    EXPECT_EQ(a->runtimeAnimatorController()->name, "other");
    EXPECT_EQ(CountLog(LogType::WARNING, "no animator controller named 'missing'"), 1);

    // Null takes the controller away. The animator stays usable: its state has an empty name, and
    // Play just warns.
    a->SetController(nullptr);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "");
    a->Play("Pose");
    EXPECT_EQ(CountLog(LogType::WARNING, "has no controller"), 1);
}

TEST_F(AnimatorTest, RootMotionIsAFlagTheGameReads) {
    Animator* a = Make();
    EXPECT_FALSE(a->applyRootMotion);
    a->applyRootMotion = true;
    a->Play("Spin");
    app.RunSeconds(0.5);
    EXPECT_TRUE(a->applyRootMotion);
    // The flag alone moves nothing. "Spin" has no position track, so the object stays where it
    // was.
    EXPECT_EQ(object->transform().localPosition(), engine::Vector3::Zero());  // the clip tracks no position
}

// Position tracks: a child's place follows its keys linearly and stays at the last key after the
// clip; a track of the animated object sets its place without root motion and adds its change
// with it, so a move the code makes meanwhile is kept.
TEST_F(AnimatorTest, PositionTracksMoveTheChildOrTheObjectAlongTheirKeys) {
    struct Case {
        const char* name;
        const char* state;
        bool rootMotion;
        // Shows the difference between setting and adding. "Slide" stands at 5 after half a second
        // and code adds 3. Without root motion the track overwrites that and ends at 10; with it
        // the track adds its remaining 5 and ends at 13.
        float codeMoveX;  // added by code at the clip's middle
        float middleX, middleY;
        float endX;
    };
    const Case cases[] = {
        {"child along its keys", "Leap", false, 0, -4, 2, -8},
        {"object set without root motion", "Slide", false, 3, 5, 0, 10},
        {"object moved by its change with root motion", "Slide", true, 3, 5, 0, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator* a = Make();
        GameObject* body = GameObject::Create("Body");
        body->transform().SetParent(&object->transform(), false);
        a->applyRootMotion = c.rootMotion;
        a->Play(c.state);
        app.RunSeconds(0.5);
        // The track of "Leap" names the child's path; that of "Slide" has no path and moves the
        // animated object.
        engine::Transform& moved = std::string(c.state) == "Leap" ? body->transform() : object->transform();
        // The tolerances leave room for a frame more or less: "Slide" covers about 0.17 in one
        // frame, and "Leap" rises about 0.07.
        EXPECT_NEAR(moved.localPosition().x, c.middleX, 0.2f);
        EXPECT_NEAR(moved.localPosition().y, c.middleY, 0.1f);
        moved.SetLocalPosition(moved.localPosition() + engine::Vector3{c.codeMoveX, 0, 0});
        // Reaches 1.2 s in all, past the end of both one-second clips.
        app.RunSeconds(0.7);
        EXPECT_NEAR(moved.localPosition().x, c.endX, 0.2f) << "the last key, and nothing after the clip";
        // Moved far off on purpose: a finished clip that still wrote its last key would pull the
        // place back.
        moved.SetLocalPosition({100, moved.localPosition().y, 0});
        app.RunSeconds(0.2);
        EXPECT_FLOAT_EQ(moved.localPosition().x, 100) << "a played clip leaves the place to the code";
        GameObject::DestroyImmediate(object);
    }
}

// Each pass adds its change of 2, so 2.5 passes give 5. Setting the place from the keys would jump
// back to 0 at each loop and never go above 2.
TEST_F(AnimatorTest, ALoopingTrackWithRootMotionCarriesOnOverEachPass) {
    Animator* a = Make();
    a->applyRootMotion = true;
    a->Play("Sway");
    app.RunSeconds(2.5);
    EXPECT_NEAR(object->transform().localPosition().x, 5, 0.2f) << "2 a pass, 2.5 passes";
}

}  // namespace

namespace {

// The enemy attack cycle of the sample pack, driven by its clip events as the enemy code drives it.
class EnemyCycle : public engine::Component, public engine::AnimationEventReceiver {
public:
    std::vector<std::string> steps;
    // Must be set before the first event, because the handlers play the next state through it.
    Animator* animator = nullptr;
    EnemyCycle() {
        RegisterAnimationEvent("AttackReadyAniStart", [this] {
            steps.push_back("ready");
            // The ready clip does not lead on by itself here: its first event starts the attack
            // from inside the handler.
            animator->Play("Attack");
        });
        RegisterAnimationEvent("AttackAniStart", [this] { steps.push_back("hit"); });
        RegisterAnimationEvent("AttackFinishAniEnd", [this] {
            steps.push_back("finish");
            animator->Play("Idle");
        });
    }
};

TEST(AnimatorSamplePack, EnemyAttackCycleRunsOnItsClipEvents) {
    const auto saved = engine::Resources::Root();
    engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
    {
        // The inner block ends the application before the resource root is put back.
        engine::Application app;
        GameObject* enemy = GameObject::Create("Enemy");
        auto* cycle = enemy->AddComponent<EnemyCycle>();
        cycle->animator = enemy->AddComponent<Animator>();
        ASSERT_TRUE(cycle->animator->SetController("enemy"));
        ASSERT_TRUE(cycle->animator->HasState(0, "AttackReady"));
        // Set before the cycle starts. It doubles the real time until the hit.
        cycle->animator->SetFloat("AttackSpeed", 0.5f);  // the attack clip at half speed
        cycle->animator->Play("AttackReady");
        // Three frames, enough for the ready event at the clip's start to switch to "Attack".
        app.RunSeconds(0.05);
        EXPECT_EQ(cycle->steps, std::vector<std::string>{"ready"});
        EXPECT_EQ(cycle->animator->GetCurrentAnimatorStateInfo().name, "Attack");
        app.RunSeconds(0.15);  // the hit at 0.1 s of the clip is 0.2 s away at half speed
        EXPECT_EQ(cycle->steps, std::vector<std::string>{"ready"});
        // Passes 0.2 s counted from the start of the attack, which itself began a little after the
        // ready state.
        app.RunSeconds(0.1);
        EXPECT_EQ(cycle->steps, (std::vector<std::string>{"ready", "hit"}));
        app.RunSeconds(1.0);  // the attack ends into "AttackFinish", whose end event goes back to idle
        EXPECT_EQ(cycle->steps, (std::vector<std::string>{"ready", "hit", "finish"}));
        EXPECT_EQ(cycle->animator->GetCurrentAnimatorStateInfo().name, "Idle");
    }
    engine::Resources::SetRoot(saved);
}

}  // namespace

namespace {

// A receiver whose handlers are registered from outside, noting what each was given.
class Receiver : public engine::AnimationEventReceiver {
public:
    std::vector<std::string> seen;
    // Registers a handler without a parameter; the event's number is dropped and just the tag is
    // noted.
    void Plain(const std::string& function, const std::string& tag) {
        RegisterAnimationEvent(function, [this, tag] { seen.push_back(tag); });
    }
    // Registers a handler that takes the number, so tag "a" with 3 is noted as "a3".
    void WithArgument(const std::string& function, const std::string& tag) {
        RegisterAnimationEvent(function, [this, tag](int n) { seen.push_back(tag + std::to_string(n)); });
    }
    // Its first call replaces it by a plain handler, which the next call runs.
    void ReplacedOnFirstCall(const std::string& function) {
        // Registering the same name from inside its own handler replaces the function that is
        // running. It then still uses its captures and its argument, so the receiver must keep the
        // old function alive until the call returns.
        RegisterAnimationEvent(function, [this, function](int n) {
            Plain(function, "after");
            seen.push_back("before" + std::to_string(n));
        });
    }
};

// Both kinds of handler share one set of names, so a later registration replaces an earlier one
// whatever its kind. No application or animator is needed, as the events are handed in directly.
TEST(AnimationEventReceiver, TheLatestHandlerOfANameTakesItsEvents) {
    struct Case {
        const char* name;
        std::function<void(Receiver&)> registerAll;
        std::vector<std::string> expected;  // after "Hit" with 3, "Hit" with 4, "Miss" with 5
    };
    const Case cases[] = {
        {"one with the argument", [](Receiver& r) { r.WithArgument("Hit", "a"); }, {"a3", "a4"}},
        {"one without", [](Receiver& r) { r.Plain("Hit", "p"); }, {"p", "p"}},
        {"without, then with",
         [](Receiver& r) {
             r.Plain("Hit", "p");
             r.WithArgument("Hit", "a");
         },
         {"a3", "a4"}},
        {"with, then without",
         [](Receiver& r) {
             r.WithArgument("Hit", "a");
             r.Plain("Hit", "p");
         },
         {"p", "p"}},
        {"names beside each other",
         [](Receiver& r) {
             // Three names close to each other, registered out of order, to show that a lookup
             // finds its own entry.
             r.WithArgument("Miss", "m");
             r.WithArgument("Hit", "a");
             r.Plain("HitAgain", "x");
         },
         {"a3", "a4", "m5"}},
        {"a handler that replaces itself", [](Receiver& r) { r.ReplacedOnFirstCall("Hit"); }, {"before3", "after"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case, so handlers and notes do not carry over.
        Receiver receiver;
        c.registerAll(receiver);
        EXPECT_TRUE(receiver.ReceiveAnimationEvent("Hit", 3));
        EXPECT_TRUE(receiver.ReceiveAnimationEvent("Hit", 4));
        // Few cases register "Miss", so the expected answer is asked for first: receiving returns
        // true exactly when a handler exists.
        const bool miss = receiver.HandlesAnimationEvent("Miss");
        EXPECT_EQ(receiver.ReceiveAnimationEvent("Miss", 5), miss);
        // "Hi" is the beginning of "Hit", and "HitAgai" that of "HitAgain". A name has to match in
        // full, and an unmatched event adds nothing to the notes.
        EXPECT_FALSE(receiver.ReceiveAnimationEvent("Hi", 6));
        EXPECT_FALSE(receiver.HandlesAnimationEvent("HitAgai"));
        EXPECT_EQ(receiver.seen, c.expected);
    }
}

}  // namespace
