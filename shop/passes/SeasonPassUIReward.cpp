// The season pass's claims and purchase: a reward granted by kind with the items-received popup, its
// equipment made in one recorded grant under the season pass's reason, the info bubble, and a
// bought pass applied to the profile and the panel.
#include "shop/passes/SeasonPassUI.h"

#include "client/SoundManager.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "equipment/InventoryUI.h"
#include "events/AchievementData.h"
#include "events/EventAchievementData.h"
#include "events/GrantLines.h"
#include "lobby/GetItemPopup.h"
#include "lobby/LobbyUI.h"
#include "lobby/PlayerInfoUI.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "profile/Player.h"
#include "shop/RandomBoxData.h"
#include "shop/SeasonPassData.h"
#include "shop/ShopUI.h"
#include "shop/passes/SeasonPassBuyPopup.h"
#include "shop/passes/SeasonPassItemData.h"
#include "shop/passes/SeasonPassItemObj.h"
#include "shop/passes/SeasonPassLevelObj.h"

#include <array>

namespace {

using Type = ItemData::ItemType;

// The order is shared with the stone counters in GetReward. Slots 0 to 5 hold upgrade stone type 1
// to 6, so the type is the slot plus one, and slot 6 holds ability stones. Reordering the keys
// would show one stone in the popup and grant another.
constexpr std::array<const char*, 7> kStoneKeys = {"weaponUp", "armorUp",    "gloveUp",     "bootsUp",
                                                   "ringUp",   "necklaceUp", "abilityStone"};

void PlaySound(int number) {
    if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, number);
}

// Null both without a database and when the row lookup gives nothing, so callers need one check
// and a fallback.
std::shared_ptr<InvenItemData> InventoryRow(const std::string& uid) {
    return DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(uid) : nullptr;
}

std::shared_ptr<EquipmentData> EquipmentRow(const std::string& uid) {
    return DBManager::instance != nullptr ? DBManager::instance->GetEquipmentData(uid) : nullptr;
}

// The items-received popup's parallel lists.
struct Shown {
    // Index i in all four lists describes one popup entry. Add is the one place that pushes, and
    // it pushes to all four, which keeps them the same length.
    std::vector<std::string> icons;
    std::vector<int> counts;
    std::vector<ItemData::Rarity> rarities;
    std::vector<std::string> uids;

    void Add(std::string icon, int count, int rarity, std::string uid) {
        icons.push_back(std::move(icon));
        counts.push_back(count);
        rarities.push_back(static_cast<ItemData::Rarity>(rarity));
        uids.push_back(std::move(uid));
    }
    // Without an inventory row the uid itself stands in as the icon name, so the entry still
    // appears.
    void Item(const std::string& uid, int count, int rarity) {
        const auto row = InventoryRow(uid);
        Add(row != nullptr ? row->iconName : uid, count, rarity, uid);
    }
    // For rewards that carry no rarity of their own: the row's rarity is used, or 1 when there is
    // no row.
    void Item(const std::string& uid, int count) {
        const auto row = InventoryRow(uid);
        Item(uid, count, row != nullptr ? static_cast<int>(row->rarity) : 1);
    }
};

// The type counts from 1. Both the achievement and the main quest advance by the number of stones,
// so 5 stones count as 5 and not as one claim. The sound plays once per call, thus once per kind
// of stone granted.
void GrantStones(Player& player, LobbyUI* lobby, int type, int count) {
    player.GetUpgradeStone(type, count);
    player.AddAchievement(static_cast<int>(AchievementData::ClearCondition::GETSCROLL), count);
    player.AddMainQuestCount(static_cast<int>(AchievementData::ClearCondition::GETSCROLL), count);
    if (!LoginManager::upgradeableCheck && lobby != nullptr) lobby->CheckInvenGreenDot(false);
    PlaySound(87);
}

// The profile's pass record takes the pass bought, in the running season.
bool MarkPassBought(int bought) {
    // Without a profile or its pass record nothing is written and false comes back, which keeps
    // the success handlers from opening a pass on the panel alone.
    SeasonPassData* pass = LoginManager::player != nullptr ? LoginManager::player->seasonPassData.get() : nullptr;
    if (pass == nullptr) return false;
    pass->buyPass = bought;
    pass->SetBuyPassSeason_now();
    return true;
}

}  // namespace

// This one test picks the claim route, the sound and the recorded grant. It has to name the same
// kinds whose cases in GetReward fill the equipment lines.
bool SeasonPassUI::MakesEquipment(const SeasonPassItemData& reward) {
    return reward.itemType == Type::EQUIPMENT || reward.itemType == Type::RANDOMBOX;
}

void SeasonPassUI::ClaimReward(SeasonPassItemObj& cell) {
    // The shared pointer is copied because the equipment route answers later, when the cell may be
    // gone or hold another reward.
    const std::shared_ptr<SeasonPassItemData> reward = cell.seasonPassItemData;
    if (reward == nullptr || reward->gain) return;
    const engine::Handle<SeasonPassItemObj> claimed(&cell);
    // Captures by value, so it can run after this method has returned. The reward is marked even
    // if the cell no longer exists; just the button and red dot need the cell.
    const auto mark = [reward, claimed] {
        reward->gain = true;
        if (SeasonPassItemObj* shown = claimed.Get()) {
            shown->SetButton();
            engine::Show(shown->redDotObj, false);
        }
    };
    // Stones, money and consumables need no recorded grant, so they are marked and given at once.
    if (!MakesEquipment(*reward)) {
        mark();
        return GetReward(*reward);
    }
    // Nothing is marked before the grant record is free: a record left by a failed grant is
    // finished first, and while it cannot be the claim takes nothing.
    tryGetEquipment = true;
    // Stays up until the grant is answered or refused. The paths below that end without a grant
    // have to hide it and clear tryGetEquipment themselves.
    engine::Show(blockObj, true);
    const engine::Handle<SeasonPassUI> self(this);
    LoginManager::AskPurchase(
        [self, reward, mark] {
            SeasonPassUI* panel = self.Get();
            // Checked again because the wait may have outlasted the panel, or the reward may have
            // been claimed meanwhile. No grant follows on this path, so the turn is handed back
            // here.
            if (panel == nullptr || reward->gain) {
                if (panel != nullptr) {
                    panel->tryGetEquipment = false;
                    engine::Show(panel->blockObj, false);
                }
                return LoginManager::RecordedGrantEnded();
            }
            mark();
            panel->GetReward(*reward);
        },
        [self] {
            // The reward was not marked on this path, so the player can claim it again once the
            // block is lifted.
            if (SeasonPassUI* panel = self.Get()) {
                panel->ShowTextPopup("message_checkNetwork");
                panel->tryGetEquipment = false;
                engine::Show(panel->blockObj, false);
            }
        });
}

// Works in two passes: the switch first turns the reward into popup entries, stone counts, money
// and equipment lines, then the code below shows the popup and applies the amounts to the profile.
// The caller has already marked the cell's reward; the profile's own mark is set here.
void SeasonPassUI::GetReward(const SeasonPassItemData& reward) {
    Player* profile = LoginManager::player.get();
    SeasonPassData* pass = profile != nullptr ? profile->seasonPassData.get() : nullptr;
    if (profile == nullptr || pass == nullptr) return;
    Player& player = *profile;
    const int q = reward.quantity;
    const std::string& uid = reward.uid;
    Shown shown;
    std::array<int, 7> stones{};
    std::vector<ConfirmPurchaseData> equipment;
    int gold = 0;
    int jewel = 0;
    switch (reward.itemType) {
        case Type::EQUIPMENT: {
            const auto row = EquipmentRow(uid);
            shown.Add(row != nullptr ? row->iconName : uid, q, reward.itemRarity, uid);
            // Equipment without a data row still appears in the popup under its uid, but adds no
            // grant line.
            if (row != nullptr) ShopUI::MergeLine(equipment, {uid, q, reward.itemRarity});
            break;
        }
        case Type::MATERIAL:
            // A type above 0 is an upgrade stone. Type 3, for example, goes to slot 2, is shown as
            // "gloveUp" and is granted below as type 3 again.
            if (const int type = static_cast<int>(ItemData::UpgradeStoneUidToEquipmentType(uid)); type > 0) {
                stones[static_cast<std::size_t>(type - 1)] += q;
            } else if (uid == "abilityStone") {
                stones[6] += q;
            } else if (uid == "randomUp") {
                // Draws once per stone, so a quantity of 4 may spread over several slots, and the
                // popup then gets one entry for each slot filled.
                for (int i = 0; i < q; ++i) ++stones[static_cast<std::size_t>(engine::Random::Global().Range(0, 6))];
            }
            break;
        case Type::MONEY:
            if (uid == "gold" && q > 0) {
                gold = q;
                shown.Item("gold", gold);
            } else if (uid == "jewel" && q > 0) {
                jewel = q;
                shown.Item("jewel", jewel);
            }
            break;
        case Type::RANDOMBOX: {
            GrantLines drawn;
            for (int i = 0; i < q; ++i) drawn.DrawFromBox(uid);
            // A short draw is logged, and the pieces that were drawn are still shown and granted.
            if (drawn.drawn < q) engine::Log::Error("season pass box {} drew {} of {}", uid, drawn.drawn, q);
            for (std::size_t i = 0; i < drawn.uids.size(); ++i) {
                const int rarity = static_cast<int>(drawn.rarities[i]);
                const auto row = EquipmentRow(drawn.uids[i]);
                // The popup lists the drawn pieces one by one with a count of 1, while the grant
                // lines are gathered through MergeLine.
                shown.Add(row != nullptr ? row->iconName : drawn.uids[i], 1, rarity, drawn.uids[i]);
                ShopUI::MergeLine(equipment, {drawn.uids[i], 1, rarity});
            }
            break;
        }
        case Type::CONSUMABLE: shown.Item(uid, q, reward.itemRarity); break;
        default: break;
    }
    // Runs after the switch so that random stones of one kind appear as a single entry with their
    // total.
    for (std::size_t k = 0; k < stones.size(); ++k) {
        if (stones[k] > 0) shown.Item(kStoneKeys[k], stones[k]);
    }
    // The popup is optional: without a lobby or popup the reward is still applied below.
    if (lobbyUI != nullptr && lobbyUI->getItemPopup != nullptr) {
        GetItemPopup& popup = *lobbyUI->getItemPopup;
        popup.SetPopup(MultiString::Text("word_get"), shown.icons, shown.counts, &shown.rarities, &shown.uids, {});
        popup.UIOn();
        popup.confirmButtonAutoOn = true;
        popup.ShowEffect();
        ++lobbyUI->grantsShown;
    }
    PlayerInfoUI* bar = lobbyUI != nullptr ? lobbyUI->playerInfoUI : nullptr;
    if (gold > 0) {
        LoginManager::AddGold(gold);
        if (bar != nullptr) bar->SetGoldLabel();
        lobbyUI->purchaseGold = gold;
        lobbyUI->StartCoroutine(lobbyUI->GetGoldReward());
    }
    if (jewel > 0) {
        LoginManager::AddJewel(jewel);
        if (bar != nullptr) bar->SetJewelLabel();
        lobbyUI->purchaseJewel = jewel;
        lobbyUI->StartCoroutine(lobbyUI->GetJewelReward());
    }
    // Slot 6 is left out because ability stones are added by a method of their own and count for
    // no scroll achievement here.
    for (std::size_t k = 0; k < 6; ++k) {
        if (stones[k] > 0) GrantStones(player, lobbyUI, static_cast<int>(k) + 1, stones[k]);
    }
    if (stones[6] > 0) {
        PlaySound(154);
        player.GetAbilityStone(stones[6]);
    }
    if (reward.itemType == Type::CONSUMABLE) {
        PlaySound(151);
        player.AddItem(uid, q);
    }
    if (MakesEquipment(reward)) PlaySound(153);
    // The mark goes into the profile before the grant, so the record the grant saves carries it.
    pass->GetItem(reward.level, reward.free);
    if (MakesEquipment(reward)) GetEquipment(std::move(equipment));
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData(false, {}, {}, false);
    // Comes after pass->GetItem, so the dot is worked out with this reward already marked as
    // taken.
    if (lobbyUI != nullptr) lobbyUI->CheckSeasonPassRedDot();
}

// Runs in the grant record's turn, which the chain (or its absence) ends.
void SeasonPassUI::GetEquipment(std::vector<ConfirmPurchaseData> lines) {
    const engine::Handle<SeasonPassUI> self(this);
    // Runs for success and failure alike. Both release the panel; the achievements and the
    // inventory refresh follow just a confirmed grant. The handle is looked up at answer time
    // because the panel may have closed.
    const auto answered = [self](bool confirmed) {
        SeasonPassUI* panel = self.Get();
        if (panel == nullptr) return;
        panel->tryGetEquipment = false;
        engine::Show(panel->blockObj, false);
        if (!confirmed) return;
        if (Player* player = LoginManager::player.get()) {
            // Counts 1 per confirmed claim, however many pieces the claim made.
            player->AddEventAchievement(static_cast<int>(EventAchievementData::ClearCondition::GETEQUIPMENT), 1);
            player->AddBingoAchievement(static_cast<int>(EventAchievementData::ClearCondition::GETEQUIPMENT), 1);
        }
        if (panel->lobbyUI != nullptr) {
            panel->lobbyUI->SetPlayerInfo();
            if (panel->lobbyUI->inventoryUI != nullptr) panel->lobbyUI->inventoryUI->DelayedInitList();
        }
    };
    // Happens when the equipment has no row or the box drew nothing. No purchase chain starts that
    // could end the turn, so it is ended here.
    if (lines.empty()) {
        answered(false);
        return LoginManager::RecordedGrantEnded();
    }
    // Set before the chain starts, so that even an immediate answer finds them set and clears
    // them.
    tryGetEquipment = true;
    engine::Show(blockObj, true);
    // The reward uses the purchase chain with payment NONE.
    LoginManager::StartPurchase(ServerScriptManager::CSType::seasonPass, std::move(lines),
                                static_cast<int>(ShopData::Payment::NONE), 0, answered);
}

void SeasonPassUI::ShowRewardInfo(const SeasonPassItemData& reward, engine::GameObject* target) {
    if (target == nullptr) return;
    std::string name;
    switch (reward.itemType) {
        case Type::EQUIPMENT:
            // The row's name is a text key that MultiString turns into the shown name. If no row
            // is found the name stays empty, and the label shows just the quantity.
            if (const auto row = EquipmentRow(reward.uid)) name = MultiString::Text(row->name);
            break;
        case Type::MATERIAL:
        case Type::MONEY:
        case Type::CONSUMABLE:
            if (const auto row = InventoryRow(reward.uid)) name = MultiString::Text(row->name);
            break;
        case Type::RANDOMBOX:
            if (const auto box = DBManager::instance != nullptr ? DBManager::instance->GetRandomBoxData(reward.uid) : nullptr) {
                name = MultiString::Text(box->name);
            }
            break;
        default: break;
    }
    engine::SetText(rewardInfoLabel, name + " × " + std::to_string(reward.quantity));
    // Measured after the text is set, since the width depends on it; the background is 50 wider
    // than the label.
    if (rewardInfoBG != nullptr && rewardInfoLabel != nullptr) rewardInfoBG->SetWidth(rewardInfoLabel->width() + 50);
    if (rewardInfoObj == nullptr) return;
    const engine::Vector3 at = target->transform().localPosition();
    // A free reward's bubble sits 40 below its target and a charged one's 400 above. With the
    // target at y 100 that gives 60 or 500. The position is local, so the bubble lines up when it
    // and the target share the same parent space.
    rewardInfoObj->transform().SetLocalPosition({at.x, at.y + (reward.free ? -40.0f : 400.0f), at.z});
    rewardInfoObj->SetActive(true);
}

// ---- Purchase ----

void SeasonPassUI::BuyPassButtonClick() {
    // The season is checked at the click, so a panel left open past the season's end shows the
    // message instead of the purchase popup.
    const SeasonPassData* pass = LoginManager::player != nullptr ? LoginManager::player->seasonPassData.get() : nullptr;
    if (pass != nullptr && pass->CheckSeasonOn()) {
        if (buyPopup != nullptr) buyPopup->UIOn();
    } else {
        ShowTextPopup("message_seasonPass_end");
    }
}

void SeasonPassUI::BuySeasonPassPopupClose() {
    if (buyPopup != nullptr) buyPopup->UIOff();
}

void SeasonPassUI::BuySeasonPass1Success() {
    // The profile is marked first, and the panel changes just when that worked.
    if (MarkPassBought(1)) BuyPass(1);
}

void SeasonPassUI::BuySeasonPass2Success() {
    if (MarkPassBought(2)) BuyPass(2);
}

// The shop's completion path that runs this saves the profile right after it.
void SeasonPassUI::BuyPass(int bought) {
    Player* player = LoginManager::player.get();
    SeasonPassData* pass = player != nullptr ? player->seasonPassData.get() : nullptr;
    if (pass == nullptr) return;
    // Given on the first pass bought. Buying the other pass later finds buyPass already true and
    // adds nothing.
    if (!buyPass) player->fastPatrolCount += 2;
    buyPass = true;
    if (bought == 2) {
        // Pass 2 also brings five levels. The level is then read back from the record rather than
        // added up here, so the panel shows what LevelUp really gave.
        pass->LevelUp(5);
        level = pass->level;
        engine::SetText(levelLabel, std::to_string(level));
        engine::SetText(expLabel, std::to_string(pass->exp) + " / " + std::to_string(pass->maxExp));
        if (expProgressBar != nullptr) {
            // The cast comes before the division, which would otherwise cut the share to a whole
            // number. A maxExp of 0 shows an empty bar.
            expProgressBar->SetValue(pass->maxExp > 0 ? static_cast<float>(pass->exp) / pass->maxExp : 0);
        }
        for (const auto& [at, marker] : seasonPassLevelObjDic) {
            marker->SetLevelUpButton();
            marker->UpdateLevelBG();
        }
        SetLevelGauge(std::min(pass->maxLevel, level));
        // The level is capped at the pass's highest. A cell is locked while its level is above
        // that: at level 12, cell 12 is open and cell 13 locked.
        const int v = std::min(pass->maxLevel, level);
        for (const auto& [at, cell] : seasonPassFreeItemObjDic) cell->SetLock(v < at);
    }
    if (buyPopup != nullptr) buyPopup->UIOff();
    engine::Show(unchargedBGSprite, false);
    // Outside the branch because both passes open the charged track, up to the level reached.
    // After pass 2 this already uses the raised level.
    for (const auto& [at, cell] : seasonPassChargedItemObjDic) cell->SetLock(level < at);
    if (lobbyUI != nullptr) {
        lobbyUI->SetSeasonPassButton();
        lobbyUI->CheckSeasonPassRedDot();
    }
}
