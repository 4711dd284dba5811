// The fuse popup's item selection: the main, its subs, the selectable list around the main, the
// progress ring and the fuse button's ready style.
#include "client/SoundManager.h"
#include "data/DBManager.h"
#include "data/EquipmentRarityData.h"
#include "data/MultiString.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIReuseGrid.h"
#include "engine/ui/UISprite.h"
#include "equipment/InventoryUI.h"
#include "equipment/ReforgePopup.h"
#include "equipment/ReforgeSelectedObj.h"
#include "lobby/GetItemListObj.h"

namespace {

using Step = EquipmentData::UpgradeRarity;
using Rarity = ItemData::Rarity;
using Type = EquipmentData::EquipmentType;

constexpr int kSelectSound = 157;
constexpr const char* kReady = "common_box_102";

// The number of sub-steps within an upgrade rarity. A missing store or row gives 0, which the
// callers treat as having no sub-steps.
int MaxUpgrade(Step step) {
    const DBManager* store = DBManager::s_instance();
    const auto row = store != nullptr ? store->GetEquipmentRarityData(static_cast<int>(step)) : nullptr;
    return row != nullptr ? row->maxUpgrade : 0;
}

void PlaySelect() {
    if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, kSelectSound);
}

}  // namespace

// Two subs are needed for everything below HERO and at HERO_1 and LEGEND_3. The others, such as
// HERO_2 or LEGEND, take one.
bool ReforgePopup::ThreeItemFuse(const EquipmentData& main) {
    return main.rarity < Rarity::HERO || main.upgradeRarity == Step::HERO_1 || main.upgradeRarity == Step::LEGEND_3;
}

float ReforgePopup::RingFill() const {
    const auto& main = selectedEquipmentDatas[0];
    if (main == nullptr) return 0;
    int filled = 0;
    // The main counts too: with two subs needed, main and one sub make 2 and fill a third of the
    // ring, and 3 fill it whole. With one sub needed, 2 already fill it.
    for (const auto& slot : selectedEquipmentDatas) filled += slot != nullptr;
    if (ThreeItemFuse(*main)) return filled == 3 ? 1.0f : filled == 2 ? 1.0f / 3 : 0.0f;
    return filled == 2 ? 1.0f : 0.0f;
}

void ReforgePopup::SetRing() {
    if (reforgeCircleSprite != nullptr) reforgeCircleSprite->SetFillAmount(RingFill());
}

void ReforgePopup::SetSubHints(const EquipmentData& main) {
    ReforgeSelectedObj* mainSlot = reforgeSelectedObjs[0];
    ReforgeSelectedObj* sub1 = reforgeSelectedObjs[1];
    ReforgeSelectedObj* sub2 = reforgeSelectedObjs[2];
    const bool three = ThreeItemFuse(main);
    // A single sub slot has its own place, as the second slot is hidden in that case.
    if (sub1 != nullptr) sub1->transform().SetLocalPosition(three ? engine::Vector3{-722, -80, 0} : engine::Vector3{-534, -166, 0});
    if (sub2 != nullptr) sub2->gameObject()->SetActive(three);
    const int m = MaxUpgrade(main.upgradeRarity);
    const std::string typeHint = GetItemListObj::SlotSprite(static_cast<int>(main.equipmentType));
    // True for a main of HERO or above whose upgrade has reached its maximum, for example upgrade
    // 2 where the row allows 2. A step without sub-steps never counts.
    const bool lastStep = main.rarity >= Rarity::HERO && m >= 1 && main.upgrade == m;
    for (ReforgeSelectedObj* sub : {sub1, sub2}) {
        if (sub == nullptr) continue;
        if (main.rarity < Rarity::HERO || lastStep) {
            // The icon shows what will fit: the main's own icon where the same item is asked for,
            // else the icon of its equipment type.
            sub->SetSubInfo(main.iconName, 0);
        } else {
            sub->SetSubInfo(typeHint, 0);
        }
        // Reads the main's slot as it stands, so ItemSelect has to put the main there before
        // calling this.
        if (mainSlot != nullptr && mainSlot->bgSprite != nullptr) sub->SetBGSprite(mainSlot->bgSprite->spriteName());
        // Marks the slot as a hint only; ItemSelect takes the cover off when a real sub goes in.
        sub->SetCover(true);
    }
    // The sub of a HERO at its last sub-step must be at that sub-step too.
    if (lastStep && main.rarity == Rarity::HERO && m == 2 && sub1 != nullptr) {
        // Replaces the hint the loop above has just set with 0.
        sub1->SetSubInfo(main.iconName, 2);
        if (sub1->relicObj != nullptr) sub1->relicObj->SetActive(main.relic);
    }
}

// Sorts the bundles into usable and blocked items from the highest step down to 1, so both lists
// run from high to low. The rules here must agree with SubSlot, which decides whether a tapped
// item is really taken.
void ReforgePopup::SetSelectList(const EquipmentData& main) {
    useEquipList.clear();
    unuseEquipList.clear();
    const int r = static_cast<int>(main.upgradeRarity);
    const int u = main.upgrade;
    const int m = MaxUpgrade(main.upgradeRarity);
    const Step base = EquipmentData::BaseUpgradeRarity(main.rarity);
    // Visits the bundles of one step, type by type, and files each item by the given test.
    auto walk = [this](int step, const auto& usable) {
        for (const Type type : {Type::WEAPON, Type::ARMOR, Type::GLOVE, Type::BOOTS, Type::RING, Type::NECKLACE}) {
            for (const auto& bundle : (*RarityBundle(type))[static_cast<std::size_t>(step)]) {
                for (const auto& [id, item] : bundle->GetEquipmentDic()) {
                    (usable(*item) ? useEquipList : unuseEquipList).push_back(item);
                }
            }
        }
    };
    const auto materials = [this, &main] { AddUpgradeItemSelect(main.rarity, main.equipmentType); };
    const auto none = [](const EquipmentData&) { return false; };
    // Nothing above the main's own step can be its sub, so these are all blocked.
    for (int step = static_cast<int>(Step::MYTH_3); step > r; --step) walk(step, none);
    // The main passes each of these tests, so it lands in the usable list and can be marked as
    // selected below.
    walk(r, [&](const EquipmentData& item) {
        if (main.upgradeRarity == Step::HERO_2) return item.uid == main.uid;
        if (m >= 1 && u == 0) return item.equipmentType == main.equipmentType;
        // Past upgrade 0 the subs come from lower steps, so at this step only the main itself
        // stays usable.
        if (m >= 1) return item.instanceId == main.instanceId;
        return item.uid == main.uid;
    });
    // Materials are offered where the type alone decides, not where the same item is required.
    if (m >= 1 && u == 0 && main.upgradeRarity != Step::HERO_2) materials();
    // Strictly between the ends: with a maximum of 2 only upgrade 1 is in the middle, while 0 and
    // 2 are not.
    const bool middle = u > 0 && u < m;
    for (int step = r - 1; step >= 1; --step) {
        walk(step, [&](const EquipmentData& item) {
            // Of the lower steps only the base step of the main's rarity can serve: the same item
            // for LEGEND_3, the same type for a main in the middle, and nothing for other mains.
            if (main.upgradeRarity == Step::LEGEND_3) return item.uid == main.uid && item.upgradeRarity == base;
            if (middle) return item.equipmentType == main.equipmentType && item.upgradeRarity == base;
            return false;
        });
    }
    if (middle) materials();
    if (itemListReuseGrid == nullptr) return;
    // The border between the two lists: with 5 usable items, cell 7 shows unuseEquipList[2].
    const std::size_t usable = useEquipList.size();
    Refill(usable + unuseEquipList.size(), [&](ReforgeItemCell& cell, std::size_t i) {
        cell.use = i < usable;
        cell.equip = cell.use ? useEquipList[i] : unuseEquipList[i - usable];
        cell.selected = cell.use && cell.equip->instanceId == main.instanceId;
        // Kept so that cancelling the choice can find this cell and unmark it.
        if (cell.selected) selectItemIndex[0] = static_cast<int>(i);
    });
}

// The slot a tapped item fills as a sub of the main, or -1.
int ReforgePopup::SubSlot(const EquipmentData& main, const EquipmentData& item) const {
    // Blocked cells can be tapped as well, so the item is tested in full here and not taken as
    // usable from the list.
    const bool sub1Free = selectedEquipmentDatas[1] == nullptr;
    // Slot 1 is filled before slot 2, so a filled slot 2 means that slot 1 is filled too.
    const int firstFree = sub1Free ? 1 : selectedEquipmentDatas[2] == nullptr ? 2 : -1;
    // Equal rarity also turns a low item away from a main of HERO or above.
    if (item.rarity < Rarity::HERO) return item.uid == main.uid && item.rarity == main.rarity ? firstFree : -1;
    if (main.upgradeRarity == Step::LEGEND_3) {
        return item.uid == main.uid && item.upgradeRarity == Step::LEGEND ? firstFree : -1;
    }
    if (main.upgradeRarity == Step::HERO_2) {
        // This fuse takes one sub, so only slot 1 is considered.
        return item.uid == main.uid && item.upgradeRarity == main.upgradeRarity && sub1Free ? 1 : -1;
    }
    if (main.upgradeRarity == Step::HERO_1) {
        return item.equipmentType == main.equipmentType && item.upgradeRarity == Step::HERO ? firstFree : -1;
    }
    // The remaining mains take one sub of the same type and rarity that is still at upgrade 0. A
    // ring at upgrade 1 is refused even for a ring of equal rarity.
    const bool fits = item.equipmentType == main.equipmentType && item.rarity == main.rarity && item.upgrade == 0;
    return fits && sub1Free ? 1 : -1;
}

void ReforgePopup::ItemSelect(const std::shared_ptr<EquipmentData>& item, ReforgeItemObj* selectItem) {
    (void)selectItem;
    if (item == nullptr) return;
    // A reference to the slot, not a copy: it turns null when the selection is cleared below.
    const auto& main = selectedEquipmentDatas[0];
    // Compared by instance, so two copies of the same item count as different choices.
    const auto same = [&item](const std::shared_ptr<EquipmentData>& slot) {
        return slot != nullptr && slot->instanceId == item->instanceId;
    };
    // A tap on a chosen item takes the whole choice back.
    if (same(selectedEquipmentDatas[0]) || same(selectedEquipmentDatas[1]) ||
        (main != nullptr && ThreeItemFuse(*main) && same(selectedEquipmentDatas[2]))) {
        // Emptied before Init, which would otherwise leave the old choice in place.
        selectedEquipmentDatas = {};
        if (itemListReuseGrid != nullptr) {
            const auto& records = itemListReuseGrid->items();
            for (const int at : selectItemIndex) {
                // An index is -1 while nothing was chosen for that slot, and the list may have
                // become shorter since it was stored.
                if (at < 0 || static_cast<std::size_t>(at) >= records.size()) continue;
                auto* cell = dynamic_cast<ReforgeItemCell*>(records[static_cast<std::size_t>(at)].get());
                if (cell != nullptr) cell->selected = false;
            }
        }
        Init();
        // With no main left this sets the ring to 0.
        SetRing();
        return;
    }
    if (main == nullptr) {
        // A material can only be a sub, as it has no instance of its own to raise.
        if (item->material) {
            if (inventoryUI != nullptr) inventoryUI->ShowTextPopup(MultiString::Text("message_fuse_selectUpItem"));
            return;
        }
        PlaySelect();
        selectedEquipmentDatas[0] = item;
        if (reforgeSelectedObjs[0] != nullptr) reforgeSelectedObjs[0]->SetEquipment(item);
        SetSubHints(*item);
        SetSelectList(*item);
        // The list now begins with the usable items, so it goes back to its start to show them.
        if (itemListReuseGrid != nullptr) itemListReuseGrid->ResetPosition();
        SetRing();
        return;
    }
    // Reached only when the main takes a single sub, since the cancel above covers slot 2 for a
    // main with two.
    if (same(selectedEquipmentDatas[2])) return;
    // An item that does not fit gives -1: the selection stays as it is and the list is just
    // redrawn.
    const int slot = SubSlot(*main, *item);
    if (slot > 0) {
        PlaySelect();
        selectedEquipmentDatas[static_cast<std::size_t>(slot)] = item;
        if (ReforgeSelectedObj* widget = reforgeSelectedObjs[static_cast<std::size_t>(slot)]) {
            widget->SetEquipment(item);
            widget->SetCover(false);
        }
        if (itemListReuseGrid != nullptr) {
            const auto& records = itemListReuseGrid->items();
            for (std::size_t at = 0; at < records.size(); ++at) {
                auto* cell = dynamic_cast<ReforgeItemCell*>(records[at].get());
                // The cell is looked up by instance, because the tap brings the item but not its
                // place in the list.
                if (cell == nullptr || cell->equip == nullptr || cell->equip->instanceId != item->instanceId) continue;
                cell->selected = true;
                selectItemIndex[static_cast<std::size_t>(slot)] = static_cast<int>(at);
                break;
            }
        }
        // The slots fill in order, so filling the last one needed means the fuse is complete.
        if (slot == (ThreeItemFuse(*main) ? 2 : 1)) {
            if (fuseButton != nullptr) fuseButton->SetSpriteName(kReady);
            if (fuseButtonLabel != nullptr) fuseButtonLabel->SetColor(engine::Color::Black());
        }
    }
    if (itemListReuseGrid != nullptr) {
        // The mark was set on the cell's data only; the visible cells show it after this update.
        itemListReuseGrid->UpdateAllCellData();
        itemListReuseGrid->ResetPosition();
    }
    SetRing();
}
