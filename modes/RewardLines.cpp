/*
 * Collects rewards as parallel lists and hands them to the lobby in one claim. Add sorts a uid
 * into equipment, plain item or random box and appends through Line. Claim then runs the caller's
 * mark once the rewards are given and sees that the profile is saved.
 */
#include "modes/RewardLines.h"

#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "shop/RandomBoxCatalogData.h"
#include "shop/RandomBoxData.h"

#include <memory>

void RewardLines::Line(ItemData::ItemType type, const std::string& uid, int count, ItemData::Rarity rarity) {
    types.push_back(type);
    uids.push_back(uid);
    counts.push_back(count);
    rarities.push_back(rarity);
    // Stays true once any line is equipment.
    equipment = equipment || type == ItemData::ItemType::EQUIPMENT;
}

void RewardLines::Add(const std::string& uid, int rarity, int count) {
    const DBManager* store = DBManager::instance;
    if (store == nullptr) return;
    // Equipment takes the caller's rarity; other items below use the one in their own row. Unknown
    // uids add no line.
    if (store->GetEquipmentData(uid) != nullptr) {
        Line(ItemData::ItemType::EQUIPMENT, uid, count, static_cast<ItemData::Rarity>(rarity));
        return;
    }
    const auto item = store->GetInvenItemData(uid);
    if (item == nullptr) return;
    if (item->itemType != ItemData::ItemType::RANDOMBOX) {
        Line(item->itemType, uid, count, item->rarity);
        return;
    }
    const auto box = store->GetRandomBoxData(uid);
    if (box == nullptr || box->randomCatalog.empty()) return;
    const auto picked = store->GetRandomBoxCatalogData_Probability(box->randomCatalog.front());
    if (picked == nullptr) return;
    // Works on a copy, so setting the probabilities leaves the store's shared row unchanged.
    RandomBoxCatalogData draw = RandomBoxCatalogData::CopyOf(*picked);
    draw.SetRarityProbability();
    Line(ItemData::ItemType::EQUIPMENT, draw.itemUid, 1, static_cast<ItemData::Rarity>(draw.GetRandomRarity()));
}

void RewardLines::Claim(LobbyUI& lobby, ServerScriptManager::CSType csType, std::function<void()> mark) const {
    // 0 while asking, 1 once marked within the ask, 2 once the ask returned unmarked.
    auto state = std::make_shared<int>(0);
    // The state is shared because this callback can run after Claim has returned.
    auto marked = [state, mark = std::move(mark)] {
        if (mark) mark();
        if (*state == 0) {
            *state = 1;
        } else if (LoginManager::instance != nullptr) {
            LoginManager::instance->DelayedSavePlayerDataCheck();
        }
    };
    if (types.empty()) {
        // With nothing to ask for, the mark runs at once and the save below follows.
        marked();
    } else {
        lobby.AskRewardItem(csType, MultiString::Text("word_get"), types, uids, counts, rarities, marked);
    }
    // A mark made during the ask is saved here, after it; state 2 tells a later mark to request
    // its own save.
    if (*state == 1) {
        if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData();
    } else {
        *state = 2;
    }
}
