/*
 * Drives one cell of the profile lists: Init fills it from a row, the Set methods switch its
 * marks, and IconClick reports its position to the popup. The player's item count carries the
 * state, with 0 for locked, 1 for new and anything higher for already seen.
 */
#include "lobby/PlayerInfoIconObj.h"

#include "engine/GameObject.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UISprite.h"
#include "lobby/PlayerInfoPopup.h"
#include "lobby/PlayerInfoUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

namespace {

int Owned(const std::string& uid) { return LoginManager::player != nullptr ? LoginManager::player->GetItemNum(uid) : 0; }

}  // namespace

void PlayerInfoIconObj::Init(PlayerInfoIconData::IconType type, const PlayerInfoIconData& row, int at) {
    // The position is kept because the popup addresses its rows and cells by it.
    iconType = type;
    data = row;
    index = at;
    if (type == PlayerInfoIconData::IconType::PROFILEFRAME) {
        engine::Show(iconSprite, false);
        engine::Show(frameSprite, true);
        if (frameSprite != nullptr) frameSprite->SetSpriteName(row.iconName);
    } else {
        // An icon cell changes the icon picture alone; its frame sprite stays visible with
        // whatever picture the cell was made with.
        engine::Show(iconSprite, true);
        engine::Show(frameSprite, true);
        if (iconSprite != nullptr) iconSprite->SetSpriteName(row.iconName);
    }
    engine::Show(redDotObj, Owned(row.uid) == 1);
}

void PlayerInfoIconObj::SetSelectObj(bool on) { engine::Show(selectObj, on); }

void PlayerInfoIconObj::SetUseObj(bool on) { engine::Show(useObj, on); }

// Reads the live count, since the haveItem in the copied row does not follow later gains.
void PlayerInfoIconObj::SetLockObj() { engine::Show(lockObj, Owned(data.uid) == 0); }

void PlayerInfoIconObj::IconClick() {
    if (LoginManager::player != nullptr && Owned(data.uid) == 1) {
        // Raising the count from 1 to 2 is what records the icon as seen. It comes before
        // CheckRedDot, which looks for counts of exactly 1 and would otherwise still find this
        // one.
        LoginManager::player->AddItem(data.uid, 1);
        engine::Show(redDotObj, false);
        if (PlayerInfoUI::instance != nullptr) PlayerInfoUI::instance->CheckRedDot();
        if (LoginManager::instance != nullptr) LoginManager::instance->DelayedSavePlayerDataCheck(false);
    }
    // A locked cell gets here too, so it can be previewed.
    if (playerInfoPopup == nullptr) return;
    if (iconType == PlayerInfoIconData::IconType::PROFILEFRAME) {
        playerInfoPopup->SelectFrame(index);
    } else {
        playerInfoPopup->SelectIcon(index);
    }
}
