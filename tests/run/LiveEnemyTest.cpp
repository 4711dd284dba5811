/*
 * Checks which enemy GetXFarEnemy picks from the screen sensor's list. Each test creates the
 * sensor, places enemies along x, lists them by hand and compares the answer by pointer. The
 * sensor must be assigned to the run before its list is filled, and without one the answer is
 * null.
 */
#include "StageFixture.h"

#include "character/ScreenTargetSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"

#include <string>
#include <vector>

namespace {

class LiveEnemies : public runtest::StageFixture {};

// The buffs that strike ahead pick the on-screen enemy farthest to the right.
TEST_F(LiveEnemies, TheFarthestOnScreenEnemyIsTheFirstListedOfTheLargestX) {
    struct Case {
        const char* name;
        std::vector<float> listedX;
        int farthest;  // index into listedX, -1 for none
    };
    const Case cases[] = {
        {"an empty screen", {}, -1},
        {"one enemy", {4}, 0},
        {"a later one farther", {2, 6, 5}, 1},
        {"a tie keeps the first listed", {3, 7, 7}, 1},
        {"behind the character counts too", {-4, -2}, 1},
    };
    EXPECT_EQ(run->GetXFarEnemy(), nullptr) << "no screen sensor";
    run->screenTargetSensor = engine::GameObject::Create("ScreenTargetSensor")->AddComponent<ScreenTargetSensor>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sensor serves every case, while enemies of earlier cases stay in the scene. Clearing
        // the list keeps them out of this answer.
        run->screenTargetSensor->enemyList.clear();
        std::vector<EnemyObject*> enemies;
        for (const float x : c.listedX) {
            auto* enemy = engine::GameObject::Create("Enemy " + std::to_string(enemies.size()))->AddComponent<EnemyObject>();
            enemy->transform().SetPosition({x, 0, 0});
            run->screenTargetSensor->enemyList.emplace_back(enemy);
            enemies.push_back(enemy);
        }
        // An index of -1 stands for a null answer. For {3, 7, 7} the expected index is 1: the
        // second 7 is not larger than the first, so it does not replace it.
        EXPECT_EQ(run->GetXFarEnemy(), c.farthest < 0 ? nullptr : enemies[static_cast<size_t>(c.farthest)]);
    }
}

TEST_F(LiveEnemies, AnEnemyDestroyedWhileListedIsPassedOver) {
    run->screenTargetSensor = engine::GameObject::Create("ScreenTargetSensor")->AddComponent<ScreenTargetSensor>();
    auto* near = engine::GameObject::Create("Near")->AddComponent<EnemyObject>();
    auto* far = engine::GameObject::Create("Far")->AddComponent<EnemyObject>();
    near->transform().SetPosition({2, 0, 0});
    far->transform().SetPosition({8, 0, 0});
    run->screenTargetSensor->enemyList = {near, far};
    // Nothing here takes the destroyed enemy off the list. Its x of 8 would beat the 2 of the
    // other, so the answer shows that the dead entry is skipped and the search goes on.
    engine::GameObject::DestroyImmediate(far->gameObject());
    EXPECT_EQ(run->GetXFarEnemy(), near);
}

}  // namespace
