#pragma once
#include <string>

// One stage of a stage pass: a free reward and two bought rewards.
class StagePassData {
public:
    int uid = 0;
    int type = 0;
    int stage = 0;
    std::string freeRewardUid;
    int freeReward = 0;
    std::string chargedRewardUid1;
    int chargedReward1 = 0;
    std::string chargedRewardUid2;
    int chargedReward2 = 0;
    bool freeGain = false;
    bool chargedGain1 = false;
    bool chargedGain2 = false;
};
