/*
 * Hands its power to the buff shop's stage buff odds once FirstRaise agrees; without a shop
 * nothing changes.
 */
#include "buffs/RareBuffUpBuffObj.h"

#include "buffs/BuffShopUI.h"
#include "run/GameUI.h"

void RareBuffUpBuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    BuffShopUI* shop = GameUI::instance != nullptr ? GameUI::instance->buffShopUI : nullptr;
    if (shop != nullptr) shop->SetStageBuffProbabilityDic(0, power);
}
