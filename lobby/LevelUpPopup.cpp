/*
 * Puts the reached level's text above reward cells that the base class's Fill lays out. Awake
 * looks up only links that are still null.
 */
#include "lobby/LevelUpPopup.h"

#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"

void LevelUpPopup::Awake() {
    RewardListPopup::Awake();
    if (levelLabel == nullptr) {
        if (engine::GameObject* level = engine::FindChild(ui, "Level")) levelLabel = level->GetComponent<engine::UILabel>();
    }
    if (itmeListGrid == nullptr) itmeListGrid = engine::FindChild(ui, "Grid");
}

void LevelUpPopup::SetPopup(const std::string& level, const std::vector<std::string>& iconList,
                            const std::vector<int>& countList, const std::vector<ItemData::Rarity>* rarityList) {
    if (levelLabel != nullptr) levelLabel->SetText(level);
    // The cells go under the grid, else the popup root, else this object, so Fill always gets a
    // parent.
    engine::GameObject* grid = itmeListGrid != nullptr ? itmeListGrid : (ui != nullptr ? ui : gameObject());
    Fill(iconList, countList, rarityList, nullptr, grid, false);
}
