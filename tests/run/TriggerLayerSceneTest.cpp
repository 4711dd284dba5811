// What the run's own triggers and screen watchers meet in a played stage: the maps' triggers
// answer the character's body alone, and the character's body and hit boxes pass the screen's
// watchers, while both still do their work.
#include "SampleStageFixture.h"

#include "app/AutoPlay.h"
#include "character/ScreenTargetSensor.h"
#include "engine/physics/Collider2D.h"
#include "run/TutorialPointNearCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The colliders a kind of trigger met, split by whether they belong to the character; kept by the
// test, as released maps go with their triggers.
struct Meetings {
    std::vector<std::string> ofCharacter;
    std::vector<std::string> others;
};

class Met : public engine::Component {
public:
    const engine::Transform* character = nullptr;
    Meetings* meetings = nullptr;

    void OnTriggerEnter2D(engine::Collider2D* other) override {
        const bool mine = character != nullptr && other->transform().IsChildOf(character);
        (mine ? meetings->ofCharacter : meetings->others).push_back(Path(other->transform()));
    }

private:
    static std::string Path(const engine::Transform& t) {
        return t.parent() != nullptr ? Path(*t.parent()) + "/" + t.gameObject()->name : t.gameObject()->name;
    }
};

class TriggerLayerScene : public runtest::SampleStage {
protected:
    ~TriggerLayerScene() override {
        player.reset();
        app.reset();
    }

    // A map root played again keeps the listener it had.
    void Watch(engine::GameObject* object, Meetings& into) {
        if (object == nullptr || object->GetComponent<Met>() != nullptr) return;
        Met* met = object->AddComponent<Met>();
        met->character = &run->playerObj->transform();
        met->meetings = &into;
    }

    // The triggers of every map placed so far, its tutorial points included.
    void WatchMaps() {
        for (MapObject* map : run->mapObjects) {
            if (map == nullptr) continue;
            const auto child = [](engine::GameObject* parent, const char* name) {
                engine::Transform* found = parent != nullptr ? parent->transform().Find(name) : nullptr;
                return found != nullptr ? found->gameObject() : nullptr;
            };
            Watch(child(map->nextMapCheckObj, "NearCheck"), triggers);
            Watch(child(map->stopMapCheckObj, "NearCheck"), triggers);
            Watch(child(map->stopMapCheckObj, "ArriveCheck"), triggers);
            Watch(map->endMapCheckObj, triggers);
            Watch(map->mapClearObj, triggers);
            for (TutorialPointNearCheck* near : map->gameObject()->GetComponentsInChildren<TutorialPointNearCheck>(true)) {
                Watch(near->gameObject(), triggers);
            }
        }
    }

    std::unique_ptr<AutoPlay> player;
    Meetings triggers;
    Meetings watchers;
};

// Chapter stage 2 played by the driver: its enemies walk through the maps' near checks and stops,
// and the character runs through the screen's watchers all along. The triggers meet nothing but
// the character, yet arm and chain the maps as it passes; the watchers meet neither the
// character's body nor its hit boxes, yet list the enemies on screen.
TEST_F(TriggerLayerScene, TheMapsTriggersAnswerOnlyTheCharacterAndTheWatchersPassIt) {
    engine::Random::Global().Seed(7);
    Play(2);
    run->grantItems = [](std::vector<ConfirmPurchaseData>, std::function<void()> done) { done(); };
    player = std::make_unique<AutoPlay>();
    player->Start();
    ASSERT_NE(run->playerObj, nullptr);
    for (const char* name : {"ScreenTargetSensor", "AppearCheckSensor", "MapEnemySensor"}) {
        engine::Transform* found = scene->objectRoot->transform().Find(name);
        ASSERT_NE(found, nullptr) << name;
        Watch(found->gameObject(), watchers);
    }
    std::size_t enemiesOnScreen = 0;
    const double end = engine::Time::time() + 20;
    while (engine::Time::time() < end && GameManager::instance != nullptr) {
        WatchMaps();
        app->RunFrames(1);
        enemiesOnScreen = std::max(enemiesOnScreen, run->screenTargetSensor->GetEnemyList().size());
    }
    ASSERT_EQ(GameManager::instance, run);
    EXPECT_GE(run->mapUseNum, 4) << "the next-map triggers chained maps as the character passed them";
    EXPECT_GT(enemiesOnScreen, 0u) << "the screen's watcher listed the enemies";
    EXPECT_EQ(triggers.others, std::vector<std::string>{}) << "only the character reaches a map's trigger";
    EXPECT_FALSE(triggers.ofCharacter.empty());
    // The character's sensors share the ground's layer, which the watchers read for the maps'
    // potions; its body and its hit boxes pass them.
    std::vector<std::string> bodyOrBoxes;
    for (const std::string& path : watchers.ofCharacter) {
        if (!path.ends_with("Sensor")) bodyOrBoxes.push_back(path);
    }
    EXPECT_EQ(bodyOrBoxes, std::vector<std::string>{}) << "the character's body and hit boxes pass the screen's watchers";
}

}  // namespace
