#pragma once
#include <string>

// One step of a hunting pass: a free reward and two bought rewards.
class HuntingPassData {
public:
    int uid = 0;
    int type = 0;
    int hunt = 0;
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
