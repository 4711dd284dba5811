#pragma once
#include "data/OrderedDic.h"
#include "engine/Component.h"
#include "engine/Routine.h"

#include <memory>
#include <vector>

class InfiniteModeData;
class StageData;

namespace engine {
class UILabel;
}

// The infinite mode's distance meter on the info bar: every level counts 1000 m, however many
// maps it has. Its level table grows by one entry each time the run reaches a new level; the run
// end reads the same table for the run's distance.
class DistanceUI : public engine::Component {
public:
    engine::UILabel* distanceLabel = nullptr;
    int stageUid = 0;
    int infiniteMode = 0;
    std::shared_ptr<StageData> stageData;
    std::shared_ptr<RowList<InfiniteModeData>> infiniteModeData;
    // For each level, the chapter at which it ends, counted from the start map.
    std::vector<int> chapterNumList;
    engine::RoutineHandle checkRoutine;
    bool checkOn = false;
    int beforeChapter = 0;
    int level = 0;
    int nowChapter = 0;
    int beforeLevelChapter = -1;
    int mapNum = 0;
    // The distance last shown.
    int distance = 0;

    void Init(int stageUid, int infiniteMode);
    void PlayerPointCheckStart();
    void StopDistance();
    // One look at the run's progress: the level, the level table and the label.
    void CheckOnce();

private:
    engine::Routine CheckPlayerPoint();
};
