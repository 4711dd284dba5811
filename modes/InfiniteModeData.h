#pragma once
#include <memory>
#include <string>
#include <vector>

// One section of an infinite mode: its maps and the numbers the run applies while it lasts.
class InfiniteModeData {
public:
    int uid = 0;
    int mode = 0;
    int section = 0;
    int mapNum = 0;
    std::string mapListString;
    std::vector<std::string> mapList;
    int autoDamage = 0;
    int mapAtk = 0;
    int mapHp = 0;
    int enemyItemValue = 0;
    int mapItemValue = 0;
    int moveSpeed = 0;
    std::string enemyUidListString;
    std::vector<std::string> enemyUidArray;
    bool randomMap = false;

    // Rebuilt each time a section begins: five category weights, or the named maps.
    void SetMapList();
    void SetEnemyUidList();
    // A map category 1 to 5 drawn by the weights; 0 for a named list or no positive weight.
    int GetRandomCategory() const;

    // The row of a level (from 1) of an infinite mode's rows in level order: the last row once the
    // level is past them; none without rows.
    static const InfiniteModeData* LevelRow(const std::vector<std::shared_ptr<InfiniteModeData>>& rows, int level);
};
