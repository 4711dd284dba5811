/*
 * Switches one content area between the stage, growth and hunting pages through six tab buttons.
 * Each button's handler calls Show, which turns the other pages off, turns the chosen one on,
 * picks its inner tab and then marks the button. The Button enum, the tab table, the button array
 * and the red dot array share one order, so a tab is added or moved in all of them together. Pages
 * may be null and are then skipped.
 */
#include "shop/passes/PassRootUI.h"

#include "data/MultiString.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "shop/passes/GrowthPackageUI.h"
#include "shop/passes/HuntingPassUI.h"
#include "shop/passes/PassParts.h"
#include "shop/passes/StagePassUI.h"

#include <fmt/format.h>

namespace {

// The tab buttons' handlers, labels and selected sprites, in button order.
struct TabRow {
    void (PassRootUI::*click)();
    const char* label;
    int number;
    const char* selected;
};
// Row b belongs to button b and to the Button value b; Awake and Select index this table by that
// number.
constexpr TabRow kTabs[] = {
    {&PassRootUI::StagePassButtonClick, "word_shop_stagePass", 1, "common_box_109"},
    {&PassRootUI::StagePassButtonClick2, "word_shop_stagePass", 2, "common_box_109"},
    {&PassRootUI::StagePassButtonClick3, "word_shop_stagePass", 3, "common_box_109"},
    {&PassRootUI::GrowthPackageButtonClick, "word_shop_growthPackage", 1, "common_box_100"},
    {&PassRootUI::GrowthPackageButtonClick2, "word_shop_growthPackage", 2, "common_box_100"},
    {&PassRootUI::HuntingPassButtonClick1, "word_shop_huntingPass", 1, "common_box_101"},
};

// A template because the pages are called through their own types; a page that is not set is
// passed over.
template <typename Page>
void Open(Page* page, bool open) {
    if (page == nullptr) return;
    if (open) {
        page->UIOn();
    } else {
        page->UIOff();
    }
}

}  // namespace

void PassRootUI::Awake() {
    LobbyPanel::Awake();
    // The base Awake runs on each call, but the buttons are made and wired once.
    if (bound) return;
    bound = true;
    engine::GameObject* root = Root();
    passUIRoot = lobbyparts::Child(root, "PassUIRoot", {100, 0, 0});
    for (std::size_t b = 0; b < tabButtons.size(); ++b) {
        const TabRow& row = kTabs[b];
        // Buttons stack downwards 120 apart: the first is at y 360, the sixth at 360 - 600 = -240.
        tabButtons[b] = passparts::Tappable(root, fmt::format("TabButton{}", b + 1), this, row.click,
                                            {-820, 360 - 120 * static_cast<float>(b), 0});
        lobbyparts::Widget<engine::UILabel>(tabButtons[b], "Label")
            ->SetText(MultiString::Text(row.label) + " " + std::to_string(row.number));
        redDots[b] = lobbyparts::Child(tabButtons[b], "RedDot", {60, 30, 0});
    }
}

// The screen and its stage and hunting pages leave the back key alone; the growth page takes it.
void PassRootUI::UIOn() {
    // The page and tab are chosen before the root is made active, so the screen appears with its
    // content already set.
    StagePassButtonClick();
    Root()->SetActive(true);
}

// Changes the button sprites and the remembered selection only; switching pages is Show's work.
void PassRootUI::Select(Button button) {
    selected = button;
    for (std::size_t b = 0; b < tabButtons.size(); ++b) {
        if (auto* sprite = tabButtons[b] != nullptr ? tabButtons[b]->GetComponent<engine::UISprite>() : nullptr) {
            sprite->SetSpriteName(b == static_cast<std::size_t>(button) ? kTabs[b].selected : "common_box_103");
        }
    }
}

void PassRootUI::Show(Button button) {
    // Relies on the three stage values coming first in the enum.
    const bool stage = button <= STAGE3;
    const bool growth = button == GROWTH1 || button == GROWTH2;
    // Pages that are not wanted go off before the wanted one goes on. Moving between two tabs of
    // the same page skips its UIOff.
    if (!stage) Open(stagePassUI, false);
    if (!growth) Open(growthPackageUI, false);
    if (button != HUNTING1) Open(huntingPassUI, false);
    if (stage) Open(stagePassUI, true);
    if (growth) Open(growthPackageUI, true);
    if (button == HUNTING1) Open(huntingPassUI, true);
    // Turns the button into the page's own tab index: STAGE3 gives 2 - 0 = 2, GROWTH2 gives 4 - 3
    // = 1, and hunting has tab 0 alone.
    const int tab = stage ? button - STAGE1 : growth ? button - GROWTH1 : 0;
    // Comes after UIOn, so the requested tab is the last one set.
    if (stage && stagePassUI != nullptr) stagePassUI->TabButtonClick(tab);
    if (growth && growthPackageUI != nullptr) growthPackageUI->TabButtonClick(tab);
    if (button == HUNTING1 && huntingPassUI != nullptr) huntingPassUI->TabButtonClick(0);
    Select(button);
}

void PassRootUI::StagePassButtonClick() { Show(STAGE1); }
void PassRootUI::StagePassButtonClick2() { Show(STAGE2); }
void PassRootUI::StagePassButtonClick3() { Show(STAGE3); }
void PassRootUI::GrowthPackageButtonClick() { Show(GROWTH1); }
void PassRootUI::GrowthPackageButtonClick2() { Show(GROWTH2); }
void PassRootUI::HuntingPassButtonClick1() { Show(HUNTING1); }

bool PassRootUI::CheckRedDot() {
    const auto dot = [](PassLadderUI* page, int tab) { return page != nullptr && page->CheckTabRedDot(tab); };
    // All six are asked up front, in button order. Stopping at the first lit tab would leave the
    // later dots out of date.
    const std::array<bool, 6> dots = {dot(stagePassUI, 0),      dot(stagePassUI, 1),      dot(stagePassUI, 2),
                                      dot(growthPackageUI, 0), dot(growthPackageUI, 1), dot(huntingPassUI, 0)};
    bool any = false;
    for (std::size_t b = 0; b < dots.size(); ++b) {
        engine::Show(redDots[b], dots[b]);
        any = any || dots[b];
    }
    return any;
}
