// The character's sensors and hit boxes, the enemies' range sensors and hit boxes, and the screen's
// watchers, kept out of Box2D's tree on queried layers: every trigger they meet comes at the same
// step, and the character stands where it stood, to the bit, as with them in the tree.
#include "SampleStageFixture.h"

#include "app/AutoPlay.h"
#include "enemies/EnemyParts.h"
#include "engine/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/RunLayers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

using Layers = std::vector<int>;

// The triggers an object on one of the layers watched meets, in the order the messages come.
class TriggerTap : public engine::Component {
public:
    Journal* journal = nullptr;

    void OnTriggerEnter2D(engine::Collider2D* other) override { Note("enter", other); }
    void OnTriggerStay2D(engine::Collider2D* other) override { Note("stay", other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { Note("exit", other); }

private:
    void Note(const char* what, const engine::Collider2D* other) {
        journal->push_back(name() + " " + what + " " + other->gameObject()->name + " (" + other->gameObject()->tag + ")");
    }
};

// Each fixed step, before the world steps: where the character's body stands and goes, and a tap
// on every object of the layers watched that has come to hold a collider (the swing boxes are made
// as the character swings, the enemies come as the stage scrolls).
class StepNote : public engine::Component {
public:
    Journal* journal = nullptr;
    const engine::Rigidbody2D* body = nullptr;
    Layers layers;

    void FixedUpdate() override {
        for (engine::GameObject* root : engine::Application::Current()->roots()) {
            for (const engine::Collider2D* c : root->GetComponentsInChildren<engine::Collider2D>()) {
                engine::GameObject* object = c->gameObject();
                const bool watched = std::find(layers.begin(), layers.end(), object->layer) != layers.end();
                if (watched && object->GetComponent<TriggerTap>() == nullptr) {
                    object->AddComponent<TriggerTap>()->journal = journal;
                }
            }
        }
        char line[160];
        const engine::Vector2 p = body->position(), v = body->velocity();
        std::snprintf(line, sizeof line, "step %d at %a %a v %a %a", ++steps, p.x, p.y, v.x, v.y);
        journal->push_back(line);
    }

    int steps = 0;
};

class SensorLayers : public runtest::SampleStage {
protected:
    // The taps write into the journal until the engine is gone.
    ~SensorLayers() override {
        player.reset();
        app.reset();
    }

    // Chapter stage 1 on seed 7, played by the driver's player (runs, jumps, swings, skill taps)
    // for some game seconds, with the layers queried or not.
    Journal Play(const Layers& layers, bool queried, double seconds) {
        player.reset();
        Boot();  // the last play's engine goes first, with its last messages
        journal.clear();
        engine::Random::Global().Seed(7);
        SampleStage::Play(1);
        // The character is made with its layers queried; in the tree, its parts go into it here.
        // (Out of it and back would not do: taking a shape off a body recounts the body's mass,
        // which puts its centre again from its place, a rounding the other play never makes.) The
        // enemies' parts in play go out and back both ways, so that the world searches for pairs
        // anew in both.
        for (const int layer : layers) {
            if (layer != runlayers::kCharacterSensor && layer != runlayers::kCharacterAttack) {
                engine::Physics2D::SetQueriedLayer(layer, !queried);
            }
            engine::Physics2D::SetQueriedLayer(layer, queried);
        }
        run->grantItems = [](std::vector<ConfirmPurchaseData>, std::function<void()> done) { done(); };
        player = std::make_unique<AutoPlay>();
        player->Start();
        auto* note = engine::GameObject::Create("StepNote")->AddComponent<StepNote>();
        note->journal = &journal;
        note->layers = layers;
        note->body = run->playerObj->GetComponent<engine::Rigidbody2D>();
        EXPECT_NE(note->body, nullptr);
        if (note->body == nullptr) return journal;
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end && GameManager::instance != nullptr) app->RunFrames(1);
        EXPECT_GT(note->steps, 0);
        return journal;
    }

    // The play in the tree, once the queried one has matched it line by line.
    Journal BothWays(const Layers& layers) {
        const Journal inTree = Play(layers, false, 20);
        const Journal queried = Play(layers, true, 20);
        for (size_t i = 0; i < inTree.size() && i < queried.size(); ++i) {
            EXPECT_EQ(queried[i], inTree[i]) << "line " << i;
            if (queried[i] != inTree[i]) break;
        }
        EXPECT_EQ(queried.size(), inTree.size());
        return inTree;
    }

    static bool Holds(const Journal& j, const std::string& prefix) {
        return std::any_of(j.begin(), j.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }

    std::unique_ptr<AutoPlay> player;
    Journal journal;
};

TEST_F(SensorLayers, TheOwnSwingClassesSensorsAndHitBoxesMeetWhatTheyMetInTheTree) {
    characterTemplate = kOwnSwingCharacter;
    const Journal inTree = BothWays({runlayers::kCharacterSensor, runlayers::kCharacterAttack});
    if (HasFailure()) return;
    // Not a quiet play: the sensors land, leave and see blocks and items ahead, the swing boxes
    // and the skill's box hit enemies, and the boxes meet one another.
    for (const char* line : {"GroundSensor enter Block", "GroundSensor exit Block", "FrontSensor enter Block",
                             "AttackSensor enter GoldItem", "MeleeSensor exit Block", "Attack1 enter Body (Enemy)",
                             "BasicAttack enter Body (Enemy)", "Effect enter Body (Enemy)", "BasicAttack enter Attack1"}) {
        EXPECT_TRUE(Holds(inTree, line)) << line;
    }
}

TEST_F(SensorLayers, TheEnemiesRangeSensorsAndHitBoxesMeetTheOwnSwingClassAsInTheTree) {
    // The class that swings at each tap lets enemies swing back: the sample's moveset kills most of
    // them in reach before their carried boxes meet it.
    characterTemplate = kOwnSwingCharacter;
    const Journal inTree = BothWays({enemyparts::kSightLayer, enemyparts::kHitBoxLayer});
    if (HasFailure()) return;
    // Not a quiet play: the range sensors see the character come and go, and the hit boxes, those
    // carried and the body-contact ones, meet it.
    for (const char* line : {"Sight enter Player", "Sight exit Player", "AttackRange enter Player", "AttackRange exit Player",
                             "BodyHit enter Player", "BodyHit exit Player", "Attack0 enter Player", "Attack0 exit Player"}) {
        EXPECT_TRUE(Holds(inTree, line)) << line;
    }
}

TEST_F(SensorLayers, TheScreensWatchersMeetWhatTheyMetInTheTree) {
    const Journal inTree = BothWays({enemyparts::kWatcherLayer});
    if (HasFailure()) return;
    // Not a quiet play: the first-appearance sensor, standing still while the stage scrolls, sees the
    // enemies, the blocks and the coins come onto the screen and leave it.
    for (const char* line : {"AppearCheckSensor enter Body (Enemy)", "AppearCheckSensor exit Body (Enemy)", "AppearCheckSensor enter Block",
                             "AppearCheckSensor exit Block", "AppearCheckSensor enter GoldItem", "AppearCheckSensor exit GoldItem"}) {
        EXPECT_TRUE(Holds(inTree, line)) << line;
    }
}

}  // namespace
