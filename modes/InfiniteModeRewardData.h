#pragma once
#include <string>

// A distance reward of an infinite mode; the reward text is parsed where it is shown and granted.
class InfiniteModeRewardData {
public:
    int uid = 0;
    int mode = 0;
    int score = 0;
    std::string rewardString;
};
