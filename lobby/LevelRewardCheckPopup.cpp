/*
 * Fills and shows a small popup with one level's first reward. Init comes before UIOn, which only
 * makes the popup visible and registers its close action with the lobby's back-key list; UIOff
 * hides it and takes that action out again.
 */
#include "lobby/LevelRewardCheckPopup.h"

#include "data/DBManager.h"
#include "data/InvenItemData.h"
#include "data/PlayerLevelData.h"
#include "engine/Action.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "lobby/LevelRewardItemObj.h"
#include "lobby/LobbyUI.h"

#include <string>

void LevelRewardCheckPopup::Init(int level) {
    if (levelLabel != nullptr) levelLabel->SetText("Lv." + std::to_string(level));
    const DBManager* store = DBManager::s_instance();
    const auto row = store != nullptr ? store->GetPlayerLevelData(level) : nullptr;
    if (levelRewardItemObj == nullptr) return;
    // A reward needs both an id and a quantity; otherwise the cell is hidden and only the level
    // text remains.
    const bool rewarded = row != nullptr && !row->rewardUid.empty() && !row->rewardQuantity.empty();
    levelRewardItemObj->gameObject()->SetActive(rewarded);
    if (!rewarded) return;
    const auto item = store->GetInvenItemData(row->rewardUid.front());
    // An id without an item row serves as the icon name itself. The store cannot be null here,
    // because a row was found through it.
    levelRewardItemObj->SetData(item != nullptr ? item->iconName : row->rewardUid.front(),
                                std::to_string(row->rewardQuantity.front()));
}

void LevelRewardCheckPopup::UIOn() {
    if (ui != nullptr) ui->SetActive(true);
    if (LobbyUI::instance != nullptr) LobbyUI::instance->AddEscActionList(engine::Action::Of(this, &LevelRewardCheckPopup::UIOff));
}

void LevelRewardCheckPopup::UIOff() {
    if (ui != nullptr) ui->SetActive(false);
    if (LobbyUI::instance != nullptr) {
        LobbyUI::instance->RemoveEscActionList(engine::Action::Of(this, &LevelRewardCheckPopup::UIOff));
    }
}

bool LevelRewardCheckPopup::IsOpen() const { return ui != nullptr && ui->activeInHierarchy(); }
