#pragma once
#include <functional>
#include <vector>

// The master buffs and what they are made of, by stage buff uid: the shop lets a master join its
// pool once its ingredients are owned, and the offer buttons show the recipes an offer belongs to.
namespace BuffRecipes {

// Whether the run owns a stage buff uid.
using Owned = std::function<bool(int uid)>;

constexpr int kFireMaster = 47;
constexpr int kIceMaster = 48;
constexpr int kLightningMaster = 49;
constexpr int kKunaiMaster = 50;
constexpr int kMagicBallMaster = 51;
constexpr int kMeteorMaster = 52;
constexpr int kMagicSwordMaster = 53;
constexpr int kGroundCrush = 58;

// A master's ingredients; empty for any other uid.
const std::vector<int>& Ingredients(int master);
bool IsElementMaster(int uid);

// The recipes an offered uid shows under its offer: lists of the other ingredients' uids.
// `groundCrushUnlocked`: the profile's stage has reached the ground crush row's unlock.
std::vector<std::vector<int>> RecipesOf(int offered, const Owned& owned, bool groundCrushUnlocked);

}  // namespace BuffRecipes
