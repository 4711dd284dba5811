#pragma once
#include "data/OrderedDic.h"
#include "engine/Component.h"
#include "engine/Routine.h"

#include <memory>
#include <vector>

class ChapterRewardData;
class MiniMapCheckPoint;
class StageData;

// The stage's minimap on the info bar: the maps as equal segments of a 910-unit bar, a mark at
// the end of each map that holds a chapter reward or a mid boss, and the player's point sliding
// along as the stage scrolls.
class MinimapObj : public engine::Component {
public:
    static constexpr float kWidth = 910;
    static constexpr float kPointY = 4.5f;

    engine::GameObject* playerPoint = nullptr;
    // One mark per map, in map order: mark i - 1 belongs to map i.
    std::vector<MiniMapCheckPoint*> shopPointList;
    int mapNum = 0;
    engine::RoutineHandle checkRoutine;
    bool checkOn = false;
    float interval = 0;
    std::shared_ptr<RowDic<int, ChapterRewardData>> rewardDataDic;

    void Awake() override;
    void Init(const StageData& stageData);
    void PlayerPointCheckStart();
    void StopMinimap();
    void PlayerPointCheckStop() { StopMinimap(); }
    // Puts the player point where the run stands, without waiting for the tracking.
    void SetPlayerPointPosition();
    // Marks the rewards of the cleared chapters as taken.
    void RefreshBox();

private:
    engine::Routine CheckPlayerPoint();
    // The share of the current map the scroll has passed, and whether the map ahead is laid out.
    bool CurrentShare(float& share) const;
};
