/*
 * Resolves a bingo reward's first item into a name, an icon and a quantity, and turns a tap into a
 * bubble, a claim or both. RewardClick takes its decision from which marks are active, so
 * SetGetObj and SetGetableObj hold the state as well as the look. The shared part leaves Claim to
 * the subclass, and the line marker passes its type and index on to the board. SetData has to come
 * before Init, which reads the stored row.
 */
#include "events/BingoEventRewardObj.h"

#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "events/BingoEventUI.h"
#include "events/EventBingoRewardData.h"
#include "lobby/GetItemListObj.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

namespace {

constexpr int kIconSide = 80;
constexpr int kBubbleMargin = 50;

const DBManager* Store() { return DBManager::s_instance(); }

// Accepts a null row and a row without rewards, so Init and ShowInfo need no test of their own.
std::string FirstUid(const EventBingoRewardData* row) {
    return row != nullptr && !row->rewardUids.empty() ? row->rewardUids.front() : "";
}

int FirstQuantity(const EventBingoRewardData* row) {
    return row != nullptr && !row->rewardQuantitys.empty() ? row->rewardQuantitys.front() : 0;
}

// The first reward's name: an item row's, else an equipment row's.
std::string NameOf(const std::string& uid) {
    const DBManager* store = Store();
    if (store == nullptr) return uid;
    if (const auto item = store->GetInvenItemData(uid)) return MultiString::Text(item->name);
    if (const auto equipment = store->GetEquipmentData(uid)) return MultiString::Text(equipment->name);
    return uid;
}

std::string IconOf(const std::string& uid) {
    // Items are tried before equipment, as in NameOf, so a uid found in both tables gets its name
    // and icon from the same row.
    const DBManager* store = Store();
    if (store == nullptr) return "";
    if (const auto item = store->GetInvenItemData(uid)) return item->iconName;
    if (const auto equipment = store->GetEquipmentData(uid)) return equipment->iconName;
    return "";
}

}  // namespace

void BingoRewardMark::MakeParts() {
    engine::GameObject* root = gameObject();
    getObj = lobbyparts::Child(root, "Get");
    getObj->SetActive(false);
    getableObj = lobbyparts::Child(root, "Getable");
    getableObj->SetActive(false);
    infoObj = lobbyparts::Child(root, "Info", {0, 80, 0});
    infoBgSprite = lobbyparts::Widget<engine::UISprite>(infoObj, "BG");
    infoLabel = lobbyparts::Widget<engine::UILabel>(infoObj, "Label");
    // A tap on the bubble puts it away.
    lobbyparts::Button(root, "Info", this, &BingoRewardMark::HideInfo);
    infoObj->SetActive(false);
    engine::TakeOrAdd<engine::UIButton>(root)->onClick.Add(engine::Action::Of(this, &BingoRewardMark::RewardClick));
}

void BingoRewardMark::HideInfo() {
    if (infoObj != nullptr) infoObj->SetActive(false);
}

void BingoRewardMark::SetGetObj(bool on) {
    if (getObj == nullptr) return;
    // Must run before SetActive, because it compares against the old state.
    if (on && !getObj->activeSelf()) ++pops;
    getObj->SetActive(on);
}

void BingoRewardMark::SetGetableObj(bool on) {
    if (getableObj != nullptr) getableObj->SetActive(on);
}

void BingoRewardMark::ShowInfo() {
    if (infoObj == nullptr) return;
    // The text goes in before the width is read, so the background is sized from the label as it
    // now stands: a width of 120 gives 170.
    engine::SetText(infoLabel, NameOf(FirstUid(data.get())));
    if (infoBgSprite != nullptr && infoLabel != nullptr) {
        infoBgSprite->SetDimensions(infoLabel->width() + kBubbleMargin, infoBgSprite->height());
    }
    infoObj->SetActive(true);
}

void BingoRewardMark::RewardClick() {
    // Returning here keeps a claimed reward from being asked for a second time.
    if (getObj != nullptr && getObj->activeSelf()) return ShowInfo();
    if (getableObj == nullptr || !getableObj->activeSelf()) ShowInfo();
    Claim();
}

// For display only: the claim sends type and index, not this number. A gold_patrol quantity of 2
// at 500 gold per hour shows 1000. Without a player the plain quantity stands.
int BingoEventRewardObj::ShownQuantity(const std::string& uid, int quantity) {
    const Player* player = LoginManager::player.get();
    if (player == nullptr) return quantity;
    if (uid == "gold_patrol") return quantity * player->GetPatrolGoldPerHour();
    if (uid == "randomUp_patrol") return player->GetPatrolRandomUpStonePerHour(quantity);
    return quantity;
}

void BingoEventRewardObj::SetData(std::shared_ptr<EventBingoRewardData> row, int type, int index) {
    data = std::move(row);
    rewardType = type;
    rewardIndex = index;
}

void BingoEventRewardObj::Init() {
    const std::string uid = FirstUid(data.get());
    if (iconSprite != nullptr) {
        iconSprite->SetSpriteName(IconOf(uid));
        GetItemListObj::FitIcon(*iconSprite, kIconSide);
    }
    engine::SetText(quantityLabel, std::to_string(ShownQuantity(uid, FirstQuantity(data.get()))));
}

void BingoEventRewardObj::Claim() {
    if (bingoEventUI != nullptr) bingoEventUI->GetBingoReward(rewardType, rewardIndex);
}
