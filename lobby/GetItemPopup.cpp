/*
 * Shows received items in two stages: Fill makes the cells on an effect layer, and each cell
 * reports back through ItemEffectEnd to be moved into the list grid. The layer is hidden once as
 * many cells have reported as the popup holds.
 */
#include "lobby/GetItemPopup.h"

#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "lobby/GetItemListObj.h"

void GetItemPopup::Awake() {
    RewardListPopup::Awake();
    if (titleLabel == nullptr) {
        if (engine::GameObject* title = engine::FindChild(ui, "Title")) titleLabel = title->GetComponent<engine::UILabel>();
    }
    if (itemListGrid == nullptr) itemListGrid = engine::FindChild(ui, "ItemList");
    if (itmeEffectGrid == nullptr) itmeEffectGrid = engine::FindChild(ui, "EffectGrid");
}

void GetItemPopup::SetPopup(const std::string& title, const std::vector<std::string>& iconList,
                            const std::vector<int>& countList, const std::vector<ItemData::Rarity>* rarityList,
                            const std::vector<std::string>* uidList, std::function<void()> onClose) {
    // The layer was hidden at the end of the previous showing, and the counter below still holds
    // its total; both are reset before Fill makes new cells.
    if (itmeEffectGrid != nullptr) itmeEffectGrid->SetActive(true);
    closeAction = std::move(onClose);
    effectEndCount = 0;
    if (titleLabel != nullptr) titleLabel->SetText(title);
    engine::GameObject* layer = itmeEffectGrid != nullptr ? itmeEffectGrid : (ui != nullptr ? ui : gameObject());
    Fill(iconList, countList, rarityList, uidList, layer, true);
}

std::string GetItemPopup::Title() const { return titleLabel != nullptr ? titleLabel->text() : std::string(); }

void GetItemPopup::OnCellMade(GetItemListObj& cell) { cell.getItemPopup = this; }

void GetItemPopup::ItemEffectEnd(GetItemListObj* cell) {
    // The cell leaves the layer before the layer can be hidden, or the last one would vanish with
    // it.
    if (itemListGrid != nullptr) cell->transform().SetParent(&itemListGrid->transform(), true);
    if (++effectEndCount >= itemCount && itmeEffectGrid != nullptr) itmeEffectGrid->SetActive(false);
}

void GetItemPopup::OnClosed() {
    // Calling an empty std::function throws, so a popup opened without an action is checked for
    // here.
    if (closeAction) closeAction();
}
