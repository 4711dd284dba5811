// The trigger takers' declared layers on chapter stage 1 with the shipped content: every taker that
// acts on a message is given the same ones, step for step, as with every pair that has a taker
// kept, and every body goes where it went, to the bit.
#include "SampleStageFixture.h"

#include "app/AutoPlay.h"
#include "engine/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// On an object with trigger takers: notes each message about a collider on a layer one of the
// object's own takers acts on, and counts the others. It acts on no layer itself, so it pairs
// nothing that its object's takers would not.
class ActedTap : public engine::Component {
public:
    static constexpr uint32_t kTriggerLayers = 0;

    Journal* journal = nullptr;
    int* unacted = nullptr;

    void OnTriggerEnter2D(engine::Collider2D* other) override { Note("enter", other); }
    void OnTriggerStay2D(engine::Collider2D* other) override { Note("stay", other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { Note("exit", other); }

private:
    void Note(const char* what, const engine::Collider2D* other) {
        uint32_t acted = 0;
        for (const auto& c : gameObject()->Components()) {
            if (c.get() != this && !c->IsDestroyed() && c->TakesTriggers()) acted |= c->TriggerLayers();
        }
        const int layer = other->gameObject()->layer;
        if (layer >= 0 && layer < 32 && ((acted >> layer) & 1u) == 0) {
            ++*unacted;
            return;
        }
        journal->push_back(name() + " " + what + " " + other->gameObject()->name + " (" + other->gameObject()->tag + ")");
    }
};

// Each fixed step, before the world steps: where every body stands and goes, and a tap on every
// object holding a collider that has come to have trigger takers.
class StepNote : public engine::Component {
public:
    Journal* journal = nullptr;
    int* unacted = nullptr;

    void FixedUpdate() override {
        for (engine::GameObject* root : engine::Application::Current()->roots()) {
            for (const engine::Collider2D* c : root->GetComponentsInChildren<engine::Collider2D>()) {
                engine::GameObject* object = c->gameObject();
                if (object->triggerTakers() == 0 || object->GetComponent<ActedTap>() != nullptr) continue;
                auto* tap = object->AddComponent<ActedTap>();
                tap->journal = journal;
                tap->unacted = unacted;
            }
        }
        journal->push_back("step " + std::to_string(++steps));
        for (engine::GameObject* root : engine::Application::Current()->roots()) Walk(root);
    }

    int steps = 0;

private:
    // Where every body in play stands and goes, to the bit.
    void Walk(const engine::GameObject* object) {
        if (!object->activeInHierarchy()) return;
        if (const auto* rb = object->GetComponent<engine::Rigidbody2D>()) {
            char line[200];
            const engine::Vector2 p = rb->position(), v = rb->velocity();
            std::snprintf(line, sizeof line, "%s at %a %a v %a %a", object->name.c_str(), p.x, p.y, v.x, v.y);
            journal->push_back(line);
        }
        for (const engine::Transform* child : object->transform().Children()) Walk(child->gameObject());
    }
};

class TriggerLayersStage : public runtest::SampleStage {
protected:
    // The taps write into the journal until the engine is gone.
    ~TriggerLayersStage() override {
        player.reset();
        app.reset();
        engine::Physics2D::SetTriggerLayersDeclared(true);
    }

    // Chapter stage `stage` on seed 7, played by the driver's player for some game seconds, with
    // the takers' layers declared or not.
    Journal Play(int stage, bool declared, double seconds, int& unacted) {
        player.reset();
        engine::Physics2D::SetTriggerLayersDeclared(declared);
        Boot();  // the last play's engine goes first, with its last messages
        journal.clear();
        unacted = 0;
        engine::Random::Global().Seed(7);
        SampleStage::Play(stage);
        run->grantItems = [](std::vector<ConfirmPurchaseData>, std::function<void()> done) { done(); };
        player = std::make_unique<AutoPlay>();
        player->Start();
        auto* note = engine::GameObject::Create("StepNote")->AddComponent<StepNote>();
        note->journal = &journal;
        note->unacted = &unacted;
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end && GameManager::instance != nullptr) app->RunFrames(1);
        EXPECT_GT(note->steps, 0);
        return journal;
    }

    std::unique_ptr<AutoPlay> player;
    Journal journal;
};

TEST_F(TriggerLayersStage, TakersThatActAreGivenWhatTheyWereGivenWithEveryPairKept) {
    // The first stage's standing kinds, the later stages' flying ones among them.
    for (const int stage : {1, 2, 3}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        int unactedKept = 0, unactedDeclared = 0;
        const Journal kept = Play(stage, false, 20, unactedKept);
        const Journal declared = Play(stage, true, 20, unactedDeclared);
        for (size_t i = 0; i < kept.size() && i < declared.size(); ++i) {
            EXPECT_EQ(declared[i], kept[i]) << "line " << i;
            if (declared[i] != kept[i]) break;
        }
        EXPECT_EQ(declared.size(), kept.size());
        // Not a quiet play: the enemies' bodies meet the character's hits, and the messages no
        // taker acts on (the enemies' bodies on the ground and blocks among them) mostly go.
        auto holds = [&](const std::string& part) {
            return std::any_of(kept.begin(), kept.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
        };
        EXPECT_TRUE(holds("Attack1 enter Body (Enemy)"));
        EXPECT_TRUE(holds("GroundSensor enter Block"));
        EXPECT_GT(unactedKept, 0);
        EXPECT_LT(unactedDeclared, unactedKept);
    }
}

}  // namespace
