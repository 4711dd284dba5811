// The enemies' costs on the sample "Game" scene, their kinds built from the shipped templates.
// Goals (Release): a pooled spawn with its stat revision within 5 us; a hit through the body sensor
// (its damage number shown, a debuff already on) within 2 us; a frame of 30 live enemies of mixed
// kinds with 20 bullets in flight within 0.04 ms.
#include "SampleGame.h"

#include "buffs/StageBuffData.h"
#include "buffs/StageBuffEffectObject.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyLongAtk.h"
#include "enemies/EnemyObject.h"
#include "enemies/ShootingEnemyObj.h"
#include "run/MapData.h"
#include "run/MapObject.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using AttackType = AttackEffectObject::AttackType;

constexpr float kGroundY = -3.4f;
constexpr float kAirY = -1.5f;
constexpr float kFarRange = 1e6f;

// Chapter stage 1 past its opening with the scroll held and the character set aside: enemies stay
// where their slots put them and nothing hits them but the benchmark.
class HeldStage {
public:
    HeldStage() {
        run = game.Open(1);
        game.app->RunUntil([&] {
            return run->playerObj != nullptr && run->playerObj->control && run->TheStageRoot()->moveOn &&
                   run->TheStageRoot()->transform().localPosition().x < -1;
        }, 30);
        run->TheStageRoot()->MoveStop();
        run->playerObj->gameObject()->SetActive(false);
        map = run->mapObjects.front();
    }

    // The start map's record with one slot per uid, spread evenly over its ground from world x
    // `fromX`, the flyers above the walkers.
    std::shared_ptr<MapData> Slots(const std::vector<std::string>& uids, float fromX) const {
        auto record = std::make_shared<MapData>(*map->GetMapData());
        record->enemyInfoList = std::make_shared<std::vector<std::shared_ptr<MapData::MapEnemyInfo>>>();
        const engine::Vector3 origin = map->transform().position();
        const float spacing = (origin.x + map->width - 1 - fromX) / static_cast<float>(std::max<std::size_t>(uids.size(), 1));
        for (std::size_t i = 0; i < uids.size(); ++i) {
            auto slot = std::make_shared<MapData::MapEnemyInfo>();
            slot->uids = {uids[i]};
            slot->localX = fromX + spacing * static_cast<float>(i) - origin.x;
            const bool flyer = DBManager::instance->GetEnemyData(uids[i])->enemyType == EnemyData::EnemyType::FLYING;
            slot->localY = (flyer ? kAirY : kGroundY) - origin.y;
            record->enemyInfoList->push_back(slot);
        }
        return record;
    }

    // The record's enemies placed as a map places them, with stage 1's revision.
    const std::vector<EnemyObject*>& Place(const std::shared_ptr<MapData>& record, const std::vector<std::string>& uids) {
        map->SetMapData(record);
        map->enemyList.clear();
        const auto stage = run->GetStageData();
        map->SetEnemy(uids, stage->stageAtk, stage->stageHp, stage->mapAtk, stage->mapHp, 0);
        return map->enemyList;
    }
    std::vector<EnemyObject*> Place(const std::vector<std::string>& uids, float fromX) { return Place(Slots(uids, fromX), uids); }

    benchgame::SampleGame game;
    GameManager* run = nullptr;
    MapObject* map = nullptr;
};

// One rush enemy taken from the run's pool and placed for a map slot: the row copied, placed,
// revised for the map and the run's buffs, and on the run's live list. It leaves play (untimed)
// back into the pool for the next one, and a frame passes between two spawns as in the game: the
// physics step empties the broad phase's move buffer, which otherwise grows with every spawn.
void BM_EnemyPooledSpawnWithRevision(benchmark::State& state) {
    HeldStage stage;
    const std::vector<std::string> uids{"101"};
    const std::shared_ptr<MapData> record = stage.Slots(uids, 2);
    stage.Place(record, uids)[0]->LeftOut();
    int64_t pooled = 0;
    for (auto _ : state) {
        const std::vector<EnemyObject*>& placed = stage.Place(record, uids);
        state.PauseTiming();
        pooled += placed.size() == 1 && placed[0]->maxLife > engine::Decimal(0);
        placed[0]->LeftOut();
        stage.game.app->Frame();
        state.ResumeTiming();
    }
    state.counters["placed"] = benchmark::Counter(static_cast<double>(pooled), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EnemyPooledSpawnWithRevision)->Unit(benchmark::kMicrosecond);

// The debuff object a stage buff row puts on an enemy, made from a template of ours: the sample
// content has no buff effect pictures yet.
constexpr const char* kDebuffTemplate = "Bench/Debuff";

int ShowDebuffsFromOurTemplate() {
    const auto& rows = *DBManager::instance->stageBuffDic;
    for (const auto& [uid, row] : rows) {
        if (row == nullptr || row->prefabIndex <= 0) continue;
        auto& prefabs = PrefabManager::instance->stageBuffPrefabs;
        if (prefabs.size() <= static_cast<std::size_t>(row->prefabIndex)) prefabs.resize(static_cast<std::size_t>(row->prefabIndex) + 1);
        prefabs[static_cast<std::size_t>(row->prefabIndex)] = kDebuffTemplate;
        return uid;
    }
    return -1;
}

// Hits between two untimed half-seconds of play, in which their numbers finish rising and go back
// to their pool, as they do in a run: more hits than a half-second of play brings.
constexpr int kHitsBetweenRises = 16;
constexpr double kNumberRiseSeconds = 0.5;

// A melee hit through a stand enemy's body sensor: the hit sound, the damage and its number, the
// knock-back reaction and the debuff it already carries switched on again. Its life never runs out.
void BM_EnemyHitThroughBodySensor(benchmark::State& state) {
    HeldStage stage;
    stage.game.app->templates().Register(kDebuffTemplate, [](engine::GameObject* parent) {
        auto* object = engine::GameObject::Create("Debuff", parent);
        object->AddComponent<StageBuffEffectObject>();
        return object;
    });
    const int debuff = ShowDebuffsFromOurTemplate();
    EnemyObject* enemy = stage.Place({"100"}, 0)[0];
    enemy->maxLife = enemy->life = engine::Decimal(1'000'000'000);
    enemy->AddDebuff(debuff);
    auto* sensor = enemy->bodyObj->GetComponent<EnemyCollideSensor>();
    int hits = 0;
    for (auto _ : state) {
        sensor->PlayerAttacked(25, AttackType::MELEE, 0, 1, false, false, debuff, {0, 0});
        if (++hits % kHitsBetweenRises == 0) {
            state.PauseTiming();
            stage.game.app->RunSeconds(kNumberRiseSeconds);
            state.ResumeTiming();
        }
    }
    state.counters["live"] = static_cast<double>(enemy->gameObject()->activeInHierarchy() && !enemy->dead);
    state.counters["debuffOn"] = static_cast<double>(enemy->debuffDic.count(debuff));
    state.counters["lifeTaken"] =
        (engine::Decimal(1'000'000'000) - enemy->life).ToFloat() / static_cast<float>(state.iterations());
}
BENCHMARK(BM_EnemyHitThroughBodySensor);

// A frame with 30 live enemies of the ordinary kinds that stand, walk, guard, shoot, jump, pull,
// chase, defend, snipe, sting, throw, hop and fly, and 20 shooter bullets flying out of sight.
void BM_FrameWithThirtyEnemiesAndTwentyBullets(benchmark::State& state) {
    HeldStage stage;
    const std::vector<std::string> kinds{"100", "101", "102", "103", "104", "105", "106", "107",
                                         "108", "109", "110", "111", "112", "200", "201", "204"};
    const auto enemyCount = static_cast<std::size_t>(state.range(0));
    const int bulletCount = static_cast<int>(state.range(1));
    std::vector<std::string> uids;
    for (std::size_t i = 0; uids.size() < enemyCount; ++i) uids.push_back(kinds[i % kinds.size()]);
    const std::vector<EnemyObject*> enemies = stage.Place(uids, -3);
    std::vector<ShootingEnemyObj*> shooters;
    for (EnemyObject* enemy : enemies) {
        enemy->maxLife = enemy->life = engine::Decimal(1'000'000'000);
        if (auto* shooter = dynamic_cast<ShootingEnemyObj*>(enemy)) {
            shooter->atkRange = kFarRange;
            shooters.push_back(shooter);
        }
    }
    for (int shot = 0; shot < bulletCount; ++shot) shooters[static_cast<std::size_t>(shot) % shooters.size()]->Attatk();
    stage.game.app->RunFrames(1);
    stage.game.app->RunFrames(120);
    for (auto _ : state) stage.game.app->Frame();
    int live = 0;
    for (const EnemyObject* enemy : enemies) live += enemy->gameObject()->activeInHierarchy();
    int flying = 0;
    for (const ShootingEnemyObj* shooter : shooters) flying += static_cast<int>(shooter->usedBulletList.size());
    state.counters["enemies"] = live;
    state.counters["bullets"] = flying;
}
BENCHMARK(BM_FrameWithThirtyEnemiesAndTwentyBullets)->Args({0, 0})->Args({30, 20})->Unit(benchmark::kMicrosecond);

}  // namespace
