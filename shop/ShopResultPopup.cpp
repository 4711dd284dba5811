/*
 * Fills a pool of item cells with what was granted and reveals them one after another. An Init
 * overload writes, places and hides the cells and sets itemCount, UIOn shows the ui child, and
 * ShowEffect starts the coroutine that turns the cells on. ShowEffect does nothing while itemCount
 * is 0 or the popup is closed, so it has to come after both. effectOn stays set while the reveal
 * runs and makes UIOff refuse to close.
 */
#include "shop/ShopResultPopup.h"

#include "data/ItemData.h"
#include "data/MultiString.h"
#include "engine/Action.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIPanel.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "shop/ShopResultPopupItemObj.h"
#include "shop/ShopUI.h"

#include <algorithm>

namespace {

constexpr float kRevealSeconds = 0.15f;

// Five to a row, 200 apart and centred; rows 200 lower.
engine::Vector3 PlaceOf(int i, int n) {
    // Half the width of the widest row, which holds at most five. With n = 3 the start is -200 and
    // the cells stand at -200, 0 and 200; with n = 7 it is -400, and item 6 lands in column 1 of
    // the second row at (-200, -200). A short last row therefore lines up with the left edge of
    // the full row above it.
    const float start = n <= 1 ? 0.0f : -100.0f * static_cast<float>(std::min(n, 5) - 1);
    return {start + 200.0f * static_cast<float>(i % 5), -200.0f * static_cast<float>(i / 5), 0};
}

}  // namespace

void ShopResultPopup::Add(ItemCounts& counts, const std::shared_ptr<const ItemData>& item, int num) {
    if (item == nullptr) return;
    for (auto& [have, count] : counts) {
        // The uid alone is not enough, since the same item at two rarities must keep two entries.
        // The linear search over a vector keeps the order in which items were first got, which a
        // map would lose.
        if (have->uid == item->uid && have->GetRarity() == item->GetRarity()) {
            count += num;
            return;
        }
    }
    counts.emplace_back(item, num);
}

ShopResultPopup* ShopResultPopup::Create(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create("ShopResultPopup", parent);
    engine::TakeOrAdd<engine::UIPanel>(root)->SetDepth(ShopUI::kPopupDepth);
    auto* popup = root->AddComponent<ShopResultPopup>();
    popup->ui = lobbyparts::Child(root, "UI");
    popup->titleLabel = lobbyparts::Widget<engine::UILabel>(popup->ui, "Title", {0, 300, 0});
    popup->itemListRoot = lobbyparts::Child(popup->ui, "ItemList");
    engine::UIButton* confirm = engine::ButtonOrMade(popup->ui, "ConfirmButton");
    confirm->transform().SetLocalPosition({0, -350, 0});
    confirm->GetComponent<engine::UIBoxCollider>()->size = {300, 120, 0};
    confirm->onClick.Add(engine::Action::Of(popup, &ShopResultPopup::UIOff));
    popup->confirmButtonObj = confirm->gameObject();
    // Only the ui child is switched off and on; the popup component sits on the root above it, and
    // IsOpen reads the child.
    popup->ui->SetActive(false);
    return popup;
}

bool ShopResultPopup::IsOpen() const { return ui != nullptr && ui->activeInHierarchy(); }

void ShopResultPopup::UIOn() {
    engine::Show(ui, true);
    if (LobbyUI::instance != nullptr) LobbyUI::instance->AddEscActionList(engine::Action::Of(this, &ShopResultPopup::UIOff));
}

void ShopResultPopup::UIOff() {
    // Leaves before anything is hidden and before the back-key action is taken off, so a refused
    // close changes nothing.
    if (effectOn) return;
    HideFrom(0);
    engine::Show(ui, false);
    if (LobbyUI::instance != nullptr) LobbyUI::instance->RemoveEscActionList(engine::Action::Of(this, &ShopResultPopup::UIOff));
}

ShopResultPopupItemObj* ShopResultPopup::Item(int i) {
    // The pool grows up to index i and is never shrunk; later results reuse its cells. The cell is
    // returned inactive because the reveal, not Init, is what shows it.
    while (static_cast<int>(shopResultPopupItemObjs.size()) <= i) {
        shopResultPopupItemObjs.push_back(ShopResultPopupItemObj::Create(itemListRoot));
    }
    ShopResultPopupItemObj* item = shopResultPopupItemObjs[static_cast<std::size_t>(i)];
    item->gameObject()->SetActive(false);
    return item;
}

void ShopResultPopup::HideFrom(int first) {
    for (std::size_t i = static_cast<std::size_t>(std::max(first, 0)); i < shopResultPopupItemObjs.size(); ++i) {
        shopResultPopupItemObjs[i]->gameObject()->SetActive(false);
    }
}

void ShopResultPopup::SetTitle(const std::string& text) { engine::SetText(titleLabel, text); }

void ShopResultPopup::Init(const std::shared_ptr<const ItemData>& data) {
    effectOn = false;
    ShopResultPopupItemObj* item = Item(0);
    item->transform().SetLocalPosition({0, 0, 0});
    if (data != nullptr) item->Init(*data, 1);
    SetTitle(MultiString::Text("word_get"));
    HideFrom(1);
    itemCount = 1;
}

void ShopResultPopup::Init(const ItemCounts& dataDic) {
    SetTitle(MultiString::Text("word_get"));
    const int n = static_cast<int>(dataDic.size());
    for (int i = 0; i < n; ++i) {
        ShopResultPopupItemObj* item = Item(i);
        item->transform().SetLocalPosition(PlaceOf(i, n));
        item->Init(*dataDic[static_cast<std::size_t>(i)].first, dataDic[static_cast<std::size_t>(i)].second);
    }
    HideFrom(n);
    itemCount = n;
}

void ShopResultPopup::Init(const std::vector<std::shared_ptr<const ItemData>>& dataList) {
    SetTitle(MultiString::Text("word_get"));
    const int n = static_cast<int>(dataList.size());
    // A sixth item starts a second row 200 lower, so the list is raised by 50: with ten items the
    // rows stand at 50 and -150 instead of 0 and -200.
    if (itemListRoot != nullptr) itemListRoot->transform().SetLocalPosition({0, n >= 6 ? 50.0f : 0.0f, 0});
    for (int i = 0; i < n; ++i) {
        ShopResultPopupItemObj* item = Item(i);
        item->transform().SetLocalPosition(PlaceOf(i, n));
        // The count 0 leaves the number label empty. Entries are not merged here, so an item drawn
        // twice takes two cells.
        item->Init(*dataList[static_cast<std::size_t>(i)], 0);
    }
    HideFrom(n);
    itemCount = n;
}

void ShopResultPopup::ShowEffect() {
    if (itemCount > 0 && IsOpen()) StartCoroutine(ShowDelayed(kRevealSeconds));
}

engine::Routine ShopResultPopup::ShowDelayed(float delay) {
    effectOn = true;
    // Both bounds are read again after each wait, so a change of itemCount during the reveal moves
    // its end. The wait follows each cell, the last one too: ten cells at 0.15 s hold effectOn for
    // about 1.5 s.
    for (int i = 0; i < itemCount && i < static_cast<int>(shopResultPopupItemObjs.size()); ++i) {
        shopResultPopupItemObjs[static_cast<std::size_t>(i)]->gameObject()->SetActive(true);
        co_await engine::WaitForSeconds(delay);
    }
    effectOn = false;
}

std::vector<ShopResultPopupItemObj*> ShopResultPopup::ShownItems() const {
    std::vector<ShopResultPopupItemObj*> shown;
    for (int i = 0; i < itemCount && i < static_cast<int>(shopResultPopupItemObjs.size()); ++i) {
        shown.push_back(shopResultPopupItemObjs[static_cast<std::size_t>(i)]);
    }
    return shown;
}
