#include "modes/TournamentRewardData.h"

#include "data/Cell.h"

void TournamentRewardData::SetReward() {
    rewardUid = Cell::Split(rewardUidString);
    rewardQuantity = Cell::SplitInts(rewardQuantityString);
}
