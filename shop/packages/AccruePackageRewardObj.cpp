/*
 * Shows one step of the accrued stack's rewards and lets the player claim it. SetData stores the
 * row and draws it, then the red dot and the claimed mark are read from the player record under
 * the row's stack threshold. A tap ends in GetButtonClick, which leaves the claim itself to the
 * owning screen's GetReward.
 */
#include "shop/packages/AccruePackageRewardObj.h"

#include "data/DBManager.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "equipment/InvenItemInfoObj.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "shop/AccruePackageRewardData.h"
#include "shop/packages/AccruePackageUI.h"
#include "shop/passes/PassParts.h"

#include <cmath>

void AccruePackageRewardObj::Bind() {
    if (bound) return;
    bound = true;
    engine::GameObject* root = gameObject();
    itemObj = lobbyparts::Widget<InvenItemInfoObj>(root, "ItemInfo");
    daysLabel = lobbyparts::Widget<engine::UILabel>(root, "Days", {0, -70, 0});
    redDotObj = lobbyparts::Child(root, "RedDot", {40, 40, 0});
    gainObj = lobbyparts::Child(root, "Gain");
    if (root->GetComponent<engine::UIBoxCollider>() == nullptr) root->AddComponent<engine::UIBoxCollider>()->size = {110, 110, 0};
    engine::TakeOrAdd<engine::UISprite>(root)->SetDepth(passparts::kTapDepth);
    BindPress(root);
}

// The row must not be null: its threshold is read at once for the days label.
void AccruePackageRewardObj::SetData(std::shared_ptr<const AccruePackageRewardData> row) {
    Bind();
    data = std::move(row);
    engine::SetText(daysLabel, MultiString::Format(MultiString::Text("word_days"), {std::to_string(data->stack)}));
    // Equipment rewards are not looked up as inventory items, so itemObj is left as it is for
    // them.
    if (data->rewardType != ItemData::ItemType::EQUIPMENT) {
        const auto item = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(data->rewardUid) : nullptr;
        if (item != nullptr && itemObj != nullptr) itemObj->SetInvenItem(InvenItemData(*item), data->GetRewardQuantity());
    }
    CheckRedDot();
    // A press begun on the previous row must not carry over to the new one.
    pressOn = false;
    SetGainObj();
}

void AccruePackageRewardObj::SetGainObj() {
    const Player* player = LoginManager::player.get();
    const int* record = player != nullptr && data != nullptr ? player->accrueDailyRewardGetDic.Find(data->stack) : nullptr;
    // A record of 1 means claimed; no record or another value hides the mark.
    engine::Show(gainObj, record != nullptr && *record == 1);
}

void AccruePackageRewardObj::CheckRedDot() {
    const Player* player = LoginManager::player.get();
    engine::Show(redDotObj, player != nullptr && data != nullptr && player->CheckAccrueDailyRewardGetable(data->stack));
}

bool AccruePackageRewardObj::Dragged() const {
    // Measures how far the cell itself has moved sideways since the press, which happens when the
    // row scrolls under the finger. A shift of 0.05 is still a tap, 0.1 is a drag.
    return std::fabs(transform().position().x - pressPosition.x) > kDragDistance;
}

void AccruePackageRewardObj::GetButtonClick() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr || data == nullptr || accruePackageUI == nullptr) return;
    const int* record = player->accrueDailyRewardGetDic.Find(data->stack);
    // A step already claimed in this cycle only gets the message and never reaches GetReward.
    if (record != nullptr && *record == 1) {
        if (LobbyUI::instance != nullptr) {
            LobbyUI::instance->ShowTextPopup(MultiString::Text("message_event_exchangeAll"), {0, 0, 0}, {0, 100, 0});
        }
        return;
    }
    accruePackageUI->GetReward(*data);
    // Reads the player record again after the claim call, so the dot follows whatever it holds by
    // then.
    CheckRedDot();
}

void AccruePackageRewardObj::InfoOn() {
    if (equipment || data == nullptr || accruePackageUI == nullptr) return;
    const auto item = DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(data->rewardUid) : nullptr;
    if (item != nullptr) accruePackageUI->ShowItemNameInfo(MultiString::Text(item->name), transform().position());
}
