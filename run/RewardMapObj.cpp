/*
 * Deals random stage buffs to a row of boxes and lets the character take one. CreateTemplate
 * builds the map and links boxes and map both ways; Start numbers and fills the boxes;
 * GetRewardItem, given the number of the box taken, hides the others and passes the buff to the
 * run's loadout.
 */
#include "run/RewardMapObj.h"

#include "buffs/StageBuffData.h"
#include "data/DBManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "run/GameManager.h"
#include "run/MapBase.h"
#include "run/RunLoadout.h"
#include "run/StageRewardItemObj.h"

namespace {

// The row of boxes, in world units from the map's start, at the character's height.
constexpr float kFirstBoxX = 4;
// With three boxes the row stands at x 4, 6.4 and 8.8.
constexpr float kBoxSpacing = 2.4f;
constexpr float kBoxY = 1;

}  // namespace

void RewardMapObj::Start() {
    if (rewardObj.empty()) return;
    getItem = false;
    const DBManager* store = DBManager::instance;
    for (std::size_t i = 0; i < rewardObj.size(); ++i) {
        StageRewardItemObj* box = rewardObj[i];
        if (box == nullptr) continue;
        // The number is the index in rewardObj, so an empty slot leaves a gap; GetRewardItem tells
        // the boxes apart by it.
        box->itemNum = static_cast<int>(i);
        // A box with no buff found shows what it showed before.
        if (const auto row = store != nullptr ? store->GetRandomStageBuffData() : nullptr) box->SetItem(row);
    }
}

void RewardMapObj::GetRewardItem(const std::shared_ptr<StageBuffData>& stageBuffData, int itemNum) {
    // One reward per map: a second box touched in the same step finds the flag up and gives
    // nothing.
    if (getItem) return;
    getItem = true;
    for (StageRewardItemObj* box : rewardObj) {
        if (box != nullptr && box->itemNum != itemNum) box->gameObject()->SetActive(false);
    }
    const GameManager* run = GameManager::instance;
    if (stageBuffData != nullptr && run != nullptr && run->runLoadout != nullptr) run->runLoadout->AddStageBuff(*stageBuffData, false);
}

engine::GameObject* RewardMapObj::CreateTemplate(engine::GameObject* parent) {
    engine::GameObject* root = MapBase::CreateTemplate(parent);
    root->name = "RewardMap";
    auto* map = root->AddComponent<RewardMapObj>();
    auto& templates = engine::Application::Current()->templates();
    for (int i = 0; i < kBoxes; ++i) {
        engine::GameObject* object = templates.Instantiate(StageRewardItemObj::kTemplate, root);
        auto* box = object != nullptr ? object->GetComponent<StageRewardItemObj>() : nullptr;
        // A box that cannot be made is left out, so rewardObj may hold fewer than kBoxes.
        if (box == nullptr) continue;
        object->transform().SetLocalPosition({kFirstBoxX + kBoxSpacing * static_cast<float>(i), kBoxY, 0});
        box->rewardMapObj = map;
        map->rewardObj.push_back(box);
    }
    return root;
}
