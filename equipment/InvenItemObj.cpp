/*
 * Binds one materials cell to its record: the grid hands data to UpdateData, Init stores and draws
 * it, and a click passes the cell back to the tab that made it.
 */
#include "equipment/InvenItemObj.h"

#include "data/InvenItemData.h"
#include "engine/Action.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "equipment/InvenItemInfoObj.h"
#include "equipment/InvenItemUI.h"

void InvenItemObj::Awake() {
    if (invenItemInfoObj == nullptr) invenItemInfoObj = GetComponent<InvenItemInfoObj>();
    if (auto* button = GetComponent<engine::UIButton>()) button->onClick.Add(engine::Action::Of(this, &InvenItemObj::ItemClick));
}

void InvenItemObj::UpdateData(const std::shared_ptr<engine::UIReuseCellData>& data) {
    // Null data or data of another kind leaves the cell as it was.
    if (const auto* cell = dynamic_cast<const InvenItemCell*>(data.get())) Init(*cell);
}

void InvenItemObj::Init(const InvenItemCell& cellData) {
    invenItemUI = cellData.invenItemUI;
    itemData = cellData.item;
    // Looked up here too, as a cell can be filled before its Awake.
    if (invenItemInfoObj == nullptr) invenItemInfoObj = GetComponent<InvenItemInfoObj>();
    if (invenItemInfoObj != nullptr && itemData != nullptr) invenItemInfoObj->SetInvenItem(*itemData, cellData.num);
}

void InvenItemObj::ItemClick() {
    if (invenItemUI != nullptr && itemData != nullptr) invenItemUI->ShowName(*this);
}
