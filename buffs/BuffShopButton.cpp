/*
 * Shows one offer of the three-offer shop and reports taps and the end of the pick animation to
 * it. The shop fills the button through SetBuff; a tap goes to the shop's GetBuff, which gives the
 * buff and plays this button's scale tween, and the tween's end goes to SelectEnd, which deals
 * again or closes. The index set by SetBuff ties both calls to the same place in the deal.
 */
#include "buffs/BuffShopButton.h"

#include "buffs/BuffCombination.h"
#include "buffs/BuffRecipes.h"
#include "buffs/BuffShopParts.h"
#include "buffs/BuffShopUI.h"
#include "buffs/StageBuffData.h"
#include "data/DBManager.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/anim/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/GameManager.h"
#include "run/RunLoadout.h"

#include <vector>

// The value comes from the row as a number; one outside the three cases gives an empty string, and
// callers then leave the sprite alone.
std::string BuffShopButton::RarityFrame(int rarity) {
    switch (static_cast<BuffData::BuffRarity>(rarity)) {
        case BuffData::BuffRarity::NORMAL: return "common_box_150";
        case BuffData::BuffRarity::RARE: return "common_box_151";
        case BuffData::BuffRarity::MASTER: return "common_box_152";
        default: return {};
    }
}

// Parts that are already set are kept and only missing ones are made, while the listeners are
// added to given and built parts alike.
void BuffShopButton::Awake() {
    engine::GameObject* self = gameObject();
    if (buyButton == nullptr) buyButton = self->GetComponent<engine::UIButton>();
    if (buyButton != nullptr) buyButton->onClick.Add(engine::Action::Of(this, &BuffShopButton::SelectBuff));
    if (iconBGSprite == nullptr) iconBGSprite = BuffShopParts::Sprite("IconBG", self, {0, 120, 0}, 180, 180);
    if (iconSprite == nullptr) iconSprite = BuffShopParts::Sprite("Icon", self, {0, 120, 0}, 140, 140);
    if (nameLabel == nullptr) nameLabel = BuffShopParts::Label("NameLabel", self, {0, -20, 0});
    if (explainLabel == nullptr) explainLabel = BuffShopParts::Label("ExplainLabel", self, {0, -110, 0});
    if (buffCombination == nullptr) {
        engine::GameObject* display = engine::GameObject::Create("BuffCombination", self);
        display->transform().SetLocalPosition({0, -330, 0});
        buffCombination = display->AddComponent<BuffCombination>();
        display->SetActive(false);
    }
    if (tweenScale == nullptr) {
        tweenScale = self->AddComponent<engine::TweenScale>();
        tweenScale->from = {1, 1, 1};
        tweenScale->to = {1.1f, 1.1f, 1};
        tweenScale->duration = kPickSeconds;
        tweenScale->ignoreTimeScale = true;
        // Left disabled so that it does not play on its own; GetBuff in the shop enables and
        // restarts it for the picked button.
        tweenScale->SetEnabled(false);
    }
    tweenScale->AddOnFinished(engine::Action::Of(this, &BuffShopButton::SelectTweenEnd));
}

void BuffShopButton::SetBuff(int offerIndex, const StageBuffData& row, bool isFree) {
    index = offerIndex;
    free = isFree;
    buffUid = row.uid;
    // The same buttons serve deal after deal. The last pick leaves its button scaled to 1.1, so
    // the tween is stopped and the scale put back to 1 before the new offer shows.
    if (tweenScale != nullptr) tweenScale->SetEnabled(false);
    transform().SetLocalScale({1, 1, 1});
    const std::string frame = RarityFrame(static_cast<int>(row.buffRarity));
    if (iconBGSprite != nullptr && !frame.empty()) iconBGSprite->SetSpriteName(frame);
    if (iconSprite != nullptr) iconSprite->SetSpriteName(row.iconName);
    if (nameLabel != nullptr) nameLabel->SetText(MultiString::Text(row.name));
    if (explainLabel != nullptr) explainLabel->SetText(MultiString::Text(row.explain));
    SetCombination(row);
}

void BuffShopButton::SetCombination(const StageBuffData& row) {
    if (buffCombination == nullptr) return;
    const RunLoadout* loadout = GameManager::instance != nullptr ? GameManager::instance->runLoadout : nullptr;
    const DBManager* db = DBManager::instance;
    // Without a run loadout nothing counts as owned, so only an offered master still shows a
    // recipe.
    const auto owned = [loadout](int uid) { return loadout != nullptr && loadout->stageBuffDic.count(uid) != 0; };
    const auto crush = db != nullptr ? db->GetStageBuffData(BuffRecipes::kGroundCrush) : nullptr;
    const int stage = LoginManager::player != nullptr ? LoginManager::player->GetNowStage() : 0;
    // A missing ground crush row counts as locked; without a player the stage is taken as 0.
    const bool crushUnlocked = crush != nullptr && stage >= crush->unlock;
    std::vector<std::vector<std::string>> recipes;
    for (const std::vector<int>& recipe : BuffRecipes::RecipesOf(row.uid, owned, crushUnlocked)) {
        std::vector<std::string> icons;
        for (int uid : recipe) {
            const auto ingredient = db != nullptr ? db->GetStageBuffData(uid) : nullptr;
            // An ingredient without a row still adds an empty name, so each icon list stays as
            // long as its recipe.
            icons.push_back(ingredient != nullptr ? ingredient->iconName : std::string());
        }
        recipes.push_back(std::move(icons));
    }
    engine::GameObject* display = buffCombination->gameObject();
    display->SetActive(!recipes.empty());
    if (!recipes.empty()) buffCombination->SetCombination(recipes);
}

// Guards against a second tap lie in GetBuff, not here.
void BuffShopButton::SelectBuff() {
    if (rewardBuffUI != nullptr) rewardBuffUI->GetBuff(index, true);
}

void BuffShopButton::SelectTweenEnd() {
    if (rewardBuffUI != nullptr) rewardBuffUI->SelectEnd(index);
}
