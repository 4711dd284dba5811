/*
 * Draws one entry of the coin exchange and screens its button presses before the panel spends
 * anything. SetData fills in the item's picture, name, quantity and cost, and the panel then
 * passes the player's remaining count to SetRemain, which decides the button's look and red dot.
 * Both run Bind first, so they work even before Awake. The stored count, name and equipment record
 * are what the two click handlers later act on.
 */
#include "events/EventAchievementRewardObj.h"

#include "client/AtlasManager.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "equipment/SkillItemData.h"
#include "events/EventAchievementRewardData.h"
#include "events/EventAchievementUI.h"
#include "lobby/GetItemListObj.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

namespace {

using Type = ItemData::ItemType;

constexpr int kIconSize = 80;

std::shared_ptr<InvenItemData> ItemRow(const std::string& uid) {
    return DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(uid) : nullptr;
}

}  // namespace

// Gives null when there is no database or it has no equipment under the row's uid, so callers must
// check the result.
std::shared_ptr<EquipmentData> EventAchievementRewardObj::RewardEquipment(const EventAchievementRewardData& row) {
    const auto base = DBManager::instance != nullptr ? DBManager::instance->GetEquipmentData(row.rewardUid) : nullptr;
    if (base == nullptr) return nullptr;
    // The rarity and stats are written to a copy, because they belong to this reward; the record
    // fetched from the database stays as it was.
    auto record = std::make_shared<EquipmentData>(*base);
    record->rarity = row.rewardRarity;
    record->SetUpgradeRarityByRarity();
    record->SetStat();
    return record;
}

void EventAchievementRewardObj::Bind() {
    // The widgets are looked up once, and parts that are already assigned are kept. Parents come
    // before children: the icon, quantity and marks hang under the reward background, the label
    // and red dot under the button.
    if (bound) return;
    bound = true;
    engine::GameObject* root = gameObject();
    using lobbyparts::Child;
    using lobbyparts::Widget;
    if (rewardBGSprite == nullptr) {
        rewardBGSprite = Widget<engine::UISprite>(root, "RewardBG", {-300, 0, 0});
        lobbyparts::Button(root, "RewardBG", this, &EventAchievementRewardObj::RewardClick);
    }
    engine::GameObject* reward = rewardBGSprite->gameObject();
    if (rewardIconSprite == nullptr) rewardIconSprite = Widget<engine::UISprite>(reward, "Icon");
    if (rewardLabel == nullptr) rewardLabel = Widget<engine::UILabel>(reward, "Num", {0, -45, 0});
    if (partIconObj == nullptr) partIconObj = Child(reward, "Part", {-35, 35, 0});
    if (partIconSprite == nullptr) partIconSprite = engine::TakeOrAdd<engine::UISprite>(partIconObj);
    if (sIconObj == nullptr) sIconObj = Child(reward, "S", {35, 35, 0});
    if (sEffectObj == nullptr) sEffectObj = Child(reward, "SEffect");
    if (coinIconSprite == nullptr) coinIconSprite = Widget<engine::UISprite>(root, "Coin", {100, 0, 0});
    if (coinLabel == nullptr) coinLabel = Widget<engine::UILabel>(root, "Cost", {150, 0, 0});
    if (remainLabel == nullptr) remainLabel = Widget<engine::UILabel>(root, "Remain", {0, -50, 0});
    if (getButton == nullptr) {
        getButton = lobbyparts::Button(root, "GetButton", this, &EventAchievementRewardObj::GetButtonClick, {400, 0, 0});
        Widget<engine::UISprite>(root, "GetButton");
    }
    if (getButtonLabel == nullptr) getButtonLabel = Widget<engine::UILabel>(getButton->gameObject(), "Label");
    if (redDot == nullptr) redDot = Child(getButton->gameObject(), "RedDot", {60, 30, 0});
}

void EventAchievementRewardObj::SetData(std::shared_ptr<EventAchievementRewardData> row, const std::string& coinIcon) {
    Bind();
    data = std::move(row);
    // State from an earlier row is cleared before the null check, so a reused widget can't offer
    // the previous item's name or equipment on a click.
    rewardName.clear();
    equipment = false;
    equipmentData = nullptr;
    coinIconSprite->SetSpriteName(coinIcon);
    if (data == nullptr) return;
    const EventAchievementRewardData& r = *data;
    const auto item = ItemRow(r.rewardUid);
    // Equipment takes its rarity from the exchange row; other rewards take the item's own, or NONE
    // when the item is not found. The frame sprite is chosen from the result.
    const ItemData::Rarity rarity = r.rewardType == Type::EQUIPMENT ? r.rewardRarity
                                    : item != nullptr                ? item->rarity
                                                                     : ItemData::Rarity::NONE;
    std::string icon;
    bool special = false;
    // Hidden up front, since only equipment with a found record shows it again.
    engine::Show(partIconObj, false);
    switch (r.rewardType) {
        case Type::EQUIPMENT:
            equipmentData = RewardEquipment(r);
            // Set even when the record is not found, so that RewardClick then does nothing instead
            // of opening the info box with an empty name.
            equipment = true;
            if (equipmentData != nullptr) {
                icon = equipmentData->iconName;
                rewardName = MultiString::Text(equipmentData->name);
                engine::Show(partIconObj, true);
                partIconSprite->SetSpriteName(GetItemListObj::SlotSprite(static_cast<int>(equipmentData->equipmentType)));
                special = equipmentData->relic;
            }
            break;
        case Type::RANDOMBOX:
            if (item != nullptr) {
                icon = item->iconName;
                rewardName = MultiString::Text(item->name);
            }
            // Among the boxes just this uid gets the special mark and effect; for equipment the
            // relic flag decides.
            special = r.rewardUid == "randomSHeroEquipment";
            break;
        case Type::SKILLBOOK: {
            // A skill book takes its icon from the skill table but its name from the inventory
            // table, so one can be missing while the other is shown.
            const auto book = DBManager::instance != nullptr ? DBManager::instance->GetSkillItemData(r.rewardUid) : nullptr;
            if (book != nullptr) icon = book->iconName;
            if (item != nullptr) rewardName = MultiString::Text(item->name);
            break;
        }
        case Type::MATERIAL:
        case Type::MONEY:
        case Type::CONSUMABLE:
            if (item != nullptr) {
                icon = item->iconName;
                rewardName = MultiString::Text(item->name);
            }
            break;
        default:
            break;
    }
    engine::Show(sIconObj, special);
    engine::Show(sEffectObj, special);
    rewardBGSprite->SetSpriteName(GetItemListObj::FrameSprite(rarity));
    rewardIconSprite->SetAtlas(AtlasManager::instance != nullptr ? AtlasManager::instance->GetIconAtlas() : "Icon");
    rewardIconSprite->SetSpriteName(icon);
    if (!icon.empty()) GetItemListObj::FitIcon(*rewardIconSprite, kIconSize);

    // Full stock is assumed until SetRemain is called: with maxQuantity 5 the label reads "5 / 5".
    // The button is left for SetRemain to style.
    remain = r.maxQuantity;
    const Player* player = LoginManager::player.get();
    // For gold_patrol the row's quantity counts hours of patrol gold: 2 at 500 gold per hour shows
    // 1000. Without a player the plain 2 is shown.
    const int quantity = r.rewardUid == "gold_patrol" && player != nullptr
                             ? r.rewardQuantity * player->GetPatrolGoldPerHour()
                             : r.rewardQuantity;
    engine::SetText(rewardLabel, std::to_string(quantity));
    engine::SetText(coinLabel, std::to_string(r.cost));
    engine::SetText(remainLabel, std::to_string(remain) + " / " + std::to_string(r.maxQuantity));
}

void EventAchievementRewardObj::SetRemain(int left) {
    Bind();
    remain = left;
    if (data == nullptr) return;
    engine::SetText(remainLabel, std::to_string(remain) + " / " + std::to_string(data->maxQuantity));
    if (remain >= 1) {
        engine::SetText(getButtonLabel, MultiString::Text("word_exchange"));
        // A balance equal to the cost is enough. An entry that is too dear uses the same button
        // sprite as a sold-out one, so the label is what tells them apart.
        const bool affordable = EventAchievementUI::Balance() >= data->cost;
        engine::Show(redDot, affordable);
        getButton->SetNormalSprite(affordable ? "common_box_102" : "common_box_110");
    } else {
        engine::Show(redDot, false);
        getButton->SetNormalSprite("common_box_110");
        engine::SetText(getButtonLabel, MultiString::Text("word_finish"));
    }
}

void EventAchievementRewardObj::GetButtonClick() {
    if (data == nullptr || eventAchievementUI == nullptr) return;
    // The checks run from sold out to too few coins to full equipment space, so the player gets
    // one message, for the first that applies.
    if (remain < 1) return eventAchievementUI->ShowTextPopup(MultiString::Text("message_event_exchangeAll"));
    if (EventAchievementUI::Balance() < data->cost) {
        return eventAchievementUI->ShowTextPopup(MultiString::Text("message_event_notEnoughCoin"));
    }
    // Only equipment and random boxes are held back by full equipment space. This message goes
    // through the lobby, and without a lobby the press ends silently.
    if ((data->rewardType == Type::EQUIPMENT || data->rewardType == Type::RANDOMBOX) && LobbyUI::EquipmentFull()) {
        if (LobbyUI* lobby = eventAchievementUI->lobbyUI) {
            lobby->ShowTextPopup(MultiString::Text("message_equipment_full"), {0, 0, 0}, {0, 100, 0});
        }
        return;
    }
    eventAchievementUI->BuyItem(*data);
}

void EventAchievementRewardObj::RewardClick() {
    if (eventAchievementUI == nullptr) return;
    if (equipment) {
        if (eventAchievementUI->lobbyUI != nullptr && equipmentData != nullptr) {
            eventAchievementUI->lobbyUI->ShowEquipmentInfo(equipmentData);
        }
        return;
    }
    // Other rewards show just their name, in the panel's info box, placed from this row's position
    // within its list.
    const engine::Vector3 at = transform().localPosition();
    eventAchievementUI->ShowItemInfo(rewardName, at.x, at.y, at.z);
}
