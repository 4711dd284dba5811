/*
 * Shows one level number on the strip and compares it with the pass level in the player's profile.
 * SetLevel stores the number and redraws text and background, while SetLevelUpButton is a separate
 * call that must follow a change of the pass level. Each of these binds the widgets first, so none
 * depends on Awake having run. A tap on the button goes to the panel, which does the buying.
 */
#include "shop/passes/SeasonPassLevelObj.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "shop/SeasonPassData.h"
#include "shop/passes/PassParts.h"
#include "shop/passes/SeasonPassUI.h"

namespace {

const SeasonPassData* Pass() {
    const Player* player = LoginManager::player.get();
    return player != nullptr ? player->seasonPassData.get() : nullptr;
}

}  // namespace

SeasonPassLevelObj* SeasonPassLevelObj::Create(engine::GameObject* parent, SeasonPassUI* panel) {
    auto* marker = engine::GameObject::Create("SeasonPassLevelObj", parent)->AddComponent<SeasonPassLevelObj>();
    marker->seasonPassUI = panel;
    marker->transform().SetLocalScale(engine::Vector3::One());
    return marker;
}

void SeasonPassLevelObj::Bind() {
    if (bound) return;
    bound = true;
    engine::GameObject* root = gameObject();
    levelBGSprite = lobbyparts::Widget<engine::UISprite>(root, "BG");
    levelLabel = lobbyparts::Widget<engine::UILabel>(root, "Level");
    levelUpButtonObj = passparts::Tappable(root, "LevelUpButton", this, &SeasonPassLevelObj::BuyButtonClick, {0, -60, 0});
    levelUpCostLabel = lobbyparts::Widget<engine::UILabel>(levelUpButtonObj, "Cost");
}

void SeasonPassLevelObj::SetLevel(int value) {
    level = value;
    UpdateLevel();
}

void SeasonPassLevelObj::UpdateLevel() {
    Bind();
    engine::SetText(levelLabel, std::to_string(level));
    UpdateLevelBG();
}

void SeasonPassLevelObj::UpdateLevelBG() {
    Bind();
    const SeasonPassData* pass = Pass();
    // Without pass data the marker counts as not reached.
    levelBGSprite->SetSpriteName(pass == nullptr || pass->level < level ? "pass_level_bg_off" : "pass_level_bg_on");
}

void SeasonPassLevelObj::SetLevelUpButton() {
    Bind();
    const SeasonPassData* pass = Pass();
    // With pass level 4 only marker 5 qualifies; once the pass level reaches the last marker, no
    // button shows.
    const bool next = pass != nullptr && level == pass->level + 1 && pass->CheckSeasonOn();
    engine::Show(levelUpButtonObj, next);
    if (next) engine::SetText(levelUpCostLabel, std::to_string(pass->GetNeedLevelUpExp()));
}

void SeasonPassLevelObj::BuyButtonClick() {
    if (seasonPassUI != nullptr) seasonPassUI->BuyExp();
}
