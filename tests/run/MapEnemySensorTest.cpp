// The sensor that gathers the enemies for the map-wide skill: enemies' bodies coming in and going
// out through the physics step, anything else ignored, emptied each time the skill shows it.
#include "StageFixture.h"

#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/MapEnemySensor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MapEnemySensing : public runtest::StageFixture {
protected:
    MapEnemySensing() {
        auto* object = engine::GameObject::Create("MapEnemySensor");
        auto* area = object->AddComponent<engine::BoxCollider2D>();
        area->SetSize({20, 12});
        area->SetTrigger(true);
        sensor = object->AddComponent<MapEnemySensor>();
        run->mapEnemySensor = sensor;
        object->SetActive(false);
    }

    // A body of the given tag at x; with an enemy behind its body sensor unless told otherwise.
    engine::GameObject* Body(const std::string& tag, float x, bool linked = true) {
        auto* body = engine::GameObject::Create(tag + std::to_string(bodies.size()));
        body->tag = tag;
        body->transform().SetLocalPosition({x, 0, 0});
        body->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        body->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        auto* bodySensor = body->AddComponent<EnemyCollideSensor>();
        if (linked) bodySensor->enemyObject = body->AddComponent<EnemyObject>();
        bodies.push_back(body);
        return body;
    }
    static EnemyObject* EnemyOf(engine::GameObject* body) { return body->GetComponent<EnemyObject>(); }
    void Step() { app.RunFrames(3); }

    MapEnemySensor* sensor = nullptr;
    std::vector<engine::GameObject*> bodies;
};

TEST_F(MapEnemySensing, GathersTheEnemiesInsideWhileShown) {
    auto* first = Body("Enemy", 2);
    auto* second = Body("Enemy", -4);
    Body("Enemy", 30);                  // outside the area
    Body("Player", 1);                  // not an enemy
    Body("Enemy", 3, /*linked=*/false);  // a body sensor with no enemy behind it
    Step();
    EXPECT_TRUE(sensor->GetMapEnemyList().empty()) << "hidden, it gathers nothing";

    run->MapEnemySensorOn();
    Step();
    EXPECT_TRUE(sensor->gameObject()->activeSelf());
    const auto inside = sensor->GetMapEnemyList();
    ASSERT_EQ(inside.size(), 2u);
    EXPECT_TRUE((inside == std::vector<EnemyObject*>{EnemyOf(first), EnemyOf(second)}) ||
                (inside == std::vector<EnemyObject*>{EnemyOf(second), EnemyOf(first)}));

    // One leaves the area, one is destroyed inside it: neither is listed any more.
    first->transform().SetLocalPosition({40, 0, 0});
    engine::GameObject::Destroy(second);
    Step();
    EXPECT_TRUE(sensor->GetMapEnemyList().empty());

    run->MapEnemySensorOff();
    EXPECT_FALSE(sensor->gameObject()->activeSelf());
}

TEST_F(MapEnemySensing, AnEnemyComingInTwiceIsListedOnceAndShowingAgainStartsEmpty) {
    auto* enemy = Body("Enemy", 0);
    engine::Collider2D* collider = enemy->GetComponent<engine::BoxCollider2D>();
    run->MapEnemySensorOn();
    sensor->OnTriggerEnter2D(collider);
    sensor->OnTriggerEnter2D(collider);
    EXPECT_EQ(sensor->GetMapEnemyList(), std::vector<EnemyObject*>{EnemyOf(enemy)});

    // Left there from the last skill, it is gone from the list the next skill starts with.
    run->MapEnemySensorOff();
    sensor->mapEnemyList.emplace_back(Body("Enemy", 50)->GetComponent<EnemyObject>());
    run->MapEnemySensorOn();
    EXPECT_TRUE(sensor->mapEnemyList.empty());
}

}  // namespace
