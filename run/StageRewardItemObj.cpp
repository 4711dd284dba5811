/*
 * Builds a reward box and runs its one-way sequence. SetItem stores the offered buff, GetItem
 * gives it to the reward map and swaps the box for the item, and the end of the item's position
 * tween calls GetItemEnd, which switches the whole object off. The parts are looked up by child
 * name, so the later steps test each one for null.
 */
#include "run/StageRewardItemObj.h"

#include "buffs/StageBuffData.h"
#include "engine/Action.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/anim/TweenPosition.h"
#include "engine/content/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextMesh.h"
#include "run/RewardMapObj.h"

namespace {

void PrepareBox(engine::GameObject* root) {
    auto* box = root->AddComponent<StageRewardItemObj>();
    box->boxObj = engine::FindChild(root, "Box");
    box->itemObj = engine::FindChild(root, "Item");
    box->iconSprite = box->boxObj != nullptr ? box->boxObj->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (engine::GameObject* text = engine::FindChild(root, "Text")) box->textMesh = text->GetComponent<engine::TextMesh>();
    if (box->itemObj == nullptr) return;
    if (auto* rise = box->itemObj->GetComponent<engine::TweenPosition>()) {
        rise->AddOnFinished(engine::Action::Of(box, &StageRewardItemObj::GetItemEnd));
    }
}

}  // namespace

void StageRewardItemObj::SetItem(const std::shared_ptr<StageBuffData>& row) {
    // A null row keeps the earlier offer and its text.
    if (row == nullptr) return;
    stageBuffData = row;
    if (textMesh != nullptr) textMesh->text = EnumName(row->effect);
}

void StageRewardItemObj::GetItem() {
    if (rewardMapObj == nullptr) return;
    // The buff is handed over before any visual step, so a box without an item part still gives
    // its reward.
    rewardMapObj->GetRewardItem(stageBuffData, itemNum);
    if (boxObj != nullptr) boxObj->SetActive(false);
    if (itemObj == nullptr) return;
    itemObj->SetActive(true);
    if (auto* rise = itemObj->GetComponent<engine::TweenPosition>()) {
        // Rewinds first, so the reveal starts from its beginning even if the tween has already
        // moved.
        rise->ResetToBeginning();
        rise->PlayForward();
    }
}

void StageRewardItemObj::GetItemEnd() {
    if (itemObj != nullptr) itemObj->SetActive(false);
    gameObject()->SetActive(false);
}

void StageRewardItemObj::RegisterTemplate(engine::Templates& templates) {
    if (templates.Contains(kTemplate)) return;
    // The factory holds the registry by reference, so the registry must stay in place for as long
    // as the factory can be called.
    templates.Register(kTemplate, [&templates](engine::GameObject* parent) {
        return templates.InstantiateData(kTemplateData, parent, PrepareBox);
    });
}
