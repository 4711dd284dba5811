#include "shop/ShopUI.h"

#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "online/StartScreenParts.h"
#include "shop/ShopRandomBoxProductObj.h"

namespace {

constexpr const char* kKeys[] = {"normalKey", "heroKey"};

}  // namespace

void ShopUI::Awake() {
    LobbyPanel::Awake();
    randomboxProductObjs = gameObject()->GetComponentsInChildren<ShopRandomBoxProductObj>(true);
    if (!randomboxProductObjs.empty()) return;
    engine::GameObject* root = Root();
    float x = -300;
    for (const char* key : kKeys) {
        engine::GameObject* object = engine::GameObject::Create(std::string("RandomBox_") + key, root);
        object->transform().SetLocalPosition({x, 0, 0});
        x += 600;
        auto* product = object->AddComponent<ShopRandomBoxProductObj>();
        product->keyUid = key;
        engine::UIButton* one = StartScreenParts::Button("OneButton", object, {0, -200, 0}, "");
        one->onClick.Add(engine::Action::Of(product, &ShopRandomBoxProductObj::BuyOneButton_onlyKey));
        product->oneButtonObj = one->gameObject();
        engine::GameObject* label = engine::GameObject::Create("KeyLabel", object);
        label->transform().SetLocalPosition({0, -100, 0});
        product->keyLabel = label->AddComponent<engine::UILabel>();
        randomboxProductObjs.push_back(product);
    }
}
