// The revival a rewarded ad or a jewel payment buys.
#include "character/CharacterObject.h"
#include "data/DBManager.h"
#include "data/GameSettingData.h"
#include "run/GameManager.h"
#include "run/RevivalPopup.h"

void GameManager::PopupRevivalSuccess() {
    if (RevivalPopup::instance != nullptr) RevivalPopup::instance->RevivalSuccess();
    // Counted even when there is no player object to revive.
    ++revivalCount;
    if (playerObj == nullptr) return;
    const DBManager* store = DBManager::s_instance();
    const auto row = store == nullptr ? nullptr : store->GetGameSettingData("revival_healLife");
    const int percent = row == nullptr ? 0 : row->GetIntValue();
    // With 500 maximum life and a setting of 40 this restores 200. A missing setting row means 0
    // percent, and the revival still goes ahead.
    playerObj->AddLife(static_cast<float>(playerObj->GetMaxLife()) * static_cast<float>(percent) / 100.0f);
    playerObj->InvincibleOn(5.0f, 0.0f);
    StartCoroutine(DelayedRevival(1, {}));
}
