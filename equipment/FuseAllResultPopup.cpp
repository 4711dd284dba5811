/*
 * Lists the outcome of a fuse-all as a grid of cards: the items, then the gold refund, then the
 * stones in slot order. SetPopup hides the whole pool, counts the cells, and for each cell takes a
 * card from Card and puts it where CellPosition says. Filling and showing are separate: SetPopup
 * does not open the popup, which is left to UIOn, and the confirm button closes it through UIOff.
 * Cards stay in the pool between calls and are reused by place.
 */
#include "equipment/FuseAllResultPopup.h"

#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "engine/Action.h"
#include "engine/Application.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "equipment/ReforgeSelectedObj.h"

#include <algorithm>

namespace {

// Indexed by equipment type, like returnUpgradeStone. Entry 0 is a filler, and the loops over the
// types start at 1.
constexpr std::array<const char*, 7> kStoneKeys = {"",        "weaponUp", "armorUp",   "gloveUp",
                                                   "bootsUp", "ringUp",   "necklaceUp"};

// A missing row leaves its cell without an icon.
std::string IconOf(const char* key) {
    const DBManager* store = DBManager::s_instance();
    const auto row = store != nullptr ? store->GetInvenItemData(key) : nullptr;
    return row != nullptr ? row->iconName : "";
}

}  // namespace

void FuseAllResultPopup::Awake() {
    if (engine::GameObject* found = engine::FindChild(gameObject(), "UI")) ui = found;
    if (ui == nullptr) ui = gameObject();
    if (engine::GameObject* title = engine::FindChild(ui, "Title")) titleLabel = title->GetComponent<engine::UILabel>();
    itmeListGrid = engine::FindChild(ui, "Grid");
    confirmButtonObj = engine::FindChild(ui, "ConfirmButton");
    if (auto* button = confirmButtonObj != nullptr ? confirmButtonObj->GetComponent<engine::UIButton>() : nullptr) {
        button->onClick.Add(engine::Action::Of(this, &FuseAllResultPopup::UIOff));
    }
}

// Five cells to a row, 200 apart both ways. Up to four cells are centred: t = 3 starts at -200 and
// gives x = -200, 0, 200. From five on the row starts at -400, so k = 7 lands in column 2 of the
// second row, at (0, -50).
engine::Vector3 FuseAllResultPopup::CellPosition(int k, int t) {
    const float first = t > 4 ? -400.0f : 100.0f - 100.0f * static_cast<float>(t);
    return {first + 200.0f * static_cast<float>(k % 5), 150.0f - 200.0f * static_cast<float>(k / 5), 0};
}

// The card at a place of the pool, made when the pool is shorter.
ReforgeSelectedObj* FuseAllResultPopup::Card(std::size_t at) {
    while (resultItemList.size() <= at) {
        ReforgeSelectedObj* made = nullptr;
        engine::Application::Current()->templates().InstantiateData(
            fuseResultItemPrefab, itmeListGrid != nullptr ? itmeListGrid : ui, [&made](engine::GameObject* root) {
                made = root->GetComponent<ReforgeSelectedObj>();
                if (made == nullptr) made = root->AddComponent<ReforgeSelectedObj>();
            });
        // The caller skips the cell on null; nothing is added to the pool, so a later call tries
        // again.
        if (made == nullptr) return nullptr;
        made->transform().SetLocalScale(engine::Vector3::One());
        resultItemList.push_back(made);
    }
    return resultItemList[at];
}

void FuseAllResultPopup::SetPopup(const std::string& title, const std::vector<std::shared_ptr<EquipmentData>>* dataList,
                                  int returnGold, const std::array<int, 7>& returnUpgradeStone) {
    // The markers say in a diagnostic log how far a list that came out wrong got.
    const auto mark = [](int n) { engine::Log::Info("SetPopup{}", n); };
    mark(1);
    // All pooled cards are hidden first, or a list shorter than the last one would leave old cards
    // standing behind the new.
    for (ReforgeSelectedObj* card : resultItemList) {
        if (card != nullptr) card->gameObject()->SetActive(false);
    }
    mark(2);
    if (titleLabel != nullptr) titleLabel->SetText(title);
    mark(3);
    std::vector<std::shared_ptr<EquipmentData>> items;
    // Highest rarity first; one of equal rarity goes before those already placed.
    if (dataList != nullptr) {
        // Each item goes in before the first placed one whose rarity is not higher. Rarities 2, 3,
        // 2 arriving in that order end as 3, 2, 2 with the later 2 ahead of the earlier. Entries
        // must not be null, as they are dereferenced here.
        for (const auto& item : *dataList) {
            const auto at = std::find_if(items.begin(), items.end(),
                                         [&item](const auto& placed) { return placed->rarity <= item->rarity; });
            items.insert(at, item);
        }
    }
    mark(4);
    const int e = static_cast<int>(items.size());
    int refunds = returnGold > 0 ? 1 : 0;
    for (std::size_t type = 1; type < returnUpgradeStone.size(); ++type) refunds += returnUpgradeStone[type] > 0;
    mark(5);
    // The total has to be known before the first card is placed, because it decides how the row is
    // centred.
    const int t = e + refunds;
    auto place = [this, t](int k) -> ReforgeSelectedObj* {
        ReforgeSelectedObj* card = Card(static_cast<std::size_t>(k));
        if (card == nullptr) return nullptr;
        card->gameObject()->SetActive(true);
        card->transform().SetLocalPosition(CellPosition(k, t));
        return card;
    };
    mark(6);
    for (int k = 0; k < e; ++k) {
        if (ReforgeSelectedObj* card = place(k)) card->SetEquipment(items[static_cast<std::size_t>(k)]);
    }
    mark(7);
    // Stones are listed only beside a gold refund.
    if (returnGold < 1) return;
    mark(8);
    // Refunds carry on right after the items: with three items, gold takes cell 3 and the first
    // stone cell 4. The index moves on even when no card could be made.
    int k = e;
    mark(9);
    if (ReforgeSelectedObj* card = place(k++)) {
        card->SetItem(IconOf("gold"), returnGold);
    }
    mark(10);
    for (std::size_t type = 1; type < returnUpgradeStone.size(); ++type) {
        // Types without a refund take no cell, so the stones stay together without gaps.
        if (returnUpgradeStone[type] < 1) continue;
        if (ReforgeSelectedObj* card = place(k++)) {
            card->SetItem(IconOf(kStoneKeys[type]), returnUpgradeStone[type]);
        }
    }
    mark(11);
}

void FuseAllResultPopup::UIOn() {
    gameObject()->SetActive(true);
    if (ui != nullptr) ui->SetActive(true);
}

// The root object stays active; UIOn switches on both, so the popup can be opened again.
void FuseAllResultPopup::UIOff() {
    if (ui != nullptr) ui->SetActive(false);
}

// Also false while a parent is hidden, even if the popup's own part is still switched on.
bool FuseAllResultPopup::IsOpen() const { return ui != nullptr && ui->activeInHierarchy(); }
