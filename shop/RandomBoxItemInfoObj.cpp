/*
 * Builds the icons of a box's item list and passes their taps to the shop. Create takes a template
 * copy or a bare object, makes sure it has a cell, collider and button, and binds ItemClick;
 * SetData then gives the cell its item. A tap reaches the shop through the owning popup, so an
 * icon without a popup or an item ignores it.
 */
#include "shop/RandomBoxItemInfoObj.h"

#include "data/EquipmentData.h"
#include "engine/Application.h"
#include "engine/content/Templates.h"
#include "engine/ui/ShowParts.h"
#include "equipment/InvenItemInfoObj.h"
#include "shop/ShopRandomBoxItemListPopup.h"
#include "shop/ShopUI.h"

RandomBoxItemInfoObj* RandomBoxItemInfoObj::Create(engine::GameObject* parent, ShopRandomBoxItemListPopup* popup) {
    engine::Application* app = engine::Application::Current();
    const std::string& prefab = popup != nullptr ? popup->infoIconPrefab : std::string(kTemplate);
    engine::GameObject* object = nullptr;
    if (app != nullptr && app->templates().Contains(prefab)) {
        object = app->templates().InstantiateData(prefab, parent,
                                                  [](engine::GameObject* root) { engine::TakeOrAdd<InvenItemInfoObj>(root); });
    }
    // Reached with no application, an unregistered template or a failed instantiation.
    if (object == nullptr) {
        object = engine::GameObject::Create("RandomBoxItemInfoObj", parent);
        object->AddComponent<InvenItemInfoObj>();
    }
    object->transform().SetLocalScale(engine::Vector3::One());
    auto* icon = engine::TakeOrAdd<RandomBoxItemInfoObj>(object);
    icon->shopRandomBoxItemListPopup = popup;
    icon->invenItemInfoObj = object->GetComponent<InvenItemInfoObj>();
    // A collider the template already has keeps its size; only a missing one becomes 150 by 150.
    if (object->GetComponent<engine::UIBoxCollider>() == nullptr) object->AddComponent<engine::UIBoxCollider>()->size = {150, 150, 0};
    engine::TakeOrAdd<engine::UIButton>(object)->onClick.Add(engine::Action::Of(icon, &RandomBoxItemInfoObj::ItemClick));
    return icon;
}

void RandomBoxItemInfoObj::SetData(std::shared_ptr<EquipmentData> item, int itemRarity) {
    // Stored first, so the icon holds a share of the item behind the raw pointer the cell
    // receives.
    data = std::move(item);
    rarity = itemRarity;
    if (invenItemInfoObj == nullptr) return;
    invenItemInfoObj->info = true;
    invenItemInfoObj->SetEquipment(data.get(), rarity);
}

void RandomBoxItemInfoObj::ItemClick() {
    ShopUI* shop = shopRandomBoxItemListPopup != nullptr ? shopRandomBoxItemListPopup->shopUI : nullptr;
    if (shop != nullptr && data != nullptr) shop->ShowEquipemntInfo(data);
}
