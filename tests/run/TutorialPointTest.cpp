// A map's tutorial point: armed by the character coming near while a tutorial runs, it starts
// the tutorial's step exactly where it stands once the character reaches it.
#include "StageFixture.h"

#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "lobby/TutorialObj.h"
#include "run/GameSceneManager.h"
#include "run/StageRoot.h"
#include "run/TutorialPointData.h"
#include "run/TutorialPointNearCheck.h"
#include "run/TutorialPointObj.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

class RecordingTutorial : public TutorialObj {
public:
    std::vector<std::pair<int, float>> steps;
    void TutorialOn(int index, float delay) override { steps.emplace_back(index, delay); }
};

class TutorialPoints : public runtest::StageFixture {
protected:
    TutorialPoints() {
        // The scene root only links the stage root here; its start-up sequence is not wanted.
        auto* sceneObject = engine::GameObject::Create("GameScene", nullptr, false);
        auto* scene = sceneObject->AddComponent<GameSceneManager>();
        stageRoot = engine::GameObject::Create("StageRoot")->AddComponent<StageRoot>();
        scene->stageRoot = stageRoot;
        run->gameSceneManager = scene;
        tutorial = engine::GameObject::Create("Tutorial")->AddComponent<RecordingTutorial>();
        body = engine::GameObject::Create("Player");
        body->tag = "Player";
        character = body->AddComponent<CharacterObject>();
        touch = body->AddComponent<engine::BoxCollider2D>();
        run->playerObj = character;
        app.RunFrames(1);
    }

    // A point from the code template in a map at x 10 of the stage, 2 units into the map.
    TutorialPointObj* Place(int tutorialIndex) {
        auto* map = engine::GameObject::Create("Map", stageRoot->gameObject());
        map->transform().SetLocalPosition({10, 0, 0});
        auto* point = TutorialPointObj::CreateTemplate(map)->GetComponent<TutorialPointObj>();
        auto row = std::make_shared<TutorialPointData>();
        row->tutorialIndex = tutorialIndex;
        row->localX = 2;
        row->localY = 1.6f;
        point->SetData(row);
        point->SetPosition();
        app.RunFrames(1);
        return point;
    }
    void ComeNear(TutorialPointObj* point, const char* tag) {
        body->tag = tag;
        point->GetComponentInChildren<TutorialPointNearCheck>()->OnTriggerEnter2D(touch);
        body->tag = "Player";
    }

    StageRoot* stageRoot = nullptr;
    RecordingTutorial* tutorial = nullptr;
    engine::GameObject* body = nullptr;
    CharacterObject* character = nullptr;
    engine::BoxCollider2D* touch = nullptr;
};

TEST_F(TutorialPoints, StartTheStepWhereTheyStandOnceReached) {
    struct Case {
        const char* name;
        bool tutorialRuns;
        const char* tag;        // of the body coming near
        float characterX;       // world x once the point is at world x 12
        bool tutorialEndsFirst; // the tutorial is over before the point is reached
        bool armed;             // after the frame
        bool started;
        float rootMoved;
    };
    const Case cases[] = {
        {"reached on the spot", true, "Player", 12, false, false, true, 0},
        {"reached 0.3 late", true, "Player", 12.3f, false, false, true, 0.3f},
        {"not reached yet", true, "Player", 11.5f, false, true, false, 0},
        {"no tutorial running", false, "Player", 12.3f, false, false, false, 0},
        {"something else comes near", true, "Enemy", 12.3f, false, false, false, 0},
        {"the tutorial has ended", true, "Player", 12.3f, true, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stageRoot->transform().SetLocalPosition({});
        tutorial->steps.clear();
        run->tutorialObj = c.tutorialRuns ? tutorial : nullptr;
        TutorialPointObj* point = Place(4);
        ASSERT_FLOAT_EQ(point->transform().position().x, 12);
        EXPECT_FALSE(point->checkPositionOn);

        ComeNear(point, c.tag);
        if (c.tutorialEndsFirst) run->tutorialObj = nullptr;
        body->transform().SetLocalPosition({c.characterX, 0, 0});
        app.RunFrames(1);

        EXPECT_EQ(point->checkPositionOn, c.armed);
        EXPECT_NEAR(stageRoot->transform().localPosition().x, c.rootMoved, 1e-5);
        if (c.started) {
            EXPECT_EQ(tutorial->steps, (std::vector<std::pair<int, float>>{{4, 0.0f}}));
            EXPECT_NEAR(point->transform().position().x, c.characterX, 1e-5);
        } else {
            EXPECT_TRUE(tutorial->steps.empty());
        }
        // Done with, a point is hidden; one never armed or not reached waits.
        const bool done = c.started || c.tutorialEndsFirst;
        EXPECT_EQ(point->gameObject()->activeSelf(), !done);
        point->transform().parent()->gameObject()->SetActive(false);
    }
}

TEST_F(TutorialPoints, StartTheirStepOnceWhileTheCharacterStaysPast) {
    run->tutorialObj = tutorial;
    TutorialPointObj* point = Place(2);
    ComeNear(point, "Player");
    body->transform().SetLocalPosition({13, 0, 0});
    app.RunFrames(5);
    EXPECT_EQ(tutorial->steps, (std::vector<std::pair<int, float>>{{2, 0.0f}}));
    EXPECT_FLOAT_EQ(stageRoot->transform().localPosition().x, 1);
}

}  // namespace
