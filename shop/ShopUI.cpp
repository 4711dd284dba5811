#include "shop/ShopUI.h"

#include "data/DBManager.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "online/StartScreenParts.h"
#include "shop/RandomBoxData.h"
#include "shop/ShopData.h"
#include "shop/ShopRandomBoxProductObj.h"

#include <fmt/format.h>

#include <string>

namespace {

// The box cells in order: the paid box, then the two boxes an ad opens now and then.
constexpr int kBoxShopUids[] = {103, 102, 101};

// The key of the random box a shop row sells; "" when a row is missing.
std::string KeyOf(int shopUid) {
    if (DBManager::instance == nullptr) return "";
    const auto shop = DBManager::instance->GetShopData(shopUid);
    const auto box = shop != nullptr ? DBManager::instance->GetRandomBoxData(shop->itemId) : nullptr;
    return box != nullptr ? box->keyId : "";
}

}  // namespace

void ShopUI::Awake() {
    LobbyPanel::Awake();
    randomboxProductObjs = gameObject()->GetComponentsInChildren<ShopRandomBoxProductObj>(true);
    if (!randomboxProductObjs.empty()) return;
    engine::GameObject* root = Root();
    float x = -450;
    for (int shopUid : kBoxShopUids) {
        engine::GameObject* object = engine::GameObject::Create(fmt::format("RandomBox_{}", shopUid), root);
        object->transform().SetLocalPosition({x, 0, 0});
        x += 450;
        auto* product = object->AddComponent<ShopRandomBoxProductObj>();
        product->keyUid = KeyOf(shopUid);
        engine::UIButton* one = StartScreenParts::Button("OneButton", object, {0, -200, 0}, "");
        one->onClick.Add(engine::Action::Of(product, &ShopRandomBoxProductObj::BuyOneButton_onlyKey));
        product->oneButtonObj = one->gameObject();
        engine::GameObject* label = engine::GameObject::Create("KeyLabel", object);
        label->transform().SetLocalPosition({0, -100, 0});
        product->keyLabel = label->AddComponent<engine::UILabel>();
        randomboxProductObjs.push_back(product);
    }
}
