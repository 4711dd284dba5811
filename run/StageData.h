#pragma once
#include "data/EnumNames.h"
#include "engine/DateTime.h"
#include "online/StageMode.h"

#include <string>
#include <string_view>
#include <vector>

// One stage of any mode: its maps, bosses, enemy strength, gold and experience, and the drop
// rarity weights, with the lists parsed from its cells.
class StageData {
public:
    enum class MapType { STAGE = 0, DAILY = 1, GOLD = 2, SCROLL = 3, BOSS = 4, TUTORIAL = 5, INFINITE = 6, TEST = 7, HARD = 8, TOURNAMENT = 9 };

    int uid = 0;
    MapType mapType = MapType::STAGE;
    int stage = 0;
    std::string stageMapIcon;
    int stamina = 0;
    std::string startMap;
    int mapNum = 0;
    bool fixedMap = false;
    std::string mapListString;
    std::string midBossMapString;
    std::string midBossUidString;
    std::string endMap;
    std::string bossMap;
    // The boss chosen last by GetBossUid; a daily dungeon's draw stays for as long as the app runs.
    mutable std::string boss;
    std::string bossUidString;
    float autoDamage = 0;
    int stageAtk = 0;
    int stageHp = 0;
    int mapAtk = 0;
    int mapHp = 0;
    std::string tutorial;
    int goldPerCoin = 0;
    int bossGold = 0;
    int stageGold = 0;
    int stageExp = 0;
    int clearGold = 0;
    int clearExp = 0;
    std::string scrollDropNumString;
    int scrollDropNum = 0;
    int equipDrop = 0;
    std::string equipDropRarityString;
    std::vector<int> equipDropRarity;
    int equipDropRarityMax = 0;
    int backgroundIndex = 0;
    std::string enemyUidListString;
    std::vector<std::string> enemyUidArray;
    bool randomMap = false;
    std::vector<std::string> mapList;
    std::vector<int> midBossMapIndex;
    std::vector<std::string> midBossMapName;
    std::vector<std::string> midBossLoopMapName;
    std::vector<std::string> midBossUids;
    std::vector<std::string> bossUseUids;
    std::vector<std::string> bossList;
    bool finishGoldCheck = false;
    int gettableGold = 0;

    // Cell parsers, run by the table store in this order once the columns are set.
    void SetEnemyUidList();
    void SetMapList();
    void SetMidBossList();
    void SetBossList();
    void SetDropTableData();

    // The boss of the stage for a stage mode: the tournament's in mode 6; the first listed in modes 1
    // and 2; in mode 3 the entry of the day (days counted from the cycle's first day at 05:00); in
    // mode 4 one drawn once; "-1" without a list or for another mode. Reads the server clock.
    std::string GetBossUid(StageMode stageMode) const;
    std::string GetBossUid(StageMode stageMode, engine::DateTime now) const;
    // A boss cell or uid of "-", "-1" or nothing names no boss.
    static bool NoBoss(std::string_view uid);
    // The stage has a boss in the stage mode (GetBossUid names one).
    bool HasBoss(StageMode stageMode) const;
    // The background of a stage: scroll and daily dungeons change it every game day (1 to 5).
    int GetSpecialBackgroundIndex() const;
    int GetSpecialBackgroundIndex(engine::DateTime now) const;
    // Whole game days from the cycle's first day (2023-05-23 05:00) to now, truncated.
    static int64_t DaysSinceCycleStart(engine::DateTime now);
    // Gold prediction: the gold of one coin from the maps' enemies and gold items against the stage
    // gold. Reads the named maps' files; runs once.
    void SetGoldData();

    // A map category 1 to 5 drawn by the map list's weights; 0 for a named list or no weight.
    int GetRandomCategory() const;
    // A rarity drawn by the drop weights, position 1 being COMMON; 0 when none holds the draw.
    int GetRandomRarity() const;
};

template <>
struct EnumNames<StageData::MapType> {
    static constexpr std::array<std::string_view, 10> names{"STAGE",    "DAILY",    "GOLD", "SCROLL", "BOSS",
                                                            "TUTORIAL", "INFINITE", "TEST", "HARD",   "TOURNAMENT"};
};
