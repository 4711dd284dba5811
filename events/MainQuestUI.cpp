/*
 * Shows the profile's current main quest as a banner and handles a tap on it. SetMainQuest draws
 * the step and its reward; ClickQuest opens the screen where an unfinished step is worked on, or
 * asks the lobby to grant a finished one. The grant's callback moves the profile to its next step
 * and draws the banner again. lastTap and lastRoute record the outcome of the latest tap, and
 * lastTap also decides whether ClickQuest saves.
 */
#include "events/MainQuestUI.h"

#include "client/AtlasManager.h"
#include "client/SpriteManager.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "equipment/InventoryUI.h"
#include "events/AchievementData.h"
#include "events/EventPanelParts.h"
#include "events/GrantLines.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "shop/ShopUI.h"

#include <string>
#include <vector>

namespace {

using Condition = AchievementData::ClearCondition;
using Type = ItemData::ItemType;

// This helper and the two after it accept a null widget, so a banner with only some of its widgets
// bound can still be drawn.
void Show(engine::GameObject* object, bool on) {
    if (object != nullptr) object->SetActive(on);
}

void SetText(engine::UILabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

void SetSprite(engine::UISprite* sprite, const std::string& name) {
    if (sprite != nullptr) sprite->SetSpriteName(name);
}

std::shared_ptr<InvenItemData> ItemRow(const std::string& uid) {
    return DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(uid) : nullptr;
}

std::shared_ptr<EquipmentData> EquipmentRow(const std::string& uid) {
    return DBManager::instance != nullptr ? DBManager::instance->GetEquipmentData(uid) : nullptr;
}

std::string SlotSprite(EquipmentSlotType slot) {
    switch (slot) {
        case EquipmentSlotType::WEAPON: return "btn_icon_attack";
        case EquipmentSlotType::ARMOR: return "btn_icon_armor";
        case EquipmentSlotType::GLOVE: return "btn_icon_glove";
        case EquipmentSlotType::BOOTS: return "btn_icon_shoes";
        case EquipmentSlotType::RING: return "btn_icon_ring";
        case EquipmentSlotType::NECKLACE: return "btn_icon_medal_0";
        default: return "";
    }
}

// The reward needs room in the inventory: equipment, or a box that yields it.
bool PaysEquipment(const AchievementData& row) {
    for (size_t i = 0; i < row.rewardItemUid.size(); ++i) {
        const std::string& uid = row.rewardItemUid[i];
        // The item table is asked first, and the equipment table only for a uid without an item
        // row. Lines and SetMainQuest use the same order, so the three agree on what a uid is.
        if (const auto item = ItemRow(uid)) {
            if (item->itemType == Type::RANDOMBOX) return true;
        } else if (EquipmentRow(uid) != nullptr && row.rewardItemNum[i] > 0) {
            return true;
        }
    }
    return false;
}

ItemData::Rarity RarityOf(const std::string& item) {
    const auto row = ItemRow(item);
    return row != nullptr ? row->rarity : ItemData::Rarity::NONE;
}

// Turns all of a step's rewards into grant lines. The row's uid, count and rarity lists are read
// by one index, so they must line up.
GrantLines Lines(const AchievementData& row) {
    GrantLines lines;
    for (size_t i = 0; i < row.rewardItemUid.size(); ++i) {
        const std::string& uid = row.rewardItemUid[i];
        const int count = row.rewardItemNum[i];
        if (const auto item = ItemRow(uid)) {
            if (item->itemType == Type::RANDOMBOX) {
                // Each box is drawn separately, and a draw that fails leaves no line.
                for (int n = 0; n < count; ++n) lines.DrawFromBox(uid);
            } else {
                lines.Add(item->itemType, uid, count, item->rarity);
            }
        } else if (EquipmentRow(uid) != nullptr) {
            const auto rarity = static_cast<ItemData::Rarity>(row.rewardItemRarity[i]);
            // Equipment gets a line per piece: a count of 3 becomes three lines of 1, all with the
            // rarity given in the quest row.
            for (int n = 0; n < count; ++n) lines.Add(Type::EQUIPMENT, uid, 1, rarity);
        }
    }
    if (row.GetRewardJewel() > 0) lines.Add(Type::MONEY, "jewel", row.GetRewardJewel(), RarityOf("jewel"));
    if (row.rewardGold > 0) lines.Add(Type::MONEY, "gold", row.rewardGold, RarityOf("gold"));
    return lines;
}

}  // namespace

// For the listed conditions clearNum is a mark to reach, not an amount to collect, so progress is
// all or nothing: CLEARSTAGE at 12 of 30 reads "0/1", where a counted condition reads "12/30".
// Counted values are not capped, so 7 of 5 reads "7/5".
std::string MainQuestUI::CountText(int condition, int count, int clearNum) {
    switch (static_cast<Condition>(condition)) {
        case Condition::CLEARSTAGE:
        case Condition::GETRARITYEQUIPMENT:
        case Condition::EQUIPRARITYSET:
        case Condition::ABILITYHIGHEST1:
        case Condition::ABILITYHIGHEST2:
        case Condition::ABILITYHIGHEST3:
        case Condition::ABILITYHIGHEST4:
            return count >= clearNum ? "1/1" : "0/1";
        default:
            return std::to_string(count) + "/" + std::to_string(clearNum);
    }
}

// Shared by two cases: SetMainQuest passes true when the profile has no step left, and ClickQuest
// passes false when there is nothing to claim. False leaves allClearObj as it was and does not
// hide it.
void MainQuestUI::ShowFinished(bool allClear) {
    Show(finishObj, true);
    if (allClear) Show(allClearObj, true);
    if (rewardIconSprite != nullptr) rewardIconSprite->gameObject()->SetActive(false);
    if (rewardNumLabel != nullptr) rewardNumLabel->gameObject()->SetActive(false);
    SetText(explainLabel, MultiString::Text("word_finish"));
    SetText(countLabel, "");
    Show(completeEffectObj, false);
}

void MainQuestUI::SetMainQuest() {
    const Player* player = LoginManager::player.get();
    // Without a profile the banner keeps whatever it showed before.
    if (player == nullptr) return;
    // Stored even when no step is left, because ClickQuest looks its row up by this uid.
    questUID = player->nowMainQuest;
    const auto& row = player->mainQuest;
    if (row == nullptr) return ShowFinished(true);
    SetText(explainLabel, MultiString::Format(MultiString::Text(row->explain), {std::to_string(row->clearNum)}));
    SetText(countLabel, CountText(static_cast<int>(row->clearCondition), player->nowMainQuestCount, row->clearNum));
    // The same comparison ClickQuest makes, so the effect is on exactly when the drawn count makes
    // a tap a claim.
    Show(completeEffectObj, player->nowMainQuestCount >= row->clearNum);
    // ShowFinished hides the icon and number, so they have to be turned on again for a new step.
    if (rewardIconSprite != nullptr) rewardIconSprite->gameObject()->SetActive(true);
    if (rewardNumLabel != nullptr) rewardNumLabel->gameObject()->SetActive(true);
    Show(finishObj, false);
    Show(allClearObj, false);

    const std::string icons = AtlasManager::instance != nullptr ? AtlasManager::instance->GetIconAtlas() : "Icon";
    // Hidden up front because the jewel and gold cases return early; otherwise the marks of an
    // earlier equipment reward would stay over the new icon.
    Show(partIconObj, false);
    Show(sObj, false);
    // The banner has room for one reward: jewels come first, then gold, then the first item. A
    // step paying 50 jewels and 1000 gold shows only the 50, while Lines grants both.
    if (row->GetRewardJewel() >= 1) {
        SetSprite(rewardIconSprite, "ui_item_jewel");
        SetText(rewardNumLabel, std::to_string(row->GetRewardJewel()));
        return;
    }
    if (row->rewardGold >= 1) {
        SetSprite(rewardIconSprite, "ui_item_gold");
        SetText(rewardNumLabel, std::to_string(row->rewardGold));
        return;
    }
    // Reached only with neither jewels nor gold, and relies on such a row listing at least one
    // item, since front() needs a list that is not empty.
    const std::string& uid = row->rewardItemUid.front();
    if (const auto item = ItemRow(uid)) {
        if (rewardIconSprite != nullptr) rewardIconSprite->SetAtlas(icons);
        SetSprite(rewardIconSprite, item->iconName);
        SetSprite(bgSprite, SpriteManager::GetRarityBgName(static_cast<int>(item->rarity)));
    } else if (const auto equipment = EquipmentRow(uid)) {
        if (rewardIconSprite != nullptr) rewardIconSprite->SetAtlas(icons);
        SetSprite(rewardIconSprite, equipment->iconName);
        Show(partIconObj, true);
        SetSprite(partIconSprite, SlotSprite(equipment->equipmentType));
        Show(sObj, equipment->relic);
        // The rarity comes from the quest row, the same value Lines grants the piece with, and not
        // from the equipment row.
        SetSprite(bgSprite, SpriteManager::GetRarityBgName(row->rewardItemRarity.front()));
    } else {
        // A uid found in neither table keeps the previous icon and gets only the plain frame and
        // its count.
        SetSprite(bgSprite, "equipment_frame_brown");
    }
    SetText(rewardNumLabel, std::to_string(row->rewardItemNum.front()));
}

// Leaves lastTap at "none" when nothing could be done, "opened" for an unfinished step, "refused"
// when the claim did not go through, or "claimed" once the callback has moved the profile on.
void MainQuestUI::ClickQuest() {
    lastTap = "none";
    lastRoute.clear();
    Player* player = LoginManager::player.get();
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetAchievementData(questUID) : nullptr;
    if (player == nullptr || row == nullptr || player->mainQuest == nullptr) return ShowFinished(false);
    // What is claimed is the profile's current step, the one ClearMainQuest moves past.
    const AchievementData& current = *player->mainQuest;
    const bool finished = player->nowMainQuestCount >= current.clearNum;
    if (!finished) {
        lastTap = "opened";
        return OpenRoute(static_cast<int>(current.clearCondition));
    }
    // Tested before Lines runs, so no box is drawn for a claim that is turned away for lack of
    // room.
    if (PaysEquipment(current) && LobbyUI::EquipmentFull()) {
        lastTap = "refused";
        if (lobbyUI != nullptr) lobbyUI->ShowTextPopup(MultiString::Text("message_equipment_full"), {0, 0, 0}, {0, 100, 0});
        return;
    }
    if (lobbyUI == nullptr) return;
    // Boxes are drawn here, before the lobby is asked. If the grant is refused these lines are
    // dropped, and the next tap builds new ones.
    const GrantLines lines = Lines(current);
    // The step is taken only when the grant goes ahead: a busy grant record refuses and leaves it.
    lastTap = "refused";
    lobbyUI->AskRewardItem(ServerScriptManager::CSType::mainQuest, MultiString::Text("word_questClear"), lines.types,
                           lines.uids, lines.counts, lines.rarities,
                           [self = engine::Handle<MainQuestUI>(this)] {
                               // The profile is fetched again because the callback may run after
                               // ClickQuest has returned, when the earlier pointer could be stale.
                               Player* profile = LoginManager::player.get();
                               // The step moves on even if the banner is gone by then; the handle
                               // below guards only the redraw.
                               if (profile == nullptr || !profile->ClearMainQuest()) return;
                               if (MainQuestUI* banner = self.Get()) {
                                   banner->lastTap = "claimed";
                                   // Hidden before the redraw, because SetMainQuest turns it back
                                   // on when that was the last step.
                                   Show(banner->finishObj, false);
                                   banner->SetMainQuest();
                               }
                           });
    // Sees "claimed" only if the callback ran before AskRewardItem returned; a callback that runs
    // later does not reach this save.
    if (lastTap == "claimed" && LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData(false);
}

// Sends an unfinished step to its screen through the lobby's own click handlers. A condition
// without a case, such as CLEARSTAGE, opens nothing and leaves lastRoute empty, though lastTap
// already says "opened".
void MainQuestUI::OpenRoute(int condition) {
    if (lobbyUI == nullptr) return;
    LobbyUI& lobby = *lobbyUI;
    switch (static_cast<Condition>(condition)) {
        case Condition::BUYSHOPDAILYITEM:
            lastRoute = "shopDaily";
            // The shop is opened first and its tab chosen after; with no shop panel set, the tab
            // step is skipped.
            lobby.ShopButtonClick();
            if (lobby.shopUI != nullptr) lobby.shopUI->DailyTabButtonClick();
            break;
        case Condition::BUYGOLDPASS:
            lastRoute = "seasonPass";
            lobby.SeasonPassButtonClick();
            break;
        case Condition::USERANDOMBOX:
            lastRoute = "shopRandomBox";
            lobby.ShopButtonClick();
            if (lobby.shopUI != nullptr) lobby.shopUI->RandomBoxTabButtonClick();
            break;
        case Condition::PLAYSPECIALDUNGEON:
            lastRoute = "specialDungeon";
            lobby.SpecialDungeonButtonClick();
            break;
        case Condition::EQUIPMENTUPGRADE:
        case Condition::EQUIPRARITYSET:
        case Condition::EQUIPMENTLEVELHIGHEST:
            lastRoute = "inventory";
            lobby.InventoryButtonClick();
            break;
        case Condition::EQUIPMENTFUSE:
            lastRoute = "fuse";
            lobby.InventoryButtonClick();
            if (lobby.inventoryUI != nullptr && lobby.inventoryUI->fuseButtonObj != nullptr) {
                if (auto* button = lobby.inventoryUI->fuseButtonObj->GetComponent<engine::UIButton>()) {
                    // Runs the fuse button's own click list, so this route does the same as a tap
                    // on it. If the button is missing, the player is left in the inventory.
                    button->onClick.Execute();
                }
            }
            break;
        case Condition::ABILITYUP:
        case Condition::USEABILITYBOOK:
        case Condition::ABILITYHIGHEST1:
        case Condition::ABILITYHIGHEST2:
        case Condition::ABILITYHIGHEST3:
        case Condition::ABILITYHIGHEST4:
            lastRoute = "ability";
            lobby.AbilityButtonClick();
            break;
        // The daily and weekly cases make the same lobby call and choose no tab; they differ only
        // in the route they record.
        case Condition::CLEARDAILY:
            lastRoute = "achievementDaily";
            lobby.AchievementButtonClick();
            break;
        case Condition::CLEARWEAKLY:
            lastRoute = "achievementWeekly";
            lobby.AchievementButtonClick();
            break;
        default:
            break;
    }
}
