#pragma once
#include "RunFixture.h"
#include "StageFixture.h"

#include "enemies/EnemyData.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "run/GameSceneManager.h"
#include "run/MapObject.h"
#include "run/StageRoot.h"

#include <string>
#include <utility>
#include <vector>

namespace runtest {

// A run controller over the tiny table store and map library, with a stage root and an enemy
// root as the scene gives them, an enemy kind of its own and a record of every map chained.
class ChainFixture : public StageFixture {
protected:
    static constexpr int kTestBossIndex = 99;

    ChainFixture() {
        // Inactive: the scene root's start-up sequence stays out of these tests.
        auto* sceneRoot = engine::GameObject::Create("GameSceneManager", nullptr, false);
        scene = sceneRoot->AddComponent<GameSceneManager>();
        stageRoot = engine::GameObject::Create("StageRoot")->AddComponent<StageRoot>();
        scene->stageRoot = stageRoot;
        scene->enemyRoot = engine::GameObject::Create("EnemyRoot");
        LinkRun();
        store->enemyDic = std::make_shared<RowDic<std::string, EnemyData>>();
        for (const char* uid : {"100", "101", "102", "103", "104", "150", "200", "201", "202", "203", "301", "305"}) {
            const auto row = EnemyRow(uid, 100, 10);
            // The boss rows name a kind that no boss of the game builds; a test registers it.
            if (uid[0] == '3') row->index = kTestBossIndex;
        }
        Maps(0, {"100", "900", "101"});
    }

    // A run controller of its own for the next case of a table, as a new "Game" scene has.
    void NewRun() {
        engine::GameObject::DestroyImmediate(run->gameObject());
        run = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        app.RunFrames(1);
        LinkRun();
        chained.clear();
    }
    void LinkRun() {
        run->gameSceneManager = scene;
        run->enemyKinds.Register("Enemy/1", [](engine::GameObject* parent) {
            auto* enemy = engine::GameObject::Create("Slime", parent);
            enemy->AddComponent<EnemyObject>();
            return enemy;
        });
        run->onMapChained = [this](const std::string& name, int slot) { chained.emplace_back(name, slot); };
    }

    std::shared_ptr<EnemyData> EnemyRow(const std::string& uid, int life, int attack) {
        auto row = std::make_shared<EnemyData>();
        row->uid = uid;
        row->index = 1;
        row->life = life;
        row->attack = attack;
        store->enemyDic->Set(uid, row);
        return row;
    }
    // A map of the library read from a map file.
    void MapFromFile(int category, const std::string& name, const MapFile& file) {
        auto record = MapManager::GetMapDataByTextAsset(name, file.Text());
        library->mapDataDic->Set(name, record);
        (*library->mapDataCategoryDic)[category].push_back(record);
    }
    // A stage as the sample rows write it: start map "100", end map "101", loop map "910".
    std::shared_ptr<StageData> ChainStage(int uid, const std::string& mapList, int mapNum = 5,
                                          const std::string& midBoss = "-", const std::string& midBossUid = "-1",
                                          const std::string& boss = "-1") {
        auto row = Stage(uid, StageData::MapType::STAGE, uid, mapList, mapNum);
        row->startMap = "100";
        row->endMap = "101";
        row->bossMap = "910";
        row->midBossMapString = midBoss;
        row->midBossUidString = midBossUid;
        row->bossUidString = boss;
        row->SetMidBossList();
        row->SetBossList();
        return row;
    }
    void Chain(int times) {
        for (int i = 0; i < times; ++i) run->CreateMap();
    }
    std::vector<std::string> ChainedNames() const {
        std::vector<std::string> names;
        for (const auto& [name, slot] : chained) names.push_back(name);
        return names;
    }

    LogCapture logs;
    GameSceneManager* scene = nullptr;
    StageRoot* stageRoot = nullptr;
    std::vector<std::pair<std::string, int>> chained;
};

}  // namespace runtest
