/*
 * Turns a quest's reward text into three parallel lists, clearing them first so that a repeated
 * call does not append.
 */
#include "events/AchievementData.h"

#include "data/Cell.h"

#include <stdexcept>

void AchievementData::SetRewardItem() {
    rewardItemUid.clear();
    rewardItemRarity.clear();
    rewardItemNum.clear();
    if (rewardItemString.empty() || rewardItemString == "-") {
        rewardItemUid.emplace_back("-");
        rewardItemRarity.push_back(0);
        rewardItemNum.push_back(0);
        return;
    }
    const auto pieces = Cell::Split(rewardItemString);
    if (pieces.size() % 3 != 0) throw std::invalid_argument("'" + rewardItemString + "' is not uid/rarity/count triples");
    // Pieces a, 2, 5, b, 0, 1 give uids {a, b}, rarities {2, 0} and counts {5, 1}.
    for (std::size_t i = 0; i + 2 < pieces.size(); i += 3) {
        rewardItemUid.push_back(pieces[i]);
        rewardItemRarity.push_back(Cell::ParseInt(pieces[i + 1]));
        rewardItemNum.push_back(Cell::ParseInt(pieces[i + 2]));
    }
}
