// A map's enemies: its slots filled from the stage's enemy list, the random extra enemy and the
// hard-mode flyer, each scaled by the stage's revisions and the run's enemy buffs.
#include "run/MapObject.h"

#include "data/DBManager.h"
#include "enemies/EnemyData.h"
#include "enemies/EnemyKindRegistry.h"
#include "enemies/EnemyObject.h"
#include "enemies/FlyingPierceEnemyObj.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "run/BlockBase.h"
#include "run/GameManager.h"
#include "run/MapData.h"
#include "run/StageRoot.h"

#include <algorithm>
#include <array>

namespace {

// The slot enemy's fallbacks: one standing on ground or a block, one in the air.
constexpr const char* kGroundProbeUid = "100";
constexpr const char* kAirProbeUid = "200";
constexpr float kGroundProbeLength = 0.6f;
// The bound of the redraw loop in AddRandomEnemy, which counts from 1 and so draws again at most
// 99 times.
constexpr int kRandomEnemyTests = 100;
constexpr int kPierceEnemyTemplate = 18;
constexpr const char* kPierceEnemyUid = "203";

std::shared_ptr<EnemyData> EnemyTableRow(const std::string& uid) {
    return DBManager::instance != nullptr ? DBManager::instance->GetEnemyData(uid) : nullptr;
}

// A new row for one placed enemy: the uid, the table's template index, its scale and place.
std::shared_ptr<EnemyData> PlacedRow(const EnemyData& table, float scaleX, float scaleY, float x, float y) {
    // A copy, so that scale and place do not leak into the shared table row or into other enemies
    // of the same uid.
    auto row = std::make_shared<EnemyData>(table);
    row->scaleX = scaleX;
    row->scaleY = scaleY;
    row->localX = x;
    row->localY = y;
    return row;
}

// Goes through all hits instead of the nearest, because another collider may lie between the point
// and the ground.
bool GroundBelow(engine::Vector2 point) {
    for (const auto& hit : engine::Physics2D::RaycastAll(point, {0, -1}, kGroundProbeLength)) {
        const std::string& tag = hit.collider->gameObject()->tag;
        if (tag == "Ground" || tag == "Block") return true;
    }
    return false;
}

}  // namespace

void MapObject::SetEnemy(const std::vector<std::string>& stageEnemyList, int stageAtkRevise_, int stageHpRevise_,
                         int mapAtkRevise_, int mapHpRevise_, int scrollDropNum) {
    // Stored before the early return, because AddRandomEnemy and SetHardPierceEnemy read the
    // revisions from these fields.
    stageAtkRevise = stageAtkRevise_;
    stageHpRevise = stageHpRevise_;
    mapAtkRevise = mapAtkRevise_;
    mapHpRevise = mapHpRevise_;
    if (mapData == nullptr || mapData->enemyInfoList == nullptr) return;
    int n = 0;
    // Slot places are relative to the map. Adding the map's and the stage root's positions gives
    // the point at which the ground probe is cast.
    engine::Vector3 origin = transform().localPosition();
    if (const auto* root = GetComponentInParent<StageRoot>()) origin = origin + root->transform().localPosition();
    // A stage list starting with "-" leaves all slots empty, but the random extra enemy below can
    // still come.
    const bool noSlotEnemies = !stageEnemyList.empty() && stageEnemyList.front() == "-";
    auto& random = engine::Random::Global();
    std::vector<const std::string*> candidates;
    for (const auto& slot : *mapData->enemyInfoList) {
        if (noSlotEnemies || slot->uids.empty() || slot->uids.front() == "-") continue;
        candidates.clear();
        for (const std::string& uid : stageEnemyList) {
            // Candidates are the stage's uids that the slot also allows. A uid listed twice by the
            // stage counts twice: stage 101, 101, 102 with slot 101/102 draws 101 in two of three
            // cases.
            if (std::find(slot->uids.begin(), slot->uids.end(), uid) != slot->uids.end()) candidates.push_back(&uid);
        }
        std::shared_ptr<EnemyData> table;
        bool slotEnemy = false;
        if (!candidates.empty()) {
            const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())));
            table = EnemyTableRow(*candidates[pick]);
            slotEnemy = table != nullptr;
        }
        // Reached when stage and slot share no uid, or when the drawn uid has no table row. The
        // slot is then filled by what lies under it: one uid over ground or a block, another in
        // the air.
        if (!slotEnemy) {
            const std::string uid = GroundBelow({origin.x + slot->localX, origin.y + slot->localY}) ? kGroundProbeUid : kAirProbeUid;
            table = EnemyTableRow(uid);
            if (table == nullptr) {
                engine::Log::Error("Enemy table has no row {} for map {}", uid, mapName);
                continue;
            }
        }
        const auto row = PlacedRow(*table, slot->scaleX, slot->scaleY, slot->localX, slot->localY);
        EnemyObject* enemy = PlaceEnemy(row, n, {}, scrollDropNum);
        if (enemy == nullptr) continue;
        if (slotEnemy) {
            enemy->additionalAtk = beforeLevelMapAtk;
            enemy->additionalLife = beforeLevelMapHP;
            // The earlier level's totals go in as additions, so only the maps since then are
            // counted: mapIndex 12 with beforeLevelMapNum 10 passes 2. The fallback enemy below
            // gets no additions and passes the full 12.
            enemy->SetStatRevise(stageAtkRevise, stageHpRevise, mapAtkRevise, mapHpRevise, mapIndex - beforeLevelMapNum);
        } else {
            enemy->additionalAtk = enemy->additionalLife = 0;
            enemy->SetStatRevise(stageAtkRevise, stageHpRevise, mapAtkRevise, mapHpRevise, mapIndex);
        }
        // Comes after the revisions because it ends by working out the final stats.
        ApplyRunBuffs(*enemy);
        JoinRun(*enemy);
        // Counts placed enemies and not slots, so skipped slots leave no gap in the numbered
        // names.
        ++n;
    }
    if (addRandomEnemy) AddRandomEnemy(n, scrollDropNum);
}

// Gives back an enemy set up and placed but not yet scaled or listed; the callers do that next.
// Null means that there is no run or that the kind could not be created.
EnemyObject* MapObject::PlaceEnemy(const std::shared_ptr<EnemyData>& row, int n, const std::string& suffix,
                                   int scrollDropNum) {
    GameManager* run = GameManager::instance;
    if (run == nullptr) return nullptr;
    // The pool is asked by uid, while a new enemy is created by the row's template index.
    EnemyObject* enemy = run->TakeSavedEnemy(row->uid);
    if (enemy == nullptr) enemy = run->enemyKinds.Create(EnemyKindRegistry::EnemyKind(row->index), EnemyParent());
    if (enemy == nullptr) return nullptr;
    engine::GameObject* object = enemy->gameObject();
    // The first name is remembered, so a reused enemy does not pile up numbers: "Bat0" becomes
    // "Bat3" and not "Bat03".
    if (enemy->madeName.empty()) enemy->madeName = object->name;
    object->name = enemy->madeName + std::to_string(n) + suffix;
    // The row's place is relative to the map, so the enemy hangs under the map while it is placed.
    // JoinRun moves it to the scene's root afterwards.
    object->transform().SetParent(&EnemyParent()->transform(), false);
    object->transform().SetLocalScale({1, 1, 1});
    enemy->SetData(row);
    enemy->scrollDropNum = scrollDropNum;
    enemy->SetPosition();
    enemy->FreeRigidbodyConstraints();
    return enemy;
}

void MapObject::ApplyRunBuffs(EnemyObject& enemy) const {
    if (const GameManager* run = GameManager::instance) {
        enemy.AddAtkBuff(run->enemyAtkBuff);
        enemy.AddHpBuff(run->enemyHpBuff);
        enemy.AddBulletSpeedBuff(run->enemyBulletSpeedBuff);
        // Elements count from 1 and the array from 0, so element 3 reads entry 2.
        for (int element = 1; element <= 3; ++element) {
            if (run->enemyElementImmune[static_cast<std::size_t>(element - 1)]) enemy.SetElementImmuneOn(element, true);
        }
    }
    enemy.SetBuffStat();
    enemy.SetBodyHitInfo();
}

void MapObject::JoinRun(EnemyObject& enemy) {
    GameManager* run = GameManager::instance;
    // From here on the enemy keeps its place in the scene instead of scrolling with the map.
    if (engine::GameObject* root = run != nullptr ? run->EnemyRoot() : nullptr) {
        enemy.transform().SetParent(&root->transform(), true);
    }
    if (run != nullptr) run->AddEnemyList(&enemy);
    enemyList.push_back(&enemy);
    // Told last, when the enemy has its stats and is on both lists.
    if (run != nullptr && run->onEnemySpawned) run->onEnemySpawned(enemy);
}

// Puts one extra enemy on a random block between the half and two thirds of the map's width.
// Without a suitable block or a table row no enemy is added. It needs the blocks from SetBlock.
void MapObject::AddRandomEnemy(int n, int scrollDropNum) {
    const float w = width;
    const float windowStart = w / 2;
    const float windowEnd = 2 * w / 3;
    std::vector<BlockBase*> candidates;
    for (BlockBase* block : blockObjectList) {
        if (block->gameObject()->tag == "ClearBlock") continue;
        // The block's width in tiles is taken against world units, as the maps were made for.
        const float x = block->transform().localPosition().x;
        // Overlapping the window is enough: with a width of 24 the window is 12 to 16, and a block
        // at 10 of width 6 spans 7 to 13 and qualifies.
        if (x - block->width / 2 < windowEnd && x + block->width / 2 > windowStart) candidates.push_back(block);
    }
    if (candidates.empty()) return;
    auto& random = engine::Random::Global();
    const BlockBase& block = *candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    const BlockData::BlockType type = block.GetBlockData()->blockType;
    // Uid 201 can come over any candidate block, the others only over the three types tested
    // below.
    std::vector<const char*> uids{"201"};
    if (type == BlockData::BlockType::NONE || type == BlockData::BlockType::WALL || type == BlockData::BlockType::EDGE) {
        uids.insert(uids.end(), {"101", "102", "103", "104", "202"});
    }
    const engine::Vector3 blockPlace = block.transform().localPosition();
    // Cuts the range to the part of the block inside the window, 0.2 in from the block's ends. The
    // block at 10 of width 6 gives 12 to 12.8.
    const float lo = std::max(windowStart, blockPlace.x - block.width / 2 + 0.2f);
    const float hi = std::min(windowEnd, blockPlace.x + block.width / 2 - 0.2f);
    const float y = blockPlace.y + 0.8f;
    float x = random.Range(lo, hi);
    const engine::Vector3 mapPlace = transform().localPosition();
    const auto crowded = [&](float at) {
        // Enemies that joined the run no longer hang under the map, so the map's position is added
        // before comparing with theirs.
        const engine::Vector3 point = mapPlace + engine::Vector3{at, y, 0};
        return std::any_of(enemyList.begin(), enemyList.end(), [&](const EnemyObject* e) {
            return engine::Vector3::Distance(point, e->transform().localPosition()) <= 0.1f;
        });
    };
    // When every draw was crowded, the last x is used anyway, so the loop cannot hang on a full
    // block.
    for (int test = 1; crowded(x) && test < kRandomEnemyTests; ++test) x = random.Range(lo, hi);
    const std::string uid = uids[static_cast<std::size_t>(random.Range(0, static_cast<int>(uids.size())))];
    const auto table = EnemyTableRow(uid);
    if (table == nullptr) {
        engine::Log::Error("Enemy table has no row {} for map {}", uid, mapName);
        return;
    }
    float rise = 0;
    // Lifts this uid by 0 to 4 steps of 0.8, at most 3.2, and only when its place is not above 0.
    if (uid == "201" && y <= 0) rise = static_cast<float>(random.Range(0, 5)) * 0.8f;
    if (uid == "202") rise = 2.4f;
    EnemyObject* enemy = PlaceEnemy(PlacedRow(*table, 1, 1, x, y + rise), n, "add", scrollDropNum);
    if (enemy == nullptr) return;
    // Like a fallback enemy in SetEnemy, it has no additions and scales with the full mapIndex.
    enemy->additionalAtk = enemy->additionalLife = 0;
    enemy->SetStatRevise(stageAtkRevise, stageHpRevise, mapAtkRevise, mapHpRevise, mapIndex);
    ApplyRunBuffs(*enemy);
    JoinRun(*enemy);
}

// Reads the revisions that SetEnemy stored and the values from SetBeforeInfo, so both have to be
// called first.
void MapObject::SetHardPierceEnemy() {
    GameManager* run = GameManager::instance;
    const auto table = EnemyTableRow(kPierceEnemyUid);
    if (run == nullptr || table == nullptr) {
        if (table == nullptr) engine::Log::Error("Enemy table has no row {} for map {}", kPierceEnemyUid, mapName);
        return;
    }
    // Created new each time, without asking the pool.
    EnemyObject* enemy = run->enemyKinds.Create(EnemyKindRegistry::EnemyKind(kPierceEnemyTemplate), EnemyParent());
    if (enemy == nullptr) return;
    std::array<int, 2> floors{1, 1};
    if (const auto* flyer = dynamic_cast<const FlyingPierceEnemyObj*>(enemy)) floors = flyer->floorRandom;
    // The 1 is added because the upper bound is exclusive: floors 2 and 5 draw 2 to 5. An enemy of
    // another class keeps the default and gets floor 1.
    const int floor = engine::Random::Global().Range(floors[0], floors[1] + 1);
    enemy->transform().SetLocalScale({1, 1, 1});
    // Floor 1 lies at y -5 and each further floor 0.8 higher, so floor 4 is at 3 * 0.8 - 5 = -2.6.
    enemy->SetData(PlacedRow(*table, 1, 1, width, static_cast<float>(floor - 1) * 0.8f - 5));
    enemy->scrollDropNum = 0;
    enemy->SetPosition();
    enemy->FreeRigidbodyConstraints();
    enemy->additionalAtk = beforeLevelMapAtk;
    enemy->additionalLife = beforeLevelMapHP;
    enemy->SetStatRevise(stageAtkRevise, stageHpRevise, mapAtkRevise, mapHpRevise, mapIndex - beforeLevelMapNum);
    ApplyRunBuffs(*enemy);
    // Not on the live list: the flyer crosses the screen on its own and is never pooled.
    if (engine::GameObject* root = run->EnemyRoot()) enemy->transform().SetParent(&root->transform(), true);
    if (run->onEnemySpawned) run->onEnemySpawned(*enemy);
}

// Reaches only this map's listed enemies, so the flyer from SetHardPierceEnemy is not stopped
// here. Inactive enemies are left alone.
void MapObject::SetAllEnemyStop(bool stop) {
    for (EnemyObject* enemy : enemyList) {
        if (enemy->gameObject()->activeSelf()) enemy->TimeStop(stop);
    }
}
