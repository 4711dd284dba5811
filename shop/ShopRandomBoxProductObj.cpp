/*
 * Runs one random box cell in the shop: it shows prices, keys, guarantees and timers, and starts
 * purchases. Init fills the cell from a shop row, and SetKey and SetFreeTimer redraw the parts
 * that depend on the player. A purchase goes from a button through checks into StartBuy, which
 * opens the box effect and waits for the login check before one of the Buy methods calls ShopUI.
 * The back key is locked at the start of this path, and the refusals in EquipmentFull,
 * BuyTenButton and BuyBoxFail release it. The box of the running schedule takes its key, catalogs
 * and end date from LoginManager instead of its own row.
 */
#include "shop/ShopRandomBoxProductObj.h"

#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "online/AdsManager.h"
#include "online/FallbackRewardedAds.h"
#include "online/LoginManager.h"
#include "online/PrimaryRewardedAds.h"
#include "online/ServerScriptManager.h"
#include "online/Timer.h"
#include "profile/Player.h"
#include "shop/RandomBoxAnimation.h"
#include "shop/RandomBoxCatalogData.h"
#include "shop/RandomBoxData.h"
#include "shop/SBoxScheduleData.h"
#include "shop/ShopRandomBoxDropPopup.h"
#include "shop/ShopRandomBoxItemListPopup.h"
#include "shop/ShopUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <string>

namespace {

// Reads a setting with 0 as the default, so a missing discount means none.
int Setting(const char* key) { return LobbyUI::SettingInt(key, 0); }

// Puts a newline between lines and none at the end, so an empty list gives an empty label.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

// Whoever locks the key has to see that each way out unlocks it, or the player can't go back.
void LockBackKey(bool on) {
    if (LobbyUI::instance != nullptr) LobbyUI::instance->escapeLock = on;
}

void LiftLobbyBlock() {
    if (LobbyUI::instance != nullptr) LobbyUI::instance->blockObj = false;
}

}  // namespace

// Builds the cell in code and hides what depends on the player's state. It stores the shop row but
// writes no texts or prices; Init does that.
ShopRandomBoxProductObj* ShopRandomBoxProductObj::Create(engine::GameObject* parent, ShopUI* shop, int shopUid) {
    engine::GameObject* root = engine::GameObject::Create(fmt::format("RandomBox_{}", shopUid), parent);
    auto* cell = root->AddComponent<ShopRandomBoxProductObj>();
    cell->shopUI = shop;
    using lobbyparts::Child;
    using lobbyparts::Widget;
    cell->iconSprite = Widget<engine::UISprite>(root, "Icon", {0, 150, 0});
    cell->pickUpObj = Child(root, "PickUp", {0, 150, 0});
    cell->pickUpObj->SetActive(false);
    cell->nameLabel = Widget<engine::UILabel>(root, "NameLabel", {0, 330, 0});
    cell->explainLabel = Widget<engine::UILabel>(root, "ExplainLabel", {0, 280, 0});
    cell->sRankObj = Child(root, "SRank", {-250, 330, 0});
    cell->ceilingLabel = Widget<engine::UILabel>(root, "CeilingLabel", {0, 0, 0});
    cell->keyLabel = Widget<engine::UILabel>(root, "KeyLabel", {0, -100, 0});
    cell->freeTimerObj = Child(root, "FreeTimer", {-180, -280, 0});
    Widget<engine::UILabel>(cell->freeTimerObj, "Label");
    cell->freeTimer = engine::TakeOrAdd<Timer>(cell->freeTimerObj);
    cell->boxUpTimerObj = Child(root, "BoxUpTimer", {0, 380, 0});
    Widget<engine::UILabel>(cell->boxUpTimerObj, "Label");
    cell->boxUpTimer = engine::TakeOrAdd<Timer>(cell->boxUpTimerObj);
    engine::UIButton* one = lobbyparts::Button(root, "OneButton", cell, &ShopRandomBoxProductObj::BuyOneButton, {-180, -200, 0});
    cell->oneButtonObj = one->gameObject();
    cell->onePriceLabel = Widget<engine::UILabel>(cell->oneButtonObj, "PriceLabel");
    cell->onePriceSprite = Widget<engine::UISprite>(cell->oneButtonObj, "PriceIcon", {-60, 0, 0});
    cell->oneButtonReddot = Child(cell->oneButtonObj, "RedDot", {80, 40, 0});
    engine::UIButton* ten = lobbyparts::Button(root, "TenButton", cell, &ShopRandomBoxProductObj::BuyTenButton, {180, -200, 0});
    cell->tenButtonObj = ten->gameObject();
    cell->tenPriceLabel = Widget<engine::UILabel>(cell->tenButtonObj, "PriceLabel");
    cell->tenBeforePriceLabel = Widget<engine::UILabel>(cell->tenButtonObj, "BeforePriceLabel", {0, 40, 0});
    cell->tenPriceSprite = Widget<engine::UISprite>(cell->tenButtonObj, "PriceIcon", {-60, 0, 0});
    // Wired to the third variant because it handles both the scheduled box and an ordinary one.
    lobbyparts::Button(root, "DropButton", cell, &ShopRandomBoxProductObj::DropButtonClick3, {300, 330, 0});
    lobbyparts::Button(root, "InfoButton", cell, &ShopRandomBoxProductObj::InfoButtonClick, {-300, 330, 0});
    for (engine::GameObject* hidden : {cell->sRankObj, cell->freeTimerObj, cell->boxUpTimerObj, cell->oneButtonReddot}) {
        hidden->SetActive(false);
    }
    // Stores the row, its box and its key at once, so the cell knows them before Init runs. An
    // unknown shopUid leaves the defaults in place.
    if (DBManager::instance != nullptr) {
        if (const auto row = DBManager::instance->GetShopData(shopUid)) {
            cell->shopData = *row;
            cell->randomBoxData = DBManager::instance->GetRandomBoxData(row->itemId);
            if (cell->randomBoxData != nullptr) cell->keyUid = cell->randomBoxData->keyId;
        }
    }
    return cell;
}

// True means a schedule exists, so callers may use it without a null check once this has answered.
// A box counts as special through its itemId, not through the shop uid.
bool ShopRandomBoxProductObj::IsSpecialBox() const {
    const auto& schedule = LoginManager::sBoxScheduleData;
    return schedule != nullptr && shopData.itemId == schedule->boxUid;
}

// The lines build up with the number of catalogs: one catalog gives only the general explanation,
// two give the hero line, three add the second line and four the third. No catalogs give no lines.
std::vector<std::string> ShopRandomBoxProductObj::CeilingLines(int catalogs, bool special, int remaining1, int remaining2,
                                                               int remaining3) {
    // A special box never shows less than 1: remaining counts of 0, 5 and -2 come out as 1, 5 and
    // 1. An ordinary box shows the numbers as they are.
    auto floor = [special](int remaining) { return special ? std::max(1, remaining) : remaining; };
    std::vector<std::string> lines;
    if (catalogs == 1) lines.push_back(MultiString::Text("message_explain_randomBox_detail_1"));
    if (catalogs >= 2) {
        lines.push_back(MultiString::Format(MultiString::Text("message_randomBox_ceiling_hero"), {std::to_string(floor(remaining1))}));
    }
    if (catalogs >= 3) {
        lines.push_back(MultiString::Format(MultiString::Text("message_randomBox_ceiling_s"), {std::to_string(floor(remaining2))}));
    }
    if (catalogs >= 4) {
        lines.push_back(MultiString::Format(MultiString::Text("message_randomBox_ceiling_100"), {std::to_string(floor(remaining3))}));
    }
    return lines;
}

// The order matters. tenPrice is set before SetKey, which prints it, and SetKey runs before the
// guarantee lines, since it loads the three ceiling counts they subtract from. Without a player
// the use counts are 0, so the full ceilings are shown.
void ShopRandomBoxProductObj::Init(const ShopData& data) {
    shopData = data;
    randomBoxData = DBManager::instance != nullptr ? DBManager::instance->GetRandomBoxData(data.itemId) : nullptr;
    tenPrice = TenBoxLabelPrice(data.GetPrice(), Setting("randomBox_discount_ten"));
    free = false;
    engine::SetText(nameLabel, MultiString::Text(data.name));
    engine::SetText(explainLabel, MultiString::Text(data.explain));
    if (iconSprite != nullptr) iconSprite->SetSpriteName(data.icon);
    SetKey();
    const Player* player = LoginManager::player.get();
    const std::string box = randomBoxData != nullptr ? randomBoxData->uid : "";
    const int count1 = player != nullptr ? player->GetUseRandomBoxCount1(box) : 0;
    const int count2 = player != nullptr ? player->GetUseRandomBoxCount2(box) : 0;
    const int count3 = player != nullptr ? player->GetUseRandomBoxCount3(box) : 0;
    std::vector<std::string> lines;
    const auto& schedule = LoginManager::sBoxScheduleData;
    // Four catalogs are required because index 3, the pick-up catalog, is read below.
    if (IsSpecialBox() && schedule->catalogArray.size() >= 4) {
        engine::Show(iconSprite, false);
        engine::Show(pickUpObj, true);
        const std::string& pickUp = schedule->catalogArray[3];
        const auto rows = DBManager::instance != nullptr ? DBManager::instance->GetRandomBoxCatalogListData(pickUp) : nullptr;
        // When the pick-up catalog holds exactly one row, the box is named after that item. With
        // several rows, or no equipment found for the one, it gets the general word followed by
        // the schedule's number.
        const auto one = rows != nullptr && rows->size() == 1 && DBManager::instance != nullptr
                             ? DBManager::instance->GetEquipmentData((*rows->begin())->itemUid)
                             : nullptr;
        engine::SetText(nameLabel, one != nullptr ? MultiString::Format(MultiString::Text("word_randomBox_pickUp"),
                                                                        {MultiString::Text(one->name)})
                                                  : MultiString::Text("word_randomBox") + schedule->sBoxNum);
        engine::SetText(explainLabel, MultiString::Text("message_explain_randomBox_" + pickUp));
        lines = CeilingLines(static_cast<int>(schedule->catalogArray.size()), true, ceilingCount1 - count1,
                             ceilingCount2 - count2, ceilingCount3 - count3);
    } else {
        // A running schedule with fewer than four catalogs shows its box as an ordinary one.
        engine::Show(iconSprite, true);
        engine::Show(pickUpObj, false);
        const int catalogs = randomBoxData != nullptr ? static_cast<int>(randomBoxData->randomCatalog.size()) : 0;
        lines = CeilingLines(catalogs, false, ceilingCount1 - count1, ceilingCount2 - count2, ceilingCount3 - count3);
    }
    engine::SetText(ceilingLabel, Lines(lines));
    // Comes after SetKey, because a free box replaces the single price that SetKey has written.
    SetFreeTimer();
    SetBoxUpTimer();
}

// Reloads the ceilings, counts the player's keys and redraws both price buttons. The buying
// methods decide by the keyNum stored here, so it has to be refreshed when the number of keys
// changes.
void ShopRandomBoxProductObj::SetKey() {
    ceilingCount1 = Setting("randomBox_ceilingCount1");
    ceilingCount2 = Setting("randomBox_ceilingCount2");
    ceilingCount3 = Setting("randomBox_ceilingCount3");
    const Player* player = LoginManager::player.get();
    if (IsSpecialBox()) {
        keyUid = LoginManager::sBoxScheduleData->key;
        // A schedule key of "-" counts as no keys, which makes both buttons show jewel prices.
        keyNum = keyUid == "-" || player == nullptr ? 0 : player->GetItemNum(keyUid);
        engine::Show(sRankObj, true);
    } else {
        if (randomBoxData != nullptr) keyUid = randomBoxData->keyId;
        keyNum = player != nullptr && !keyUid.empty() ? player->GetItemNum(keyUid) : 0;
        engine::Show(sRankObj, false);
    }
    engine::SetText(keyLabel, std::to_string(keyNum));
    const auto key = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(keyUid) : nullptr;
    const std::string keyIcon = key != nullptr ? key->iconName : "";
    // One key is enough to replace the jewel price: with 3 keys the label reads 3/1.
    if (keyNum < 1) {
        engine::SetText(onePriceLabel, std::to_string(shopData.GetPrice()));
        if (onePriceSprite != nullptr) onePriceSprite->SetSpriteName("ui_item_jewel");
    } else {
        engine::SetText(onePriceLabel, fmt::format("{}/1", keyNum));
        if (onePriceSprite != nullptr) onePriceSprite->SetSpriteName(keyIcon);
    }
    // Keys are used for ten boxes only when all ten are there. With 12 the label reads 12/10; with
    // 9 it shows the jewel price, and above it the price before the discount, ten times the single
    // one.
    if (keyNum >= 10) {
        engine::Show(tenBeforePriceLabel, false);
        engine::SetText(tenPriceLabel, fmt::format("{}/10", keyNum));
        if (tenPriceSprite != nullptr) tenPriceSprite->SetSpriteName(keyIcon);
    } else {
        engine::Show(tenBeforePriceLabel, true);
        engine::SetText(tenBeforePriceLabel, std::to_string(shopData.GetPrice() * 10));
        engine::SetText(tenPriceLabel, std::to_string(tenPrice));
        if (tenPriceSprite != nullptr) tenPriceSprite->SetSpriteName("ui_item_jewel");
    }
    // The single price has just been written over a possible ad offer, so these two products need
    // it drawn again.
    if (shopData.uid == 101 || shopData.uid == 102) SetFreeTimer();
}

// Only shop uids 101 and 102 have a free box. It decides free, which BuyOne and StartBuy read
// later. The branch for a box that isn't free leaves the price label and icon alone and relies on
// SetKey having set them.
void ShopRandomBoxProductObj::SetFreeTimer() {
    const Player* player = LoginManager::player.get();
    if ((shopData.uid != 101 && shopData.uid != 102) || player == nullptr) {
        engine::Show(freeTimerObj, false);
        free = false;
        return;
    }
    // The date and the check must belong to the same product: 102 uses the second pair and 101 the
    // first.
    const engine::DateTime taken = shopData.uid == 102 ? player->buyFreeRandomBoxDate2 : player->buyFreeRandomBoxDate1;
    free = shopData.uid == 102 ? player->UseBuyRandomBox2Ads() : player->UseBuyRandomBox1Ads();
    if (free) {
        engine::Show(freeTimerObj, false);
        // A player with ads removed gets the free box too, under a different icon.
        if (onePriceSprite != nullptr) onePriceSprite->SetSpriteName(player->removeAdsOn ? "pack_ad" : "pack_ad_02");
        engine::SetText(onePriceLabel, MultiString::Text("word_ad"));
        engine::Show(oneButtonReddot, true);
        return;
    }
    engine::Show(freeTimerObj, true);
    if (freeTimer != nullptr) {
        // Counts from the start of the game day on which the box was taken, not from the exact
        // time. Product 101 comes back one game day later and 102 three, so taking it late in the
        // day shortens the wait.
        freeTimer->SetEndTime(Player::GameDayStart(taken).AddDays(shopData.uid == 102 ? 3 : 1));
        // The timer may end after the cell is gone, so it holds a handle and does nothing when
        // that is empty.
        freeTimer->SetEndAction([self = engine::Handle<ShopRandomBoxProductObj>(this)] {
            if (ShopRandomBoxProductObj* cell = self.Get()) cell->FreeTimerEnd();
        });
        freeTimer->TimerSwitch(true);
    }
    engine::Show(oneButtonReddot, false);
}

void ShopRandomBoxProductObj::SetBoxUpTimer() {
    const auto& schedule = LoginManager::sBoxScheduleData;
    // IsSpecialBox comes first because it ensures the schedule is there. An end date equal to the
    // server time still counts as running.
    if (IsSpecialBox() && !(schedule->endDate < Player::ServerTime())) {
        engine::Show(boxUpTimerObj, true);
        if (boxUpTimer != nullptr) {
            boxUpTimer->SetEndTime(schedule->endDate);
            boxUpTimer->SetEndAction([self = engine::Handle<ShopRandomBoxProductObj>(this)] {
                if (ShopRandomBoxProductObj* cell = self.Get()) cell->BoxUpTimerEnd();
            });
            boxUpTimer->TimerSwitch(true);
        }
        return;
    }
    engine::Show(boxUpTimerObj, false);
}

// The schedule is checked first because everything redrawn afterwards reads it. If the box is no
// longer the scheduled one, Init draws it as an ordinary box.
void ShopRandomBoxProductObj::BoxUpTimerEnd() {
    LoginManager::CheckSBoxSchedule();
    SetBoxUpTimer();
    Init(shopData);
}

// Refuses once the count reaches the maximum: with a limit of 100, 99 items pass and 100 do not. A
// missing setting falls back to INT_MAX, in effect no limit. On refusal it also frees the back
// key, since its callers lock it before asking.
bool ShopRandomBoxProductObj::EquipmentFull() {
    if (LobbyUI::SettingInt("inventory_equipment_max", INT_MAX) > static_cast<int>(LoginManager::equipDic.Count())) return false;
    if (shopUI != nullptr) shopUI->ShowTextPopup("message_equipment_full");
    LockBackKey(false);
    return true;
}

// Opens the box effect at once and runs the buy method only after the login check succeeds. A true
// result means the check was started, not that anything was bought. The effect is already on
// screen by then, so later failures go through BuyBoxFail to clear it.
bool ShopRandomBoxProductObj::StartBuy(void (ShopRandomBoxProductObj::*buy)(), bool adCheck) {
    if (shopUI == nullptr) return false;
    // Matters only for a free box opened by ad; a normal purchase of the same product skips it.
    if (adCheck && (shopData.uid == 101 || shopData.uid == 102) && free) {
        const AdsManager* ads = AdsManager::instance;
        const bool primary = ads != nullptr && ads->primaryAds != nullptr && ads->primaryAds->BoxAdCanShow();
        const bool fallback = ads != nullptr && ads->fallbackAds != nullptr && ads->fallbackAds->CheckAdLoaded("DailyBox");
        const bool removed = LoginManager::player != nullptr && LoginManager::player->removeAdsOn;
        // One source is enough: a loaded ad from either provider, or ads removed. The refusal
        // comes before the box effect is shown, so only the back key has to be freed.
        if (!primary && !fallback && !removed) {
            if (LobbyUI::instance != nullptr) {
                LobbyUI::instance->ShowTextPopup(MultiString::Text("word_ads_unready"), {0, 0, 0}, {0, 100, 0});
            }
            LockBackKey(false);
            return false;
        }
    }
    shopUI->randomBoxLock = true;
    shopUI->RandomBoxOn(shopData.icon);
    if (RandomBoxAnimation* box = shopUI->randomBoxEffect) {
        box->UIOn();
        box->BoxAppear();
    }
    // The login check can answer after the cell is destroyed, so both callbacks go through the
    // handle rather than this.
    const engine::Handle<ShopRandomBoxProductObj> self(this);
    auto fail = [self] {
        if (ShopRandomBoxProductObj* cell = self.Get()) cell->BuyBoxFail();
    };
    // Without a server manager no callback would come, so the failure is run directly.
    if (ServerScriptManager::instance == nullptr) {
        fail();
        return false;
    }
    ServerScriptManager::instance->ActionAfterCheckNewLogin(
        [self, buy] {
            if (ShopRandomBoxProductObj* cell = self.Get()) (cell->*buy)();
        },
        fail);
    return true;
}

// The back key is locked before the first check, so it can't close the shop halfway through a
// purchase.
void ShopRandomBoxProductObj::BuyOneButton() {
    LockBackKey(true);
    if (EquipmentFull()) return;
    StartBuy(&ShopRandomBoxProductObj::BuyOne, true);
}

void ShopRandomBoxProductObj::BuyTenButton() {
    LockBackKey(true);
    if (EquipmentFull()) return;
    const Player* player = LoginManager::player.get();
    // With ten keys or more no jewels are needed, so the balance isn't looked at.
    if (keyNum <= 9) {
        const int price = shopData.GetPrice() * 10;
        // Whole-number division rounds the discount down: a price of 15 makes 150 for ten, 7
        // percent of that is 10, and 140 jewels are needed.
        const int needed = price - price * Setting("randomBox_discount_ten") / 100;
        if (player == nullptr || player->GetJewel() < needed) {
            if (shopUI != nullptr) shopUI->ShowTextPopup("message_notEnough_jewel");
            LockBackKey(false);
            return;
        }
    }
    StartBuy(&ShopRandomBoxProductObj::BuyTen, false);
}

// Doesn't test for a key here; BuyOne_onlyKey does so after the login check, with a fresh count.
void ShopRandomBoxProductObj::BuyOneButton_onlyKey() {
    LockBackKey(true);
    if (EquipmentFull()) return;
    StartBuy(&ShopRandomBoxProductObj::BuyOne_onlyKey, false);
}

// Runs after the login check, from StartBuy, which has made sure that shopUI isn't null.
void ShopRandomBoxProductObj::BuyOne() {
    const bool ad = (shopData.uid == 101 || shopData.uid == 102) && free;
    const auto key = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(keyUid) : nullptr;
    // The ad goes before the keys: a free box with 3 keys held is sent with -1 and ADS. With 3
    // keys and no free box it is 0 and NONE, and with no key -1 and NONE.
    shopUI->BuyItem(shopData, key, 0, 1, keyNum < 1 || ad ? -1 : 0, ad ? ShopData::Payment::ADS : ShopData::Payment::NONE);
    LiftLobbyBlock();
}

void ShopRandomBoxProductObj::BuyTen() {
    const auto key = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(keyUid) : nullptr;
    // The same rule with ten as the limit: 9 keys send -1, 10 send 0.
    shopUI->BuyItem(shopData, key, 0, 10, keyNum < 10 ? -1 : 0, ShopData::Payment::NONE);
    LiftLobbyBlock();
}

void ShopRandomBoxProductObj::BuyOne_onlyKey() {
    // Counts the keys again, because the number may have changed since the button was pressed.
    SetKey();
    if (keyNum < 1) {
        // Nothing to open the box with: the box closes as any refusal leaves it.
        BuyBoxFail();
        return;
    }
    const auto key = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(keyUid) : nullptr;
    shopUI->BuyItem(shopData, key, 0, 1, 0, ShopData::Payment::NONE);
    LiftLobbyBlock();
}

void ShopRandomBoxProductObj::InfoButtonClick() {
    ShopUI::PlaySound(1);
    ShopRandomBoxItemListPopup* popup = shopUI != nullptr ? shopUI->shopRandomBoxItemListPopup : nullptr;
    if (popup == nullptr || randomBoxData == nullptr) return;
    const auto& schedule = LoginManager::sBoxScheduleData;
    // The special box gets a copy that carries the schedule's catalogs, so the row behind
    // randomBoxData keeps its own. A fourth catalog in the schedule is what fills the pick-up
    // section of the list.
    if (IsSpecialBox()) {
        RandomBoxData shown;
        shown.SetData(*randomBoxData);
        shown.randomCatalog = schedule->catalogArray;
        popup->SetData(shown, MultiString::Text("word_randomBox") + schedule->sBoxNum);
    } else {
        popup->SetData(*randomBoxData, MultiString::Text(shopData.name));
    }
    popup->UIOn();
}

// Passes no pick-up catalog, even for the special box; DropButtonClick3 is the one that adds it.
void ShopRandomBoxProductObj::DropButtonClick1() {
    if (shopUI == nullptr || shopUI->shopRandomBoxDropPopup1 == nullptr) return;
    shopUI->shopRandomBoxDropPopup1->SetData(shopData, "");
    shopUI->shopRandomBoxDropPopup1->UIOn();
}

void ShopRandomBoxProductObj::DropButtonClick2() { DropButtonClick1(); }

void ShopRandomBoxProductObj::DropButtonClick3() {
    if (shopUI == nullptr || shopUI->shopRandomBoxDropPopup1 == nullptr) return;
    const auto& schedule = LoginManager::sBoxScheduleData;
    // The same condition as in Init, so the chances include pick-ups just when the cell is drawn
    // as a pick-up box.
    const bool special = IsSpecialBox() && schedule->catalogArray.size() >= 4;
    shopUI->shopRandomBoxDropPopup1->SetData(shopData, special ? schedule->catalogArray[3] : "");
    shopUI->shopRandomBoxDropPopup1->UIOn();
}

// The common end for a failed login check, a missing server manager and a missing key. It lifts
// the lobby block and the back key lock even when shopUI is null, then lets the shop clean up its
// own side.
void ShopRandomBoxProductObj::BuyBoxFail() {
    LiftLobbyBlock();
    LockBackKey(false);
    if (shopUI != nullptr) shopUI->BuyBoxFail();
}
