/*
 * Turns a stage's text cells into lists and answers questions about them: which boss a mode meets,
 * how much gold a coin is worth, and which map category or rarity is drawn. The parsers have to
 * run first, since the boss choice, the gold prediction and the draws read the lists they fill.
 * Boss choice also depends on the server clock, the current tournament or an earlier draw, and
 * stores its result in a mutable field even though the method is const. The gold prediction reads
 * map files and keeps its result behind a flag.
 */
#include "run/StageData.h"

#include "data/Cell.h"
#include "data/DBManager.h"
#include "data/GameSettingData.h"
#include "data/WeightedPick.h"
#include "enemies/EnemyData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "modes/TournamentData.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

void StageData::SetEnemyUidList() { enemyUidArray = Cell::Split(enemyUidListString); }

void StageData::SetMapList() {
    mapList.clear();
    const auto pieces = Cell::Split(mapListString);
    // The first piece is a flag and not a map. With "1" the rest are category weights; otherwise
    // they are map names.
    randomMap = pieces[0] == "1";
    if (randomMap) {
        // Exactly five weights result: surplus pieces are dropped and absent ones become "0", so
        // 30 and 20 give 30, 20, 0, 0, 0.
        for (std::size_t i = 1; i < pieces.size() && mapList.size() < 5; ++i) mapList.push_back(pieces[i]);
        while (mapList.size() < 5) mapList.emplace_back("0");
    } else {
        mapList.assign(pieces.begin() + 1, pieces.end());
    }
}

void StageData::SetMidBossList() {
    midBossMapIndex.clear();
    midBossMapName.clear();
    midBossLoopMapName.clear();
    if (midBossMapString != "-") {
        // An entry such as "3_A_B" gives index 3, map A and loop map B. The three lists grow
        // together, so one position describes one mid-boss; parts after the third are ignored.
        for (const auto& entry : Cell::Split(midBossMapString)) {
            const auto parts = Cell::Split(entry, '_');
            if (parts.size() < 3) throw std::invalid_argument("'" + entry + "' is not a mid-boss entry");
            midBossMapIndex.push_back(Cell::ParseInt(parts[0]));
            midBossMapName.push_back(parts[1]);
            midBossLoopMapName.push_back(parts[2]);
        }
    }
    midBossUids.clear();
    if (!NoBoss(midBossUidString)) midBossUids = Cell::Split(midBossUidString);
}

void StageData::SetBossList() {
    bossList.clear();
    if (NoBoss(bossUidString)) {
        bossUseUids.clear();
        return;
    }
    // The full list keeps "?" and no-boss entries, because the mode's choice indexes it by
    // position; bossList holds only the real uids.
    bossUseUids = Cell::Split(bossUidString);
    for (const auto& uid : bossUseUids) {
        if (uid != "?" && !NoBoss(uid)) bossList.push_back(uid);
    }
}

void StageData::SetDropTableData() {
    equipDropRarityMax = 0;
    if (equipDropRarityString == "-") return;
    equipDropRarity = Cell::SplitInts(equipDropRarityString);
    // The sum is the upper bound of the rarity draw: weights 60, 30 and 10 give 100.
    for (const int weight : equipDropRarity) equipDropRarityMax += weight;
}

int64_t StageData::DaysSinceCycleStart(engine::DateTime now) {
    // The cast cuts toward zero, so 1.9 days count as 1, and a time less than a day before the
    // start still counts as 0.
    return static_cast<int64_t>((now - engine::DateTime::Of(2023, 5, 23, 5, 0, 0)).TotalDays());
}

namespace {

engine::DateTime ServerNow() {
    // Without a time server the minimum date lies far before the cycle, which CycleIndex turns
    // into entry 0.
    return TimeServer::instance != nullptr ? TimeServer::instance->GetServerTime() : engine::DateTime::MinValue();
}

// A clock before the cycle's first day (one not fetched yet) counts as its first day.
std::size_t CycleIndex(int64_t days, std::size_t length) {
    const auto n = static_cast<int64_t>(length);
    // With three entries, day -4 gives 0, day 2 gives 2 and day 7 gives 1. The length must not be
    // zero; the caller checks for an empty list first.
    return static_cast<std::size_t>(days < 0 ? 0 : days < n ? days : days % n);
}

}  // namespace

std::string StageData::GetBossUid(StageMode stageMode) const { return GetBossUid(stageMode, ServerNow()); }

bool StageData::NoBoss(std::string_view uid) { return uid.empty() || uid == "-" || uid == "-1"; }

// Asking is not free of effects: in a daily dungeon it can make the draw that later calls then
// return.
bool StageData::HasBoss(StageMode stageMode) const { return !NoBoss(GetBossUid(stageMode)); }

std::string StageData::GetBossUid(StageMode stageMode, engine::DateTime now) const {
    // Handled before the empty-list check, because a tournament's boss does not come from the
    // stage's own list.
    if (stageMode == StageMode::TOURNAMENT) {
        boss = LoginManager::nowTournament != nullptr ? LoginManager::nowTournament->boss : "-1";
        return boss;
    }
    // The range test relies on the order of the mode enumerators.
    if (bossUseUids.empty() || stageMode < StageMode::CHAPTER || stageMode > StageMode::DAILYDUNGEON) return "-1";
    if (stageMode == StageMode::SCROLLDUNGEON) {
        boss = bossUseUids[CycleIndex(DaysSinceCycleStart(now), bossUseUids.size())];
    } else if (stageMode == StageMode::DAILYDUNGEON) {
        // Drawing only while the field is empty makes repeated questions name the same boss.
        if (boss.empty()) {
            boss = bossUseUids[static_cast<std::size_t>(
                engine::Random::Global().Range(0, static_cast<int>(bossUseUids.size())))];
        }
    } else {
        boss = bossUseUids.front();
    }
    return boss;
}

void StageData::SetGoldData() {
    if (finishGoldCheck) return;
    const DBManager* store = DBManager::instance;
    // The row of enemy "100" stands in for every enemy on the maps; a missing row or bound counts
    // as 0 gold.
    const auto enemyRow = store != nullptr ? store->GetEnemyData("100") : nullptr;
    const int lo = enemyRow != nullptr && enemyRow->goldDrop.size() > 0 ? enemyRow->goldDrop[0] : 0;
    const int hi = enemyRow != nullptr && enemyRow->goldDrop.size() > 1 ? enemyRow->goldDrop[1] : 0;
    int enemyGold = 0;
    int itemGold = 0;
    for (const auto& name : mapList) {
        const auto text = engine::Resources::LoadText("Maps/" + name);
        const auto root = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        // Parsing is told not to throw, so broken text gives a discarded value, which is no object
        // either. The map adds no gold but still counts in the average below.
        if (!root.is_object()) {
            engine::Log::Error("Gold prediction of stage {}: map {} does not read", uid, name);
            continue;
        }
        try {
        // The lists are JSON text held inside a JSON string, so they need a second parse. Anything
        // absent or unreadable becomes an empty array.
        const auto rows = [&root](const char* key) {
            const auto it = root.find(key);
            auto list = it != root.end() && it->is_string() ? nlohmann::json::parse(it->get<std::string>(), nullptr, false)
                                                            : nlohmann::json::array();
            return list.is_array() ? list : nlohmann::json::array();
        };
        // Each enemy counts the whole-number mean of the bounds: 3 and 6 give 4, so ten enemies
        // add 40.
        enemyGold += static_cast<int>(rows("enemyListString").size()) * ((lo + hi) / 2);
        for (const auto& item : rows("itemListString")) {
            if (item.is_object() && item.value("itemType", "") == "GOLD") {
                const auto value = item.find("value");
                if (value != item.end() && value->is_string()) itemGold += Cell::ParseInt(value->get<std::string>());
            }
        }
        } catch (const std::exception& e) {
            // Gold added before the exception stays in the totals; only the rest of this map is
            // skipped.
            engine::Log::Error("Gold prediction of stage {}: map {}: {}", uid, name, e.what());
        }
    }
    // The mean gold of a listed map times the number of maps played, multiplied first to lose less
    // in the division: 10 * 60 / 5 = 120.
    const int predicted = mapList.empty() ? 0 : mapNum * (itemGold + enemyGold) / static_cast<int>(mapList.size());
    int g = 1;
    if (predicted != 0 && stageGold >= predicted) {
        const auto setting = store != nullptr ? store->GetGameSettingData("stage_gold_prediction") : nullptr;
        const int divisor = setting != nullptr ? setting->GetIntValue() : 0;
        // The ratio is taken in percent: stage gold 1000 against 200 predicted is 500, and a
        // divisor of 100 makes a coin worth 5. Results below 2 become 1.
        g = divisor != 0 ? (stageGold * 100 / predicted) / divisor : 1;
        if (g < 2) g = 1;
    }
    goldPerCoin = g;
    finishGoldCheck = true;
}

int StageData::GetRandomCategory() const { return randomMap ? DrawCategory(mapList, engine::Random::Global()) : 0; }

int StageData::GetRandomRarity() const {
    const int r = engine::Random::Global().Range(0, equipDropRarityMax);
    int sum = 0;
    for (std::size_t i = 0; i < equipDropRarity.size(); ++i) {
        sum += equipDropRarity[i];
        // Weights 60, 30 and 10 with a draw of 75: the sum passes it at 90, the second weight, so
        // the rarity is 2. A zero weight adds nothing to the sum and cannot be picked.
        if (r < sum) return static_cast<int>(i) + 1;
    }
    return 0;
}
