/*
 * Keeps three parallel sets of uid, amount and gain flag, one for each track. The amounts sit
 * behind plain accessors that check nothing; setting one leaves the matching uid and flag
 * untouched, so callers keep the three in step.
 */
#pragma once
#include <string>

// One level of a growth package: a free track and two bought tracks.
class GrowthPackageData {
public:
    int uid = 0;
    int type = 0;
    int level = 0;
    std::string freeRewardUid;
    std::string chargedRewardUid1;
    std::string chargedRewardUid2;
    bool freeGain = false;
    bool chargedGain1 = false;
    bool chargedGain2 = false;

    int GetFreeReward() const { return freeReward; }
    void SetFreeReward(int value) { freeReward = value; }
    int GetChargedReward1() const { return chargedReward1; }
    void SetChargedReward1(int value) { chargedReward1 = value; }
    int GetChargedReward2() const { return chargedReward2; }
    void SetChargedReward2(int value) { chargedReward2 = value; }

private:
    int freeReward = 0;
    int chargedReward1 = 0;
    int chargedReward2 = 0;
};
