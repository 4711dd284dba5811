/*
 * Draws one calendar cell and turns presses on it into a claim or an equipment preview. The owning
 * calendar fills the cell through SetData and the mark setters, each of which calls Bind first, so
 * a cell that has not woken can be filled. ButtonPress starts a timed wait for equipment, and
 * ButtonRelease decides between a tap and a finished long press. A tap passes the day's data to
 * the owning calendar's GetReward.
 */
#include "events/AttendanceItemObj.h"

#include "client/SoundManager.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "equipment/SkillItemData.h"
#include "events/AttendanceData.h"
#include "events/AttendanceUI.h"
#include "events/EventAttendanceUI.h"
#include "lobby/GetItemListObj.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <algorithm>

namespace {

constexpr float kLongPressSeconds = 0.6f;
constexpr int kTapSound = 1;

engine::UISprite* Sprite(engine::GameObject* root, std::string_view name, engine::Vector3 at, int size) {
    // Checked before Widget makes the child, so a sprite that came with the template keeps its own
    // atlas and size.
    const bool made = engine::FindChild(root, name) == nullptr;
    auto* sprite = lobbyparts::Widget<engine::UISprite>(root, name, at);
    if (made) {
        sprite->SetAtlas("UI");
        sprite->SetDimensions(size, size);
    }
    return sprite;
}

}  // namespace

void AttendanceItemObj::Awake() { Bind(); }

// A cell made under a hidden calendar is filled before it wakes.
void AttendanceItemObj::Bind() {
    // The guard also keeps the two button handlers from being added twice, which would make one
    // tap claim twice.
    if (bound) return;
    bound = true;
    engine::GameObject* root = gameObject();
    bgSprite = Sprite(root, "BG", {}, 190);
    dayLabel = lobbyparts::Widget<engine::UILabel>(root, "Day", {0, 80, 0});
    iconSprite = Sprite(root, "Icon", {}, iconLength);
    quantityLabel = lobbyparts::Widget<engine::UILabel>(root, "Quantity", {0, -70, 0});
    boxObj = lobbyparts::Child(root, "Box");
    boxBgSprite = Sprite(boxObj, "BG", {}, 120);
    boxIconSprite = Sprite(boxObj, "Icon", {}, 100);
    boxSObj = lobbyparts::Child(boxObj, "S", {40, 40, 0});
    clearObj = lobbyparts::Child(root, "Clear");
    getableObj = lobbyparts::Child(root, "Getable");
    backLightObj = lobbyparts::Child(root, "BackLight");
    // The whole cell takes the finger, drawn at its parts' depth.
    engine::TakeOrAdd<engine::UIBoxCollider>(root)->size = {190, 190, 0};
    engine::UIButton* button = engine::TakeOrAdd<engine::UIButton>(root);
    button->onPress.Add(engine::Action::Of(this, &AttendanceItemObj::ButtonPress));
    button->onRelease.Add(engine::Action::Of(this, &AttendanceItemObj::ButtonRelease));
    for (engine::GameObject* mark : {clearObj, getableObj, backLightObj, boxObj}) mark->SetActive(false);
}

// A cell can be filled again with another day, so what the last reward left behind is cleared
// first. A null row is stored and the drawing is left alone; taps then claim nothing.
void AttendanceItemObj::SetData(const std::shared_ptr<AttendanceData>& row) {
    Bind();
    data = row;
    if (row == nullptr) return;
    const DBManager* store = DBManager::s_instance();
    engine::SetText(dayLabel, MultiString::Format(MultiString::Text("word_days"), {std::to_string(row->day)}));
    // Without this reset, a cell that held equipment would still open the old item on a long
    // press.
    equipment = false;
    equipmentData.reset();
    int quantity = row->GetRewardQuantity();
    const auto item = store != nullptr ? store->GetInvenItemData(row->rewardUid) : nullptr;
    // The plain icon and the framed box exclude each other, so each lambda shows one and hides the
    // other.
    const auto plain = [&](const std::string& icon) {
        engine::Show(iconSprite, true);
        engine::Show(boxObj, false);
        if (iconSprite == nullptr) return;
        iconSprite->SetSpriteName(icon);
        GetItemListObj::FitIcon(*iconSprite, iconLength);
    };
    const auto boxed = [&](const std::string& icon, bool sMark) {
        engine::Show(iconSprite, false);
        engine::Show(boxObj, true);
        if (boxBgSprite != nullptr) boxBgSprite->SetSpriteName(GetItemListObj::FrameSprite(row->rewardRarity));
        if (boxIconSprite != nullptr) boxIconSprite->SetSpriteName(icon);
        engine::Show(boxSObj, sMark);
    };
    const Player* player = LoginManager::player.get();
    switch (row->rewardType) {
        case ItemData::ItemType::EQUIPMENT:
            if (const auto equipmentRow = store != nullptr ? store->GetEquipmentData(row->rewardUid) : nullptr) {
                equipment = true;
                // The cell fills its own object from the table row, so setting the reward's rarity
                // leaves the table unchanged. The rarity goes in after SetData and before the two
                // calls that follow from it.
                equipmentData = std::make_shared<EquipmentData>();
                equipmentData->SetData(*equipmentRow);
                equipmentData->rarity = row->rewardRarity;
                equipmentData->SetUpgradeRarityByRarity();
                equipmentData->SetStat();
                boxed(equipmentData->iconName, equipmentRow->relic);
            }
            break;
        case ItemData::ItemType::MATERIAL:
            // Without an item row, the uid itself serves as the sprite name.
            plain(item != nullptr ? item->iconName : row->rewardUid);
            if (row->rewardUid == "randomUp_patrol" && player != nullptr) {
                // The stored number goes through the player's patrol rate, and at least 1 is
                // shown.
                quantity = std::max(1, player->GetPatrolRandomUpStonePerHour(quantity));
            }
            break;
        case ItemData::ItemType::MONEY:
            plain(item != nullptr ? item->iconName : row->rewardUid);
            // The stored number is multiplied by the hourly gold: 4 at 250 per hour shows 1000.
            // Without a player the stored number is shown as it is.
            if (row->rewardUid == "gold_patrol" && player != nullptr) quantity *= player->GetPatrolGoldPerHour();
            break;
        case ItemData::ItemType::RANDOMBOX:
            boxed(item != nullptr ? item->iconName : row->rewardUid, row->rewardUid == "randomSHeroEquipment");
            break;
        case ItemData::ItemType::SKILLBOOK: {
            const auto book = store != nullptr ? store->GetSkillItemData(row->rewardUid) : nullptr;
            plain(book != nullptr ? book->GetIconName() : row->rewardUid);
            break;
        }
        case ItemData::ItemType::CONSUMABLE:
            plain(item != nullptr ? item->iconName : row->rewardUid);
            break;
        default:
            break;
    }
    // Written after the switch because the patrol rewards change the quantity there.
    engine::SetText(quantityLabel, std::to_string(quantity));
}

void AttendanceItemObj::SetClear(bool on) {
    Bind();
    clear = on;
    engine::Show(clearObj, on);
}

void AttendanceItemObj::SetGetableObj(bool on) {
    Bind();
    engine::Show(getableObj, on);
}

void AttendanceItemObj::SetBackLight(bool on) {
    Bind();
    engine::Show(backLightObj, on);
}

void AttendanceItemObj::SetBGSprite(const std::string& name) {
    Bind();
    if (bgSprite != nullptr) bgSprite->SetSpriteName(name);
}

void AttendanceItemObj::ButtonPress() {
    longPressShown = false;
    // Other rewards have no preview, so no wait starts and the release counts as a tap however
    // long the press was.
    if (!equipment) return;
    pressOn = true;
    pressWait = StartCoroutine(PressWait());
}

engine::Routine AttendanceItemObj::PressWait() {
    co_await engine::WaitForSeconds(kLongPressSeconds);
    // The flags change before the preview opens, so the release that follows is known to end a
    // long press.
    pressOn = false;
    longPressShown = true;
    InfoOn();
}

void AttendanceItemObj::ButtonRelease() {
    // The long press has already shown its preview, so this release is used up and does not claim.
    if (longPressShown) {
        longPressShown = false;
        return;
    }
    if (pressOn) {
        // A release within 0.6 seconds must stop the wait, or the preview would still open after
        // the tap.
        StopCoroutine(pressWait);
        pressOn = false;
    }
    ItemClick();
}

void AttendanceItemObj::ItemClick() {
    if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, kTapSound);
    if (data == nullptr) return;
    // The daily calendar is tried first; the event calendar gets the tap only when no daily one is
    // set.
    if (attendanceUI != nullptr) {
        attendanceUI->GetReward(*data);
    } else if (eventAttendanceUI != nullptr) {
        eventAttendanceUI->GetReward(*data);
    }
}

void AttendanceItemObj::InfoOn() {
    if (LobbyUI::instance != nullptr && equipmentData != nullptr) LobbyUI::instance->ShowEquipmentInfo(equipmentData);
}
