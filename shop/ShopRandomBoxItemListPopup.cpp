/*
 * Turns a box's catalogs into a scrolling grid of item icons in three stacked sections. Create
 * builds the object tree once and leaves it closed; SetData sorts catalog rows into lists by
 * rarity, then lays the sections out from top to bottom; UIOn and UIOff show and hide the result.
 * Each section's position is worked out from the one above, so the layout steps in SetData must
 * keep their order. All sections draw icons from the one pool in itemList, with a running index
 * telling which are taken.
 */
#include "shop/ShopRandomBoxItemListPopup.h"

#include "client/MultiStringLabel.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "engine/Action.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/content/Templates.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "shop/RandomBoxCatalogData.h"
#include "shop/RandomBoxData.h"
#include "shop/RandomBoxItemInfoObj.h"
#include "shop/ShopUI.h"

namespace {

// Local positions under the scroll panel, where y falls as the list goes down. A section's grid
// root sits 114 below its header: the first header is at 295, so the first root is at 295 - 114 =
// 181. Change these three y values together.
constexpr float kHeaderX = -533.438f;
constexpr float kRootX = 28;
constexpr float kFirstHeaderY = 295;
constexpr float kFirstRootY = 181;
constexpr float kRootBelowHeader = 114;
// Seven icons to a row, with the same 150 step across and down.
constexpr int kPerRow = 7;
constexpr float kStep = 150;

// Plain ints, because Entry and the icons carry the rarity as an int.
constexpr int kCommon = static_cast<int>(ItemData::Rarity::COMMON);
constexpr int kUncommon = static_cast<int>(ItemData::Rarity::UNCOMMON);
constexpr int kRare = static_cast<int>(ItemData::Rarity::RARE);
constexpr int kHero = static_cast<int>(ItemData::Rarity::HERO);

// Rows of icons below the first that n icons fill, as the layout counts them: (n - 1) / 7,
// truncating toward zero, so no icon counts as none.
int RowsAfterFirst(int n) { return (n - 1) / kPerRow; }

// Moves an object up or down and keeps its x and z. Null is ignored, so a missing part of the
// layout does not stop the rest.
void SetY(engine::GameObject* object, float y) {
    if (object == nullptr) return;
    engine::Vector3 at = object->transform().localPosition();
    at.y = y;
    object->transform().SetLocalPosition(at);
}

// A missing object counts as standing at 0, which lets the chain of section positions carry on.
float YOf(const engine::GameObject* object) { return object != nullptr ? object->transform().localPosition().y : 0; }

void MoveTo(engine::GameObject* object, float x, float y) {
    if (object != nullptr) object->transform().SetLocalPosition({x, y, 0});
}

// The fraction is cut off, as the sprite takes a whole height.
void Height(engine::UISprite* sprite, float height) {
    if (sprite != nullptr) sprite->SetHeight(static_cast<int>(height));
}

}  // namespace

// Starts from the registered template, or from an empty object when there is none or it can't be
// instantiated. The steps after that are the same for both, so the fields are set either way. The
// caller still has to call SetData before UIOn for the popup to have content.
ShopRandomBoxItemListPopup* ShopRandomBoxItemListPopup::Create(engine::GameObject* parent, ShopUI* shop) {
    engine::Application* app = engine::Application::Current();
    engine::GameObject* root = nullptr;
    if (app != nullptr && app->templates().Contains(kTemplate)) root = app->templates().InstantiateData(kTemplate, parent);
    if (root == nullptr) root = engine::GameObject::Create("ShopRandomBoxItemListPopup", parent);
    root->transform().SetLocalScale(engine::Vector3::One());
    auto* popup = engine::TakeOrAdd<ShopRandomBoxItemListPopup>(root);
    popup->shopUI = shop;
    using lobbyparts::Child;
    using lobbyparts::Widget;
    popup->ui = Child(root, "UI");
    popup->titleLabel = Widget<engine::UILabel>(popup->ui, "Title", {0, 430, 0});
    popup->scrollPanel = Child(popup->ui, "Scroll", {-101, 0, 0});
    engine::TakeOrAdd<engine::UIPanel>(popup->scrollPanel);
    popup->pickUpTextObj = Child(popup->scrollPanel, "PickUpText", {kHeaderX, kFirstHeaderY, 0});
    popup->pickUpBGSprite = Widget<engine::UISprite>(popup->pickUpTextObj, "BG");
    popup->pickUpRoot = Child(popup->scrollPanel, "PickUpRoot", {kRootX, kFirstRootY, 0});
    popup->sTextObj = Child(popup->scrollPanel, "SText", {kHeaderX, kFirstHeaderY, 0});
    popup->sBGSprite = Widget<engine::UISprite>(popup->sTextObj, "BG");
    popup->sRoot = Child(popup->scrollPanel, "SRoot", {kRootX, kFirstRootY, 0});
    popup->normalTextObj = Child(popup->scrollPanel, "NormalText", {kHeaderX, kFirstHeaderY, 0});
    popup->normalBGSprite = Widget<engine::UISprite>(popup->normalTextObj, "BG");
    popup->normalRoot = Child(popup->scrollPanel, "NormalRoot", {kRootX, kFirstRootY, 0});
    popup->dragCollider = Widget<engine::UISprite>(popup->scrollPanel, "DragCollider");
    engine::TakeOrAdd<engine::UIBoxCollider>(popup->dragCollider->gameObject());
    lobbyparts::Button(popup->ui, "CloseButton", popup, &ShopRandomBoxItemListPopup::UIOff, {700, 430, 0});
    // Only the three headers are handed over here; the title gets its text from SetData.
    for (engine::GameObject* header : {popup->pickUpTextObj, popup->sTextObj, popup->normalTextObj}) {
        MultiStringLabel::AddToAllLabels(header);
    }
    popup->ui->SetActive(false);
    return popup;
}

// Grows the pool until index at exists, so asking for 4 with two icons pooled creates three. New
// icons start under normalRoot merely to have a parent; Place moves them to their section.
RandomBoxItemInfoObj* ShopRandomBoxItemListPopup::Icon(int at) {
    while (static_cast<int>(itemList.size()) <= at) itemList.push_back(RandomBoxItemInfoObj::Create(normalRoot, this));
    return itemList[static_cast<std::size_t>(at)];
}

// Both counters are references and outlive the call: used runs on through the whole popup, so no
// icon is handed out twice in one fill, while k is the cell within one section. Calling again with
// the same k continues the grid where the last list ended.
void ShopRandomBoxItemListPopup::Place(engine::GameObject* section, const std::vector<Entry>& entries, int& used, int& k) {
    for (const Entry& entry : entries) {
        RandomBoxItemInfoObj* icon = Icon(used++);
        icon->transform().SetParent(&section->transform(), false);
        // Cell 9 is column 9 % 7 = 2 and row 9 / 7 = 1, so it goes to x = -480 + 300 = -180 and y
        // = -150.
        icon->transform().SetLocalPosition({-480 + kStep * static_cast<float>(k % kPerRow), -kStep * static_cast<float>(k / kPerRow), 0});
        icon->transform().SetLocalScale(engine::Vector3::One());
        icon->SetData(entry.item, entry.rarity);
        icon->gameObject()->SetActive(true);
        ++k;
    }
}

// Works in two halves: first the catalogs are read into lists, then the lists are laid out. A
// missing equipment row stops it between the two, before any icon is placed. With no DBManager the
// title changes and the grid stays as it was.
void ShopRandomBoxItemListPopup::SetData(const RandomBoxData& data, const std::string& title) {
    engine::SetText(titleLabel, title);
    const DBManager* store = DBManager::instance;
    if (store == nullptr) return;
    // A box without a catalog at this index, or a catalog the store doesn't know, gives an empty
    // list, so the loops below need no checks of their own. The list is returned by value and
    // lives as long as the loop over it.
    auto rowsOf = [store](const std::vector<std::string>& catalogs, std::size_t at) {
        const auto rows = at < catalogs.size() ? store->GetRandomBoxCatalogListData(catalogs[at]) : nullptr;
        return rows != nullptr ? *rows : RowList<RandomBoxCatalogData>{};
    };
    // A copy of the row's equipment at a rarity, with that rarity's upgrade step and stats.
    bool broken = false;
    // Sets broken through the reference when the item can't be found, and logs only the first such
    // row. The entry then holds a null item, but broken ends SetData before entries are placed.
    auto copy = [&broken](const RandomBoxCatalogData& row, int rarity) {
        auto item = ShopUI::DisplayEquipment(row.itemUid, rarity);
        if (item == nullptr && !broken) {
            engine::Log::Error("random box item list: no equipment row {}", row.itemUid);
            broken = true;
        }
        return Entry{item, rarity};
    };

    std::vector<Entry> relics, hero, rare, uncommon, common, pickUps;
    int baseRelicRows = 0;
    for (const auto& row : rowsOf(data.randomCatalog, 0)) {
        // A relic gets one icon at hero rarity whatever its probabilities are, and skips the
        // rarity tests below.
        const auto equipment = store->GetEquipmentData(row->itemUid);
        if (equipment != nullptr && equipment->relic) {
            relics.push_back(copy(*row, kHero));
            ++baseRelicRows;
            continue;
        }
        // These tests are independent, so one row can add several icons: hero 1, rare 5 and the
        // others 0 gives one in hero and one in rare.
        if (row->heroProbability > 0) hero.push_back(copy(*row, kHero));
        if (row->rareProbability > 0) rare.push_back(copy(*row, kRare));
        if (row->uncommonProbability > 0) uncommon.push_back(copy(*row, kUncommon));
        if (row->commonProbability >= 1) common.push_back(copy(*row, kCommon));
        if (broken) break;
    }
    // Pick-ups leave their items out of the section they would also stand in.
    std::set<std::string> relicOut, heroOut, rareOut, uncommonOut, commonOut;
    // The pick-ups are the catalog at index 3, so a box with fewer than four has none.
    if (data.randomCatalog.size() >= 4 && !broken) {
        for (const auto& row : rowsOf(data.randomCatalog, 3)) {
            const auto equipment = store->GetEquipmentData(row->itemUid);
            if (equipment != nullptr && equipment->relic) {
                pickUps.push_back(copy(*row, kHero));
                relicOut.insert(row->itemUid);
                continue;
            }
            // Ordered from hero down, with 0 marking a rarity the row can't have. The loop stops
            // at the first that fits, so a row with rare 5 and common 10 becomes one rare pick-up.
            // Only the rare icon then leaves the ordinary section; the common one stays.
            const std::pair<int, std::set<std::string>*> kinds[] = {
                {row->heroProbability >= 1 ? kHero : 0, &heroOut},
                {row->rareProbability >= 1 ? kRare : 0, &rareOut},
                {row->uncommonProbability >= 1 ? kUncommon : 0, &uncommonOut},
                {row->commonProbability >= 1 ? kCommon : 0, &commonOut}};
            for (const auto& [rarity, out] : kinds) {
                if (rarity == 0) continue;
                pickUps.push_back(copy(*row, rarity));
                out->insert(row->itemUid);
                break;
            }
            if (broken) break;
        }
    }
    if (broken) {
        // An empty grid rather than another box's items.
        for (RandomBoxItemInfoObj* icon : itemList) icon->gameObject()->SetActive(false);
        return;
    }

    int used = 0;
    float extraHeight = 0;
    const int p = static_cast<int>(pickUps.size());
    engine::Show(pickUpTextObj, p > 0);
    engine::Show(pickUpRoot, p > 0);
    if (p > 0) {
        MoveTo(pickUpTextObj, kHeaderX, kFirstHeaderY);
        MoveTo(pickUpRoot, kRootX, kFirstRootY);
        Height(pickUpBGSprite, kStep * static_cast<float>(p / kPerRow) + 170);
        // Eight pick-ups need one row after the first, so the relic header goes to 181 - (150 +
        // 154) = -123. The same count adds 150 + 180 = 330 to the drag area.
        SetY(sTextObj, kFirstRootY - (kStep * static_cast<float>(RowsAfterFirst(p)) + 154));
        extraHeight = kStep * static_cast<float>(RowsAfterFirst(p)) + 180;
        int k = 0;
        Place(pickUpRoot, pickUps, used, k);
    } else {
        MoveTo(sTextObj, kHeaderX, kFirstHeaderY);
    }
    // Placed even when the relic section ends up hidden, because the normal header takes its
    // position from this root.
    MoveTo(sRoot, kRootX, YOf(sTextObj) - kRootBelowHeader);

    std::vector<Entry> shownRelics;
    for (const Entry& entry : relics) {
        // Matches by uid, so the display copy has to carry the same uid as its catalog row.
        if (entry.item != nullptr && relicOut.count(entry.item->uid) == 0) shownRelics.push_back(entry);
    }
    const int r = static_cast<int>(shownRelics.size());
    engine::Show(sTextObj, r > 0);
    engine::Show(sRoot, r > 0);
    if (r == 0) {
        SetY(normalTextObj, YOf(sRoot));
    } else {
        Height(sBGSprite, kStep * static_cast<float>(r / kPerRow) + 170);
        SetY(normalTextObj, YOf(sRoot) - (kStep * static_cast<float>(RowsAfterFirst(r)) + 154));
        extraHeight += kStep * static_cast<float>(RowsAfterFirst(baseRelicRows)) + 180;
        int k = 0;
        Place(sRoot, shownRelics, used, k);
    }
    MoveTo(normalRoot, kRootX, YOf(normalTextObj) - kRootBelowHeader);

    // One cell counter for all four rarities, so hero, rare, uncommon and common follow each other
    // without gaps or new rows.
    int m = 0;
    const std::pair<const std::vector<Entry>*, const std::set<std::string>*> ordinary[] = {
        {&hero, &heroOut}, {&rare, &rareOut}, {&uncommon, &uncommonOut}, {&common, &commonOut}};
    for (const auto& [list, out] : ordinary) {
        std::vector<Entry> kept;
        for (const Entry& entry : *list) {
            if (entry.item != nullptr && out->count(entry.item->uid) == 0) kept.push_back(entry);
        }
        Place(normalRoot, kept, used, m);
    }
    // Icons left over from a fuller box are switched off and kept in the pool.
    for (std::size_t i = static_cast<std::size_t>(used); i < itemList.size(); ++i) itemList[i]->gameObject()->SetActive(false);
    Height(normalBGSprite, kStep * static_cast<float>(RowsAfterFirst(m)) + 170);
    if (dragCollider != nullptr) {
        // With 15 ordinary icons, no relics and the eight pick-ups above, this is 150 * 2 + 330 +
        // 180 = 810. The touch box is then centred at -405, so it reaches from the sprite's origin
        // down to -810.
        const float height = kStep * static_cast<float>(RowsAfterFirst(m)) + extraHeight + 180;
        dragCollider->SetHeight(static_cast<int>(height));
        if (auto* box = dragCollider->gameObject()->GetComponent<engine::UIBoxCollider>()) {
            box->size = {1100, height, 0};
            box->center = {0, -height / 2, 0};
        }
    }
}

// Puts the clip offset and the panel position back together, so the list opens at its top wherever
// it was last scrolled to. The position repeats the one given in Create.
void ShopRandomBoxItemListPopup::UIOn() {
    if (scrollPanel != nullptr) {
        if (auto* panel = scrollPanel->GetComponent<engine::UIPanel>()) panel->SetClipOffset({0, 0});
        scrollPanel->transform().SetLocalPosition({-101, 0, 0});
    }
    engine::Show(ui, true);
    if (LobbyUI::instance != nullptr) LobbyUI::instance->AddEscActionList(engine::Action::Of(this, &ShopRandomBoxItemListPopup::UIOff));
}

// Takes back the Esc action that UIOn added, built from the same object and method; keep the two
// in step.
void ShopRandomBoxItemListPopup::UIOff() {
    engine::Show(ui, false);
    if (LobbyUI::instance != nullptr) {
        LobbyUI::instance->RemoveEscActionList(engine::Action::Of(this, &ShopRandomBoxItemListPopup::UIOff));
    }
}

bool ShopRandomBoxItemListPopup::IsOpen() const { return ui != nullptr && ui->activeSelf(); }

// The pool is filled in display order, so walking it gives the icons in order. Both tests are
// needed: a hidden icon keeps the parent of its last section. The section must not be null.
std::vector<RandomBoxItemInfoObj*> ShopRandomBoxItemListPopup::Shown(const engine::GameObject* section) const {
    std::vector<RandomBoxItemInfoObj*> shown;
    for (RandomBoxItemInfoObj* icon : itemList) {
        if (icon->gameObject()->activeSelf() && icon->transform().parent() == &section->transform()) shown.push_back(icon);
    }
    return shown;
}
