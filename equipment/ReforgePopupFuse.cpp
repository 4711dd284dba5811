// The fuse popup's one-by-one fuse: the local change, the call to the back end, the clips that show
// it and the reset after its result.
#include "client/SoundManager.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/ShowParts.h"
#include "equipment/FuseAllResultPopup.h"
#include "equipment/InventoryUI.h"
#include "equipment/ReforgePopup.h"
#include "equipment/ReforgeSelectedObj.h"
#include "lobby/PlayerInfoPopup.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "profile/Player.h"

namespace {

using engine::Show;
constexpr int kResultSound = 156;

void PlayResultSound() {
    if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, kResultSound);
}

}  // namespace

void ReforgePopup::PlayFuseState(const char* state) {
    // Without an animator no clip plays; the fuse itself has no need of one.
    if (fuseAnimator == nullptr) return;
    // StopFuseAnimator leaves the animator disabled, so it has to be enabled before each clip.
    fuseAnimator->SetEnabled(true);
    fuseAnimator->Play(state, -1, 0);
}

void ReforgePopup::StopFuseAnimator() {
    if (fuseAnimator == nullptr) return;
    // Idle is chosen before disabling, so that the animator is not left standing in a fuse clip.
    fuseAnimator->Play("Idle", -1, 0);
    fuseAnimator->SetEnabled(false);
}

void ReforgePopup::ReforgeButtonClick() {
    // The selection still holds the consumed items until FuseBlackBGClick clears it, so a second
    // press would use them up again.
    if (fusePressed) return;
    const auto toast = [this](const char* code) {
        if (inventoryUI != nullptr) inventoryUI->ShowTextPopup(MultiString::Text(code));
    };
    // A copy of the shared pointer, so the item stays reachable for the gateway's answer after the
    // slot has been emptied.
    const Item main = selectedEquipmentDatas[0];
    if (main == nullptr) return toast("message_fuse_needMain");
    // Taken from the main as it is before the fuse. It settles both how many subs are required and
    // which clip plays.
    const bool three = ThreeItemFuse(*main);
    if (selectedEquipmentDatas[1] == nullptr || (three && selectedEquipmentDatas[2] == nullptr)) {
        return toast("message_fuse_needSub");
    }
    // Its subs would go for nothing.
    if (!CanRise(*main)) return toast("message_fuse_maxRarity");
    // Slot 1 was checked above, so there is at least one sub and subs[0] below is valid.
    std::vector<Item> subs;
    for (std::size_t i = 1; i < selectedEquipmentDatas.size(); ++i) {
        if (selectedEquipmentDatas[i] != nullptr) subs.push_back(selectedEquipmentDatas[i]);
    }
    fusePressed = true;
    fuseAnimationOn = true;
    fuseAnimationFinish = false;
    Show(resultBlackBG, true);
    Show(fuseFxEffect, true);
    PlayFuseState(three ? "Fuse3" : "Fuse2");
    // Runs before the call, so the gateway is handed the main as the local fuse left it.
    ReforgeSuccess();
    ServerScriptManager* gateway = ServerScriptManager::instance;
    if (gateway == nullptr) {
        // Nothing is sent: the fuse waits for the next sign-in as pending work.
        KeepFailedFuse(this, main, subs);
        // ReforgeFail is not called on this path, so resultBlackBG stays up behind the clip.
        return;
    }
    const engine::Handle<ReforgePopup> self(this);
    // The answer may come after the popup reset its selection, or after the lobby is gone.
    gateway->ReforgeEquipment(*main, *subs[0], subs.size() > 1 ? subs[1].get() : nullptr, {}, [self, main, subs] {
        // Null once the popup is gone. The work must still be recorded then, while ReforgeFail
        // writes to the popup's own members and needs it.
        ReforgePopup* popup = self.Get();
        KeepFailedFuse(popup, main, subs);
        if (popup != nullptr) popup->ReforgeFail();
    });
}

// Consumes the subs, raises the main, fills the result popup, pays and reports, then saves and
// rebuilds the lists. Without a player, an inventory or a main it returns before changing
// anything.
void ReforgePopup::ReforgeSuccess() {
    Player* player = LoginManager::player.get();
    const Item main = selectedEquipmentDatas[0];
    if (player == nullptr || inventoryUI == nullptr || main == nullptr) return;
    // AddRefund is called once per sub, so the totals must start at zero or the previous fuse's
    // refund would be counted again.
    refundGold = 0;
    refundStones = {};
    for (std::size_t i = 1; i < selectedEquipmentDatas.size(); ++i) {
        const Item& sub = selectedEquipmentDatas[i];
        if (sub == nullptr) continue;
        // A material is used up by type and rarity rather than by instance, so it gets no refund
        // and has no inventory item to remove.
        if (sub->material) {
            inventoryUI->UseUpgradeItem(static_cast<int>(sub->equipmentType), static_cast<int>(sub->rarity));
            continue;
        }
        AddRefund(*sub);
        // A level still pending for a consumed sub must not be sent later for an item that is no
        // longer owned.
        player->upgradeDataDic.Remove(sub->instanceId);
        inventoryUI->RemoveItem(sub, false);
    }
    inventoryUI->ReforgeItem(main);
    // The fuse's call sends no level: a level still pending goes at the next sign-in, with the
    // fused rarity rather than the one before the fuse.
    if (player->upgradeDataDic.ContainsKey(main->instanceId)) player->AddUpgradeItemList(*main);
    if (resultItem != nullptr) {
        resultItem->SetEquipment(main);
        resultItem->gameObject()->SetActive(true);
    }
    // FuseAnimationEnd goes on to the result clip for any value but 0.
    fuseResult = 1;
    if (fuseAllResultPopup != nullptr) {
        const std::vector<Item> raised{main};
        // Only filled here; FuseResultAnimationEnd opens it once the clips have played.
        fuseAllResultPopup->SetPopup(MultiString::Text("word_get"), &raised, refundGold, refundStones);
    }
    PayRefund();
    ReportRarity(*player, static_cast<int>(main->upgradeRarity));
    inventoryUI->CheckEquipRarityAchievement();
    PlayerInfoPopup::RefreshIcons();
    ReportFuse(*player, 1);
    LoginManager::soltInventory = true;
    // Comes after the item changes, the refund and the reports, so that one save covers them all.
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData();
    LoginManager::inventoryRefresh = true;
    inventoryUI->SetRarityDic();
    inventoryUI->Init();
    SetList();
    Show(inventoryUI->fuseRedDotObj, inventoryUI->CheckFuseGreenDot());
    inventoryUI->CheckGreenDot(false);
}

void ReforgePopup::ReforgeFail() {
    // Also not 0, so the result clip still plays for a refused fuse, in keeping with the local
    // fuse that stands.
    fuseResult = 2;
    Show(resultBlackBG, false);
    Show(resultAllBlackBG, false);
}

// The back end kept the items as they were: the next sign-in would bring the consumed ones back
// and the main down. The fuse-all's upload and the sign-in resumption send it again.
void ReforgePopup::KeepFailedFuse(ReforgePopup* popup, const Item& main, const std::vector<Item>& subs) {
    Player* player = LoginManager::player.get();
    if (player == nullptr || main == nullptr) return;
    // Takes the main as raised by the local fuse, since this runs after ReforgeSuccess.
    player->AddUpgradeItemList(*main);
    player->AddFuseItemList({main});
    player->AddNowFuseItemList({main});
    std::vector<Item> consumed;
    for (const Item& sub : subs) {
        // A material unit lives in the profile, which keeps its use.
        if (sub == nullptr || sub->material) continue;
        consumed.push_back(sub);
        if (popup != nullptr && popup->inventoryUI != nullptr) popup->inventoryUI->AddFuseAllRemoveDic(sub->instanceId, sub);
    }
    player->AddRemoveItemList(consumed);
    // Saved before the upload starts, so the pending work is not lost if the game closes before
    // the answer.
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData();
    if (popup != nullptr) {
        // With neither a popup nor a gateway nothing starts here, and the saved lists hold the
        // work.
        popup->StartUpload();
    } else if (ServerScriptManager::instance != nullptr) {
        ServerScriptManager::instance->DelayedReforgeAllEquipment(1);
    }
}

void ReforgePopup::FuseAnimationEnd() {
    fuseAnimationOn = false;
    // The slots stay hidden through the result clip; FuseBlackBGClick activates them again.
    for (ReforgeSelectedObj* slot : reforgeSelectedObjs) Show(slot, false);
    if (fuseResult != 0) PlayFuseState("FuseResult");
}

void ReforgePopup::FuseResultAnimationEnd() {
    // Must be set before FuseBlackBGClick below, which returns at once without it.
    fuseAnimationFinish = true;
    PlayResultSound();
    StopFuseAnimator();
    if (fuseAllResultPopup != nullptr) {
        fuseAllResultPopup->UIOn();
        // The result cannot be confirmed while an upload is running; OnUploadEnded allows it
        // later.
        Show(fuseAllResultPopup->confirmButtonObj, !fuseAllCSOn);
    }
    Show(fuseFxEffect, false);
    // The selection is reset as soon as the result opens, without waiting for a tap.
    FuseBlackBGClick();
}

void ReforgePopup::FuseAllAnimationEnd() {
    fuseAnimationOn = false;
    if (fuseResult != 0) PlayFuseState("FuseAllResult");
}

void ReforgePopup::FuseAllResultAnimationEnd() {
    PlayResultSound();
    // The fuse-all never fills the three slots from here, so it hides its own background and
    // leaves the selection alone.
    Show(resultAllBlackBG, false);
    fuseAnimationFinish = true;
    StopFuseAnimator();
    if (fuseAllResultPopup != nullptr) {
        fuseAllResultPopup->UIOn();
        Show(fuseAllResultPopup->confirmButtonObj, !fuseAllCSOn);
    }
}

void ReforgePopup::FuseBlackBGClick() {
    if (!fuseAnimationFinish) return;
    StopFuseAnimator();
    for (std::size_t i = 0; i < reforgeSelectedObjs.size(); ++i) {
        if (ReforgeSelectedObj* slot = reforgeSelectedObjs[i]) {
            slot->gameObject()->SetActive(true);
            slot->CancelEquipment();
        }
        // Init keeps the selection, so the consumed items have to be dropped here, before it runs.
        selectedEquipmentDatas[i] = nullptr;
    }
    // Released only now that no slot holds a consumed item.
    fusePressed = false;
    Init();
    Show(resultItem, false);
    Show(resultBlackBG, false);
}
