/*
 * Writes a level's number and marks into one gauge point and remembers the level, which a later
 * tap hands to the panel's ShowReward; SetReward uses only its on flag.
 */
#include "lobby/LevelRewardPointObj.h"

#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "lobby/LevelRewardUI.h"

#include <string>

void LevelRewardPointObj::SetLevelLabel(int levelNumber, bool next) {
    level = levelNumber;
    if (levelLabel != nullptr) levelLabel->SetText(std::to_string(levelNumber));
    if (nextRewardLabel != nullptr) nextRewardLabel->SetActive(next);
}

void LevelRewardPointObj::SetReward(bool on, const std::string&, int) {
    if (rewardObj != nullptr) rewardObj->SetActive(on);
}

void LevelRewardPointObj::CheckReward() {
    if (levelRewardUI != nullptr) levelRewardUI->ShowReward(level);
}
