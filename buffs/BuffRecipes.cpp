/*
 * Holds the fixed table of master buffs and their ingredient uids, and works out from it which
 * recipes an offered buff shows. RecipesOf does the work through the small set helpers, asking the
 * caller's owned function about the run, so nothing here keeps state.
 */
#include "buffs/BuffRecipes.h"

#include <algorithm>
#include <array>
#include <map>

namespace BuffRecipes {

namespace {

const std::map<int, std::vector<int>>& Table() {
    static const std::map<int, std::vector<int>> table{
        {kFireMaster, {1, 20, 23, 38}},   {kIceMaster, {2, 21, 24, 39}},     {kLightningMaster, {3, 22, 25, 40}},
        {kKunaiMaster, {15, 16}},          {kMagicBallMaster, {23, 24, 25}}, {kMeteorMaster, {20, 21, 22}},
        {kMagicSwordMaster, {38, 39, 40}}, {kGroundCrush, {4, 26, 41}},
    };
    return table;
}

bool Holds(const std::vector<int>& set, int uid) { return std::find(set.begin(), set.end(), uid) != set.end(); }

std::vector<int> Without(const std::vector<int>& set, int uid) {
    std::vector<int> rest;
    for (int member : set) {
        if (member != uid) rest.push_back(member);
    }
    return rest;
}

bool AnyOwned(const std::vector<int>& set, const Owned& owned) {
    return std::any_of(set.begin(), set.end(), [&owned](int uid) { return owned(uid); });
}

}  // namespace

// An unknown uid gets a reference to a shared empty list, so callers can hold the result by
// reference and test it with empty().
const std::vector<int>& Ingredients(int master) {
    static const std::vector<int> none;
    const auto found = Table().find(master);
    return found != Table().end() ? found->second : none;
}

bool IsElementMaster(int uid) { return uid == kFireMaster || uid == kIceMaster || uid == kLightningMaster; }

// An offered master shows its whole ingredient list, whatever is owned. Any other uid shows each
// set it belongs to, without itself, once something in that set is owned. Offering 20 while only 1
// is owned gives {1, 23, 38} from the fire set; the meteor set {20, 21, 22} stays out.
std::vector<std::vector<int>> RecipesOf(int offered, const Owned& owned, bool groundCrushUnlocked) {
    if (!Ingredients(offered).empty()) return {Ingredients(offered)};
    std::vector<std::vector<int>> recipes;
    const auto offer = [&](const std::vector<int>& set) {
        if (Holds(set, offered) && AnyOwned(set, owned)) recipes.push_back(Without(set, offered));
    };
    for (int master : {kFireMaster, kIceMaster, kLightningMaster}) offer(Ingredients(master));
    for (int master : {kMeteorMaster, kMagicBallMaster, kMagicSwordMaster}) offer(Ingredients(master));
    offer(Ingredients(kKunaiMaster));
    if (groundCrushUnlocked) offer(Ingredients(kGroundCrush));
    return recipes;
}

}  // namespace BuffRecipes
