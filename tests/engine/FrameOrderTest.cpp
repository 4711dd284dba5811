/*
 * Pins down the order of work inside one frame by letting components, coroutines, a tween, a UI
 * panel and a queued action write to one shared journal, which is then compared whole. A first
 * frame lets the objects start up and its entries are discarded; the second is set up to hold
 * every kind of work at once. Because the entire list is compared, an extra, missing or moved
 * entry fails the test.
 */
#include "EngineFixture.h"

#include "engine/Input.h"
#include "engine/MainThreadQueue.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/anim/Tweener.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"

#include <string>
#include <vector>

using engine::GameObject;
using engine::Routine;
using engine::Time;
using Journal = std::vector<std::string>;

namespace {

// Notes the frame's callbacks and the pointer's press on its object, as "object:what".
class Probe : public engine::UIEventHandler {
public:
    explicit Probe(Journal* journal_) : journal(journal_) {}
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        // Runs after the note, so whatever it triggers at once would appear behind
        // "button:Update".
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnPress(bool pressed) override { Note(pressed ? "OnPress" : "OnRelease"); }

    // Never finishes: it notes once per fixed step, after the wait, so two steps in a frame give
    // two entries.
    Routine EachFixedStep() {
        for (;;) {
            co_await engine::WaitForFixedUpdate();
            Note("fixed-step routine");
        }
    }
    Routine EachFrame() {
        for (;;) {
            co_await engine::NextFrame();
            Note("routine");
        }
    }

    // Reads the object's name, so the component must be attached before anything is noted.
    void Note(const std::string& what) { journal->push_back(gameObject()->name + ":" + what); }
    Journal* journal;
    // Left empty during the first frame; Update calls it only when it is set.
    std::function<void()> onUpdate;
};

// Notes the physics messages and the end of its object.
class Contacts : public engine::Component {
public:
    explicit Contacts(Journal* journal_) : journal(journal_) {}
    void OnTriggerEnter2D(engine::Collider2D* other) override { Note("TriggerEnter " + other->gameObject()->name); }
    void OnTriggerStay2D(engine::Collider2D* other) override { Note("TriggerStay " + other->gameObject()->name); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        Note("CollisionEnter " + c.collider->gameObject()->name);
    }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Note("CollisionStay " + c.collider->gameObject()->name); }
    // Bodies with this component may note it at the application's teardown too, after the
    // comparison.
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& what) { journal->push_back(gameObject()->name + ":" + what); }
    Journal* journal;
};

class NotedTween : public engine::Tweener {
public:
    explicit NotedTween(Journal* journal_) : journal(journal_) {}

protected:
    // Carries no object name, as one tween is enough here.
    void OnUpdate(float, bool) override { journal->push_back("tween"); }

private:
    Journal* journal;
};

class FrameOrder : public enginetest::EngineTest {
protected:
    // Builds a one-by-one box with no gravity, so bodies stay where they are put. A static body
    // gets a collider but no Rigidbody2D.
    GameObject* Body(const std::string& name, engine::Vector2 at, engine::Rigidbody2D::BodyType type, bool trigger) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetLocalPosition(at);
        if (type != engine::Rigidbody2D::BodyType::Static) {
            auto* rb = o->AddComponent<engine::Rigidbody2D>();
            rb->SetBodyType(type);
            rb->SetGravityScale(0);
        }
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->SetSize({1, 1});
        box->SetTrigger(trigger);
        return o;
    }
};

// One frame with two fixed steps (30 frames a second, a 0.02 s step: its second frame ends at
// 0.0667 s, past the steps at 0.04 and 0.06), everything the frame does written down in order.
TEST_F(FrameOrder, AFrameRunsInputFixedStepsUpdateRoutinesLateUpdateAnimationUIDestructionThenTheQueue) {
    Time::SetTargetFrameRate(30);
    GameObject* screen = GameObject::Create("screen");
    auto* panel = screen->AddComponent<engine::UIPanel>();
    GameObject* button = GameObject::Create("button", screen);
    auto* sprite = button->AddComponent<engine::UISprite>();
    sprite->SetDimensions(100, 100);
    Probe* probe = button->AddComponent<Probe>(&j);
    auto* tween = GameObject::Create("tween")->AddComponent<NotedTween>(&j);
    // Long enough to be still playing in the second frame, which needs a tween entry.
    tween->duration = 100;
    tween->PlayForward();
    GameObject* doomed = GameObject::Create("doomed");
    doomed->AddComponent<Contacts>(&j);
    // Gets the start-up work out of the way, including the panel's first batches, before the
    // journal is cleared.
    app.Frame();
    j.clear();

    // Posted between frames: a press on the button, two pairs of bodies that touch from the next
    // step on, the waits, and work for the frame's Update.
    engine::Input::PressPointer(app.ui().WorldToScreen(button->transform().position()));
    // Boxes one unit wide touch when their centres are less than 1 apart: sensor and coin are 0.5
    // apart, ball and wall 0.99. The pairs lie 10 apart, so they do not mix. Coin and wall carry
    // no Contacts, so each touch is noted from one side.
    Body("sensor", {10, 0}, engine::Rigidbody2D::BodyType::Dynamic, true)->AddComponent<Contacts>(&j);
    Body("coin", {10.5f, 0}, engine::Rigidbody2D::BodyType::Static, false);
    Body("ball", {20, 0}, engine::Rigidbody2D::BodyType::Dynamic, false)->AddComponent<Contacts>(&j);
    Body("wall", {20.99f, 0}, engine::Rigidbody2D::BodyType::Kinematic, false);
    probe->StartCoroutine(probe->EachFixedStep());
    probe->StartCoroutine(probe->EachFrame());
    probe->onUpdate = [&] {
        // Asked for during Update, yet OnDestroy is expected after the UI batches, since
        // destruction waits for the end of the frame's work.
        GameObject::Destroy(doomed);
        GameObject::Create("added", screen)->AddComponent<engine::UISprite>();  // the panel's batches change
        // Posted during Update but expected last, which shows that the queue runs after
        // destruction in the same frame.
        engine::MainThreadQueue::Main().Post([&] { j.push_back("queued action"); });
    };
    // Added after the first frame, so the entry comes from the rebuild that the new sprite causes.
    panel->onRebuild.Add(engine::Action([&] { j.push_back("UI batches"); }));
    app.Frame();

    // Each fixed step runs FixedUpdate, then the physics messages, then the waiting routine. The
    // first step reports the contacts as Enter, the second as Stay.
    EXPECT_EQ(j, (Journal{
                        "button:OnPress",
                        "button:FixedUpdate",
                        "sensor:TriggerEnter coin",
                        "ball:CollisionEnter wall",
                        "button:fixed-step routine",
                        "button:FixedUpdate",
                        "sensor:TriggerStay coin",
                        "ball:CollisionStay wall",
                        "button:fixed-step routine",
                        "button:Update",
                        "button:routine",
                        "button:LateUpdate",
                        "tween",
                        "UI batches",
                        "doomed:OnDestroy",
                        "queued action",
                    }));
}

}  // namespace
