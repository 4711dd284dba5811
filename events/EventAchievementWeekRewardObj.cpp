/*
 * Shows one reward of the seven-day track and turns a tap into a take, an info view or a message.
 * SetData fills the cell and resets its count, then SetRemain supplies the real count and
 * refreshes the taken mark and the gift box. The cell keeps no experience total of its own: it
 * asks the panel's static totals each time, so it must be refreshed when they change.
 */
#include "events/EventAchievementWeekRewardObj.h"

#include "data/EquipmentData.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/anim/TweenRotation.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "equipment/InvenItemInfoObj.h"
#include "events/EventAchievementRewardData.h"
#include "events/EventAchievementRewardObj.h"
#include "events/EventAchievementWeekUI.h"
#include "lobby/PanelParts.h"

void EventAchievementWeekRewardObj::Bind() {
    if (bound) return;
    bound = true;
    engine::GameObject* root = gameObject();
    using lobbyparts::Child;
    using lobbyparts::Widget;
    if (equipmentObj == nullptr) equipmentObj = Widget<InvenItemInfoObj>(root, "Equipment");
    if (itemObj == nullptr) {
        itemObj = Widget<engine::UISprite>(root, "GiftBox");
        engine::GameObject* box = itemObj->gameObject();
        if (box->GetComponent<engine::UIBoxCollider>() == nullptr) box->AddComponent<engine::UIBoxCollider>();
        BindPress(box);
    }
    if (itemTweenRotation == nullptr) {
        itemTweenRotation = engine::TakeOrAdd<engine::TweenRotation>(itemObj->gameObject());
        // The wobble starts switched off, so a new box stays still until CheckGettable finds it
        // affordable.
        itemTweenRotation->SetEnabled(false);
    }
    if (getObj == nullptr) getObj = Child(root, "Taken");
    if (redDot == nullptr) redDot = Child(root, "RedDot", {40, 40, 0});
    if (expLabel == nullptr) expLabel = Widget<engine::UILabel>(root, "Cost", {0, -70, 0});
}

void EventAchievementWeekRewardObj::SetData(std::shared_ptr<EventAchievementRewardData> row) {
    Bind();
    data = std::move(row);
    // The final reward's cell is filled again when the track is laid out, so the equipment of an
    // earlier row must not survive here.
    equipmentData = nullptr;
    equipment = data != nullptr && data->rewardType == ItemData::ItemType::EQUIPMENT;
    engine::Show(equipmentObj, equipment);
    engine::Show(itemObj, !equipment);
    if (equipment) {
        equipmentData = EventAchievementRewardObj::RewardEquipment(*data);
        if (equipmentData != nullptr) equipmentObj->SetEquipment(equipmentData.get());
    }
    remain = data != nullptr ? data->maxQuantity : 0;
    engine::SetText(expLabel, data != nullptr ? std::to_string(data->cost) : "");
    pressOn = false;
}

void EventAchievementWeekRewardObj::SetRemain(int left) {
    Bind();
    remain = left;
    engine::Show(getObj, remain == 0);
    CheckGettable();
}

bool EventAchievementWeekRewardObj::Wobbles() const {
    return itemTweenRotation != nullptr && itemTweenRotation->enabled();
}

void EventAchievementWeekRewardObj::CheckGettable() {
    // Equipment rewards show no gift box, so there is nothing to open or wobble.
    if (equipment || data == nullptr) return;
    const auto stop = [this] {
        itemTweenRotation->SetEnabled(false);
        // Stopping the tween leaves the box at whatever angle it had, so it is set upright again.
        itemObj->transform().SetLocalRotation(0);
    };
    if (remain < 1) {
        stop();
        itemObj->SetSpriteName("lobby_icon_giftbox_open");
        return;
    }
    itemObj->SetSpriteName("lobby_icon_giftbox");
    if (EventAchievementWeekUI::ShownTotal() >= data->cost) {
        itemTweenRotation->ResetToBeginning();
        itemTweenRotation->SetEnabled(true);
        itemTweenRotation->PlayForward();
    } else {
        stop();
    }
}

int EventAchievementWeekRewardObj::GetCost() const { return data != nullptr ? data->cost : 0; }

// The order of the checks decides the answer: a used-up reward gives its message even when
// affordable, an affordable one is handed to BuyItem, and one still out of reach shows its info
// while rewards can be taken. With a cost of 300, a total of 300 is enough and 299 opens the info.
void EventAchievementWeekRewardObj::GetButtonClick() {
    EventAchievementWeekUI* panel = eventAchievementWeekUI;
    if (panel == nullptr || data == nullptr) return;
    if (remain < 1) return panel->ShowTextPopup(MultiString::Text("message_event_exchangeAll"));
    if (EventAchievementWeekUI::TotalFor(panel->before) >= data->cost) return panel->BuyItem(*data);
    if (panel->eventRewardOn) return InfoOn();
    panel->ShowTextPopup(MultiString::Text("message_rewardTime_end"));
}

void EventAchievementWeekRewardObj::InfoOn() {
    EventAchievementWeekUI* panel = eventAchievementWeekUI;
    if (panel == nullptr || data == nullptr) return;
    if (!equipment) {
        const engine::Vector3 at = transform().localPosition();
        panel->ShowItemInfo(data->rewardUid, data->rewardQuantity, at.x - 119, at.y - 20, at.z);
    } else if (equipmentData != nullptr) {
        panel->ShowEquipmentInfo(equipmentData);
    }
}
