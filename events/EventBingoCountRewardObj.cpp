/*
 * Shows one line-count reward of the bingo board and passes its claim to the board by slot index.
 */
#include "events/EventBingoCountRewardObj.h"

#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UILabel.h"
#include "equipment/InvenItemInfoObj.h"
#include "events/BingoEventUI.h"
#include "events/EventBingoRewardData.h"

void EventBingoCountRewardObj::SetData(std::shared_ptr<EventBingoRewardData> row) {
    data = std::move(row);
    if (data == nullptr) return;
    const DBManager* store = DBManager::s_instance();
    // Only the first reward of the row is shown; the empty checks are needed because front() on an
    // empty vector is undefined.
    const std::string uid = data->rewardUids.empty() ? "" : data->rewardUids.front();
    const int quantity = data->rewardQuantitys.empty() ? 0 : data->rewardQuantitys.front();
    if (rewardObj != nullptr && store != nullptr) {
        // The uid may name an inventory item or a piece of equipment, so the item table is tried
        // first and equipment only when that finds nothing.
        if (const auto item = store->GetInvenItemData(uid)) {
            rewardObj->SetInvenItem(*item, quantity);
        } else if (const auto equipment = store->GetEquipmentData(uid)) {
            rewardObj->SetEquipment(equipment.get(), 0);
        }
    }
    engine::SetText(bingoLabel, MultiString::Format(MultiString::Text("word_bingo_count"), {std::to_string(data->value)}));
}

void EventBingoCountRewardObj::Claim() {
    if (bingoEventUI != nullptr) bingoEventUI->GetBingoCountReward(index);
}
