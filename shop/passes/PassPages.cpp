// The three kinds of pass ladder page: their ladders, their refusals and when they lay themselves
// out again.
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "shop/passes/GrowthPackageUI.h"
#include "shop/passes/HuntingPassUI.h"
#include "shop/passes/StagePassUI.h"

// The level seen now becomes the baseline that ProgressGrew compares against; without a player it
// is 0.
void GrowthPackageUI::Init() {
    const Player* player = LoginManager::player.get();
    level = player != nullptr ? player->level : 0;
    PassLadderUI::Init();
}

// The position in the list is the tab index: Growth(2) sits at 1, the tab PassRootUI asks for with
// GROWTH2 - GROWTH1.
std::vector<PassLadder> GrowthPackageUI::MakeLadders() const { return {PassLadder::Growth(1), PassLadder::Growth(2)}; }

std::array<const char*, 3> GrowthPackageUI::ClaimMessages() const {
    return {"message_growthPackage_needBuy", "message_growthPackage_needLevel", "message_growthPackage_alreadyGain"};
}

// Reports a rise and moves the baseline up with it, so one rise is reported once. With 10 recorded
// and the player at 12 it returns true and keeps 12; the next call returns false. A missing player
// counts as no rise.
bool GrowthPackageUI::ProgressGrew() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr || player->level <= level) return false;
    level = player->level;
    return true;
}

std::vector<PassLadder> HuntingPassUI::MakeLadders() const { return {PassLadder::Hunting()}; }

std::array<const char*, 3> HuntingPassUI::ClaimMessages() const {
    return {"message_huntingPass_needBuy", "message_huntingPass_needHunt", "message_huntingPass_alreadyGain"};
}

void StagePassUI::Init() {
    const Player* player = LoginManager::player.get();
    stage = player != nullptr ? player->nowStage - 1 : 0;
    PassLadderUI::Init();
}

// Three ladders for the tabs 0 to 2, in the order of PassRootUI's STAGE1 to STAGE3.
std::vector<PassLadder> StagePassUI::MakeLadders() const {
    return {PassLadder::Stage(1), PassLadder::Stage(2), PassLadder::Stage(3)};
}

std::array<const char*, 3> StagePassUI::ClaimMessages() const {
    return {"message_stagePass_needBuy", "message_stagePass_needStage", "message_stagePass_alreadyGain"};
}

bool StagePassUI::ProgressGrew() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr || stage >= player->nowStage) return false;
    stage = player->nowStage;
    return true;
}
