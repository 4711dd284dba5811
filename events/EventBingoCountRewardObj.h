#pragma once
#include "events/BingoEventRewardObj.h"

class InvenItemInfoObj;

// One of the four line-count rewards: paid once the board holds its number of complete lines.
class EventBingoCountRewardObj : public BingoRewardMark {
public:
    InvenItemInfoObj* rewardObj = nullptr;
    engine::UILabel* bingoLabel = nullptr;
    // The slot's position, 0 to 3.
    int index = 0;

    void SetData(std::shared_ptr<EventBingoRewardData> row);
    void Init() {}

protected:
    void Claim() override;
};
