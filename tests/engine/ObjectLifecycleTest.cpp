/*
 * Checks when components get their callbacks and how objects are created, moved in the hierarchy
 * and destroyed. The usual pattern is that components write their label and callback name into the
 * journal j, app runs frames, and the journal is compared as an ordered list. Activation callbacks
 * land in it during the call that causes them, while Start, the updates and a plain Destroy wait
 * for a frame. Clearing j between steps isolates the part under check. The later tests look at
 * destruction from inside destruction, and at the order of the per-frame lists when components
 * leave, return or join.
 */
#include "EngineFixture.h"

#include "engine/SingleInstance.h"
#include "engine/Time.h"

#include <stdexcept>

using engine::GameObject;
using enginetest::EngineTest;
using enginetest::Recorder;
using Journal = std::vector<std::string>;

namespace {

class ObjectLifecycle : public EngineTest {};

TEST_F(ObjectLifecycle, ActiveObjectAwakesAtOnceAndStartsBeforeFirstUpdate) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>(&j, "a");
    EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable"}));
    app.Frame();
    // Ends the test before j[2] is read if the frame added too few entries.
    ASSERT_GE(j.size(), 4u);
    EXPECT_EQ(j[2], "a:Start");
    EXPECT_NE(std::find(j.begin(), j.end(), "a:Update"), j.end());
    EXPECT_EQ(std::count(j.begin(), j.end(), "a:Start"), 1);
}

TEST_F(ObjectLifecycle, AwakeWaitsForFirstActivationInTheHierarchy) {
    auto* parent = GameObject::Create("parent", nullptr, false);
    auto* child = GameObject::Create("child", parent);
    child->AddComponent<Recorder>(&j, "c");
    app.RunFrames(3);
    EXPECT_TRUE(j.empty());
    // The child's own flag stays true; it is the parent that keeps it out of the active hierarchy.
    // Activating the parent is therefore enough to awake it, and that happens inside the SetActive
    // call, with no frame run.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"c:Awake", "c:OnEnable"}));
}

TEST_F(ObjectLifecycle, EnableAndDisableFollowEveryActivationChange) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>(&j, "a");
    app.Frame();
    j.clear();
    // Switching the object and switching the component give the same pair of callbacks, each
    // within its call, so no frame is needed before the check.
    go->SetActive(false);
    go->SetActive(true);
    r->SetEnabled(false);
    r->SetEnabled(true);
    EXPECT_EQ(j, (Journal{"a:OnDisable", "a:OnEnable", "a:OnDisable", "a:OnEnable"}));
    app.Frame();
    EXPECT_EQ(std::count(j.begin(), j.end(), "a:Start"), 0);  // Start ran once, long ago
}

TEST_F(ObjectLifecycle, DisabledComponentAwakesButNeitherEnablesNorUpdates) {
    auto* go = GameObject::Create("a", nullptr, false);
    auto* r = go->AddComponent<Recorder>(&j, "a");
    // Set before the first activation, when Awake has not run yet. Activating the object still
    // awakes the component, but its own flag holds back OnEnable, Start and the updates through
    // both frames.
    r->SetEnabled(false);
    go->SetActive(true);
    app.RunFrames(2);
    EXPECT_EQ(j, (Journal{"a:Awake"}));
}

TEST_F(ObjectLifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>(&j, "a");
    engine::Handle<GameObject> handle(go);
    app.Frame();
    j.clear();
    GameObject::Destroy(go);
    EXPECT_TRUE(handle);  // still there until the frame ends
    app.Frame();
    EXPECT_FALSE(handle);
    // Fixed steps do not fall evenly on frames, so the number that lands in this one is left out
    // of the check. What remains shows that the object still gets its updates in that frame before
    // OnDisable and OnDestroy.
    std::erase(j, "a:FixedUpdate");
    EXPECT_EQ(j, (Journal{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(ObjectLifecycle, DestroyImmediateTakesChildrenAndInvalidatesHandlesAtOnce) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent);
    child->AddComponent<Recorder>(&j, "c");
    engine::Handle<GameObject> childHandle(child);
    // Only the parent is named, yet the child's OnDisable and OnDestroy have both run, in that
    // order, when the call returns.
    GameObject::DestroyImmediate(parent);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(j, (Journal{"c:Awake", "c:OnEnable", "c:OnDisable", "c:OnDestroy"}));
    app.Frame();  // the memory goes here; nothing may touch it afterwards
    EXPECT_EQ(GameObject::Find("c"), nullptr);
}

TEST_F(ObjectLifecycle, HandleOfAReusedSlotDoesNotSeeTheNewObject) {
    auto* a = GameObject::Create("a");
    engine::Handle<GameObject> old(a);
    GameObject::DestroyImmediate(a);
    // This frame lets the destroyed object's slot go before b is created. A handle that looked at
    // the slot alone could then turn true again and stand for b.
    app.Frame();
    auto* b = GameObject::Create("b");
    EXPECT_FALSE(old);
    EXPECT_EQ(engine::Handle<GameObject>(b).Get(), b);
}

TEST_F(ObjectLifecycle, DelayedDestroyCountsScaledTime) {
    auto* go = GameObject::Create("a");
    engine::Handle<GameObject> h(go);
    GameObject::Destroy(go, 0.5f);
    // 0.4 s is short of the 0.5 s delay, and 0.4 + 0.2 = 0.6 s is past it. The 0.1 s on either
    // side keeps the rounding to whole frames out of the result.
    app.RunSeconds(0.4);
    EXPECT_TRUE(h);
    app.RunSeconds(0.2);
    EXPECT_FALSE(h);
}

class Thrower : public engine::Component {
public:
    int updates = 0;
    void Update() override {
        // Counted ahead of the throw, so that two updates show the component being called again in
        // the frame after its exception.
        ++updates;
        throw std::runtime_error("boom");
    }
};

TEST_F(ObjectLifecycle, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    auto* bad = GameObject::Create("bad")->AddComponent<Thrower>();
    GameObject::Create("good")->AddComponent<Recorder>(&j, "g");
    app.RunFrames(2);
    EXPECT_EQ(bad->updates, 2);
    // LateUpdate comes after the pass in which the other component threw, so two of them show that
    // both frames went on to their later passes.
    EXPECT_EQ(std::count(j.begin(), j.end(), "g:LateUpdate"), 2);
    EXPECT_EQ(CountLogs(engine::LogType::EXCEPTION), 2);
}

// Claims the shared pointer in Awake and gives it up in OnDestroy. The pointer is static and
// outlives the objects of a test, so its holder has to be destroyed for it to be null again.
class Manager : public engine::Component {
public:
    static inline Manager* instance = nullptr;
    void Awake() override { engine::ClaimInstance(instance, this); }
    void OnDestroy() override { engine::ReleaseInstance(instance, this); }
};

TEST_F(ObjectLifecycle, SecondSingleManagerDestroysItsObject) {
    auto* first = GameObject::Create("m1");
    first->AddComponent<Manager>();
    auto* second = GameObject::Create("m2");
    engine::Handle<GameObject> secondHandle(second);
    // Awake runs inside AddComponent, finds the place taken, and m2 is gone when the call returns,
    // so its result must not be used. The pointer still names the first manager afterwards.
    second->AddComponent<Manager>();
    EXPECT_FALSE(secondHandle);
    EXPECT_EQ(Manager::instance->gameObject(), first);
    GameObject::DestroyImmediate(first);
    EXPECT_EQ(Manager::instance, nullptr);
}

TEST_F(ObjectLifecycle, FindsComponentsAlongTheHierarchy) {
    auto* root = GameObject::Create("root");
    auto* mid = GameObject::Create("mid", root);
    auto* leaf = GameObject::Create("leaf", mid);
    auto* r = root->AddComponent<Recorder>(&j, "r");
    auto* l = leaf->AddComponent<Recorder>(&j, "l");
    // The searches begin with the object itself: leaf finds its own l, while mid has no Recorder
    // and finds r above it and l below it.
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), l);
    EXPECT_EQ(mid->GetComponentInParent<Recorder>(), r);
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(), l);
    EXPECT_EQ(root->transform().Find("mid/leaf"), &leaf->transform());
    EXPECT_EQ(root->transform().Find("mid/none"), nullptr);
    // Takes leaf out of the active hierarchy through its parent. The plain search then skips l and
    // counts 1, and passing true includes inactive objects and counts 2.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
}

// Kinds for the lookups below: a chain of bases, and a side interface laid out ahead of the
// component part, so that the interface lies at another address than the component.
class Shape : public engine::Component {};
class Round : public Shape {};
class Named {
public:
    virtual ~Named() = default;
    virtual std::string Label() const = 0;
};
class Tagged : public Named, public engine::Component {
public:
    explicit Tagged(std::string label_) : label(std::move(label_)) {}
    std::string Label() const override { return label; }
    std::string label;
};

TEST_F(ObjectLifecycle, LookupsFindEachKindThroughItsBasesAndInterfacesWhateverWasAskedBefore) {
    auto* first = GameObject::Create("first");
    auto* tagged = first->AddComponent<Tagged>("a");
    auto* round = first->AddComponent<Round>();
    auto* second = GameObject::Create("second");
    auto* shape = second->AddComponent<Shape>();
    auto* otherTagged = second->AddComponent<Tagged>("b");
    // Each asked twice: once learnt from the cast, once answered from what was learnt.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(first->GetComponent<Shape>(), round);
        EXPECT_EQ(first->GetComponent<Round>(), round);
        // Round derives from Shape and not the reverse, so the plain Shape in second does not
        // answer for Round, while the Round in first answers for both kinds.
        EXPECT_EQ(second->GetComponent<Round>(), nullptr);
        EXPECT_EQ(second->GetComponent<Shape>(), shape);
        // The static_cast moves the pointer to the Named part of the object. A lookup that gave
        // back the component's address unmoved would fail here, and ASSERT ends the test before
        // Label is called through a bad pointer.
        ASSERT_EQ(first->GetComponent<Named>(), static_cast<Named*>(tagged));
        EXPECT_EQ(first->GetComponent<Named>()->Label(), "a");
        ASSERT_EQ(second->GetComponent<Named>(), static_cast<Named*>(otherTagged));
        EXPECT_EQ(second->GetComponent<Named>()->Label(), "b");
        EXPECT_EQ(first->GetComponents<engine::Component>().size(), 2u);
        EXPECT_EQ(second->GetComponentsInChildren<Shape>().size(), 1u);
    }
    // Destroys the component alone and leaves its object alive. What the passes above learnt about
    // Shape must not bring the removed component back.
    GameObject::DestroyImmediate(round);
    EXPECT_EQ(first->GetComponent<Shape>(), nullptr);
}

TEST_F(ObjectLifecycle, ReparentingKeepsOrResetsTheWorldPlace) {
    auto* a = GameObject::Create("a");
    a->transform().SetLocalPosition({10, 0});
    a->transform().SetLocalScale({2, 2, 1});
    auto* b = GameObject::Create("b");
    b->transform().SetLocalPosition({3, 4});
    // With true the world place is kept, so the local one is worked out through a's offset and
    // scale: x becomes (3 - 10) / 2 = -3.5.
    b->transform().SetParent(&a->transform(), true);
    EXPECT_FLOAT_EQ(b->transform().position().x, 3);
    EXPECT_FLOAT_EQ(b->transform().position().y, 4);
    EXPECT_FLOAT_EQ(b->transform().localPosition().x, -3.5f);
    auto* c = GameObject::Create("c");
    c->transform().SetLocalPosition({1, 1});
    // With false the local place is kept and the world one changes: x is 10 + 1 * 2 = 12, and 20 +
    // 1 * 2 = 22 once a has moved.
    c->transform().SetParent(&a->transform(), false);
    EXPECT_FLOAT_EQ(c->transform().position().x, 12);
    a->transform().SetLocalPosition({20, 0});  // children follow their parent
    EXPECT_FLOAT_EQ(c->transform().position().x, 22);
}

TEST_F(ObjectLifecycle, ReparentingUnderAnInactiveParentDisables) {
    auto* hidden = GameObject::Create("hidden", nullptr, false);
    auto* go = GameObject::Create("go");
    go->AddComponent<Recorder>(&j, "g");
    // Drops Awake and OnEnable, which leaves the reparenting call as the only source of entries.
    j.clear();
    go->transform().SetParent(&hidden->transform());
    EXPECT_FALSE(go->activeInHierarchy());
    EXPECT_EQ(j, (Journal{"g:OnDisable"}));
}

}  // namespace

namespace {

// Asks for its object's destruction from OnDisable, which that destruction itself calls, so the
// second request arrives while the first is under way. The counter lives outside the component
// because it is read after the component is gone.
class DestroysOwnObjectOnDisable : public engine::Component {
public:
    int* destroyed;
    explicit DestroysOwnObjectOnDisable(int* counter) : destroyed(counter) {}
    void OnDisable() override { GameObject::DestroyImmediate(gameObject()); }
    void OnDestroy() override { ++*destroyed; }
};

// Gains a child and a sibling component while its own object is being destroyed. Both write to the
// test's journal, so one that lived on would show itself there by its updates.
class AddsToItsDyingObject : public engine::Component {
public:
    std::vector<std::string>* journal;
    explicit AddsToItsDyingObject(std::vector<std::string>* j) : journal(j) {}
    void OnDestroy() override {
        GameObject::Create("late child", gameObject())->AddComponent<Recorder>(journal, "late");
        gameObject()->AddComponent<Recorder>(journal, "late sibling");
    }
};

TEST_F(ObjectLifecycle, DestroyingAgainFromInsideTheDestructionIsHarmless) {
    int destroyed = 0;
    auto* go = GameObject::Create("a");
    go->AddComponent<DestroysOwnObjectOnDisable>(&destroyed);
    GameObject::DestroyImmediate(go);
    // A nested request that started the destruction over would call OnDisable again without end,
    // or count OnDestroy twice.
    EXPECT_EQ(destroyed, 1);
    app.RunFrames(2);
}

TEST_F(ObjectLifecycle, WhatADyingObjectGainsInItsOnDestroyGoesWithIt) {
    auto* go = GameObject::Create("a");
    go->AddComponent<AddsToItsDyingObject>(&j);
    GameObject::Destroy(go);
    app.RunFrames(3);  // nothing may update through the freed components
    EXPECT_EQ(std::count(j.begin(), j.end(), "late:Update"), 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "late sibling:Update"), 0);
}

}  // namespace

namespace {

// Per-frame callbacks declared at different depths below Component.
class Ticks : public engine::Component {
public:
    explicit Ticks(Journal* journal_, std::string label_) : journal(journal_), label(std::move(label_)) {}
    void Update() override { journal->push_back(label + ":Update"); }
    Journal* journal;
    std::string label;
};
// Declares no callback itself, so its Update can be found only by way of its base. TicksLate goes
// one level deeper, adding LateUpdate there while Update still comes from two levels up.
class InheritsTicks : public Ticks {
public:
    using Ticks::Ticks;
};
class TicksLate : public InheritsTicks {
public:
    using InheritsTicks::InheritsTicks;
    void LateUpdate() override { journal->push_back(label + ":LateUpdate"); }
};

TEST_F(ObjectLifecycle, FrameCallbacksReachOverridesDeclaredAtAnyDepthInCreationOrder) {
    auto* go = GameObject::Create("a");
    go->AddComponent<TicksLate>(&j, "late");
    go->AddComponent<InheritsTicks>(&j, "inherits");
    auto* gone = go->AddComponent<Ticks>(&j, "gone");
    go->AddComponent<Ticks>(&j, "plain");
    app.Frame();
    // The Update pass is finished for all four components before LateUpdate begins, and the
    // updates follow the order of the AddComponent calls.
    EXPECT_EQ(j, (Journal{"late:Update", "inherits:Update", "gone:Update", "plain:Update", "late:LateUpdate"}));
    // A destroyed one leaves no gap, and later ones join at the end.
    GameObject::Destroy(gone);
    // The component marked for destruction leaves the lists at the end of this frame, before the
    // new one is added.
    app.Frame();
    go->AddComponent<Ticks>(&j, "new");
    j.clear();
    app.Frame();
    EXPECT_EQ(j, (Journal{"late:Update", "inherits:Update", "plain:Update", "new:Update", "late:LateUpdate"}));
}

// Switches an object on from its own Update, once, after noting the call.
class SwitchesOn : public Ticks {
public:
    using Ticks::Ticks;
    void Update() override {
        Ticks::Update();
        if (target != nullptr) target->SetActive(true);
        // Cleared so that the switch is made once and does not act again in later frames.
        target = nullptr;
    }
    GameObject* target = nullptr;
};

TEST_F(ObjectLifecycle, AnObjectSwitchedOffAndOnKeepsItsPlaceInTheFrame) {
    struct Case {
        const char* name;
        // Who switches "b" on again: nobody (it is switched on between frames), or the Update of "a"
        // (ahead of it) or of "d" (behind it).
        const char* by;
        bool offAndOnInOneFrame;
        Journal switching;  // the frame in which it comes back
        Journal after;
    };
    const Journal all{"a:Update", "b:Update", "c:Update", "d:Update"};
    // When d switches b on, the pass has already gone by b's place, so b misses that frame and is
    // back between a and c in the next one. When a does it, b's place is still ahead and b updates
    // in the same frame.
    const Case cases[] = {
        {"between frames", "", false, all, all},
        {"off and on before the frame ends", "", true, all, all},
        {"from a callback ahead of it, in the same pass", "a", false, all, all},
        {"from a callback behind it, from the next frame on", "d", false, {"a:Update", "c:Update", "d:Update"}, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GameObject*> objects;
        std::vector<SwitchesOn*> ticks;
        for (const char* label : {"a", "b", "c", "d"}) {
            objects.push_back(GameObject::Create(label));
            ticks.push_back(objects.back()->AddComponent<SwitchesOn>(&j, label));
        }
        app.Frame();
        objects[1]->SetActive(false);
        // With the flag unset, a whole frame runs and ends while b is off. With it set, b goes off
        // and on with no frame between.
        if (!c.offAndOnInOneFrame) {
            j.clear();
            app.Frame();
            EXPECT_EQ(j, (Journal{"a:Update", "c:Update", "d:Update"}));
        }
        if (std::string(c.by).empty()) objects[1]->SetActive(true);
        if (std::string(c.by) == "a") ticks[0]->target = objects[1];
        if (std::string(c.by) == "d") ticks[3]->target = objects[1];
        j.clear();
        app.Frame();
        EXPECT_EQ(j, c.switching);
        j.clear();
        app.Frame();
        EXPECT_EQ(j, c.after);
        // The cases reuse the same labels, so objects left over from one would write into the
        // journal of the next.
        for (GameObject* object : objects) GameObject::DestroyImmediate(object);
    }
}

}  // namespace

namespace {

// Notes its Update and the application's pause notice, which goes down the list of every component.
class TicksAndHears : public Ticks {
public:
    using Ticks::Ticks;
    void OnApplicationPause(bool) override { journal->push_back(label + ":Pause"); }
};

// Components leaving in one frame (destroyed, or switched off with their object) leave holes in
// the frame's lists wherever they stood, first or last, in any order, with newcomers joining
// behind them: the lists close up at the frame's end, and one that leaves later, from behind a
// hole, is found in them.
TEST_F(ObjectLifecycle, HolesLeftInAFrameCloseUpWhereverTheyFall) {
    struct Case {
        const char* name;
        std::string leaving;  // in this order, in one frame
        bool switchedOff;     // their objects go off instead of the components being destroyed
        bool newcomer;        // "n" joins in the same frame
        Journal after;        // the next frame's updates
        char later;           // destroyed after that
        Journal laterPause;
    };
    // In the second row d and b leave and n joins, so the updates become a, c, e, n; then c is
    // destroyed and the pause reaches a, e, n. The letter in later must be one that has not left,
    // because its component is looked up again.
    const Case cases[] = {
        {"one in the middle", "c", false, false, {"a:Update", "b:Update", "d:Update", "e:Update"}, 'd',
         {"a:Pause", "b:Pause", "e:Pause"}},
        {"a later one first, then an earlier", "db", false, true, {"a:Update", "c:Update", "e:Update", "n:Update"}, 'c',
         {"a:Pause", "e:Pause", "n:Pause"}},
        {"the first and the last", "ae", false, false, {"b:Update", "c:Update", "d:Update"}, 'b',
         {"c:Pause", "d:Pause"}},
        {"switched off, late to early, with a newcomer", "dba", true, true, {"c:Update", "e:Update", "n:Update"}, 'c',
         {"e:Pause", "n:Pause"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GameObject*> objects;
        for (const char* label : {"a", "b", "c", "d", "e"}) {
            objects.push_back(GameObject::Create(label));
            objects.back()->AddComponent<TicksAndHears>(&j, label);
        }
        app.Frame();
        for (const char which : c.leaving) {
            // The labels run from 'a' in creation order, so 'd' gives index 3.
            GameObject* object = objects[static_cast<size_t>(which - 'a')];
            if (c.switchedOff) {
                object->SetActive(false);
            } else {
                GameObject::Destroy(object->GetComponent<TicksAndHears>());
            }
        }
        if (c.newcomer) {
            // Kept in objects as well, so that the cleanup at the end of the case removes it with
            // the others.
            objects.push_back(GameObject::Create("n"));
            objects.back()->AddComponent<TicksAndHears>(&j, "n");
        }
        // Components given to Destroy still update in this frame, so its entries are dropped and
        // the frame after it is the one compared.
        app.Frame();
        j.clear();
        app.Frame();
        EXPECT_EQ(j, c.after);
        GameObject::Destroy(objects[static_cast<size_t>(c.later - 'a')]->GetComponent<TicksAndHears>());
        app.Frame();
        j.clear();
        // The notice shows whether the list of every component has closed up too, apart from the
        // one for Update. Objects that were switched off do not hear it: the last row expects e
        // and n alone.
        app.SendPause(true);
        EXPECT_EQ(j, c.laterPause);
        for (GameObject* object : objects) GameObject::DestroyImmediate(object);
        app.Frame();
        j.clear();
    }
}

}  // namespace
