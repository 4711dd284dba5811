/*
 * Rolls for a shot buff, draws MULTI2 or MULTI3, and adds it to the run's loadout unless a slot or
 * stack limit forbids it. A grant then refreshes the shop's buff list and shows the picture of the
 * buff gained.
 */
#include "buffs/AddMultiBuffObj.h"

#include "buffs/BuffShopUI.h"
#include "buffs/EquipmentBuffData.h"
#include "buffs/StageBuffData.h"
#include "buffs/StageBuffEffectObject.h"
#include "data/DBManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/anim/TweenPosition.h"
#include "engine/render/SpriteRenderer.h"
#include "online/LoginManager.h"
#include "run/GameManager.h"
#include "run/GameUI.h"
#include "run/RunLoadout.h"

void AddMultiBuffObj::BuffEffect() {
    GameManager* run = GameManager::instance;
    RunLoadout* loadout = run != nullptr ? run->runLoadout : nullptr;
    if (loadout == nullptr || equipmentBuffData == nullptr) return;
    if (!StageBuffEffectObject::RollStrict(equipmentBuffData->chance1)) return;
    // The draw is not repeated when the chosen buff turns out to be blocked; the kill then grants
    // nothing.
    const bool three = engine::Random::Global().Range(0, 2) == 1;
    const int uid = three ? kMulti3 : kMulti2;
    const auto owned = loadout->stageBuffDic.find(uid);
    const bool holds = owned != loadout->stageBuffDic.end();
    // In infinite mode a new buff needs a free slot: with infiniteSkillMax 6 and 6 buffs held, 6 -
    // 6 is below 1 and the grant is dropped. A buff already held takes no further slot and passes.
    if (LoginManager::stageMode == StageMode::INFINITE && !holds &&
        run->infiniteSkillMax - static_cast<int>(loadout->stageBuffDic.size()) < 1)
        return;
    if (holds && owned->second->overlap >= owned->second->GetMaxOverlapFinal()) return;
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetStageBuffData(uid) : nullptr;
    if (row == nullptr) return;
    loadout->AddStageBuff(*row, false);
    if (GameUI::instance != nullptr && GameUI::instance->buffShopUI != nullptr) GameUI::instance->buffShopUI->RefreshBuffList(uid);
    ResultOn(three ? 1 : 0);
}

void AddMultiBuffObj::ResultOn(int index) {
    if (resultSpriteRenderer == nullptr) return;
    // An index without a picture leaves the former sprite in place, and the renderer is still
    // shown.
    if (index >= 0 && index < static_cast<int>(resultSprite.size())) resultSpriteRenderer->sprite = resultSprite[static_cast<std::size_t>(index)];
    resultSpriteRenderer->gameObject()->SetActive(true);
    if (resultTween != nullptr) {
        // Rewinding first lets a grant that comes during the tween play it from the start.
        resultTween->ResetToBeginning();
        resultTween->PlayForward();
    }
}

void AddMultiBuffObj::ResultTweenEnd() {
    if (resultTween != nullptr) resultTween->gameObject()->SetActive(false);
}

void AddMultiBuffObj::Upgrade(int up) {
    overlapUp = up;
    RunLoadout* loadout = GameManager::instance != nullptr ? GameManager::instance->runLoadout : nullptr;
    if (loadout == nullptr) return;
    for (const int uid : {kMulti2, kMulti3}) {
        // Only copies the run already holds are changed; a buff it does not hold is skipped.
        if (const auto owned = loadout->stageBuffDic.find(uid); owned != loadout->stageBuffDic.end()) owned->second->overlapUp = up;
    }
}
