/*
 * Registers a builder for each kind of stage item, so that maps can make them by name. When a
 * template is instantiated, its builder uses the content's data template if there is one and
 * otherwise puts together a bare object in code. Both ways go through the kind's prepare function,
 * which adds the behaviour and links its parts, and both end with the object switched on. The
 * choice is made at each instantiation, so content loaded after registration is still used.
 */
#include "run/StageItemTemplates.h"

#include "engine/Application.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/content/Content.h"
#include "engine/content/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "run/StageItemObject.h"
#include "run/StageItemShopObject.h"

#include <functional>
#include <string>

namespace {

using ItemType = StageItemData::ItemType;

// The kind's behaviour with its picture, and its effect animator when the kind has one.
template <typename Item>
Item* AddItem(engine::GameObject* root) {
    // The fields are linked after the component is added, so the object should still be inactive
    // here; the bare path makes sure of that by creating it switched off.
    auto* item = root->AddComponent<Item>();
    item->iconSprite = engine::FindChildComponent<engine::SpriteRenderer>(root, "Icon");
    // The requires test drops this line at compile time for kinds without an animator field, such
    // as the collection and wind-field items. A bare item has no "Effect" child, which is why the
    // items check the animator before playing.
    if constexpr (requires { item->effectAnimator; }) item->effectAnimator = engine::FindChildComponent<engine::Animator>(root, "Effect");
    return item;
}

// Without content: a tagged trigger with a picture, built asleep like a data template.
engine::GameObject* BareItem(engine::GameObject* parent, const std::string& name, ItemType type) {
    // Created inactive, so that the collider, picture and behaviour are all in place before the
    // object wakes.
    auto* object = engine::GameObject::Create(name, parent, false);
    object->tag = "Item";
    if (type == ItemType::SHOP) {
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        // As tall as the screen, so the character cannot jump over the stop.
        box->SetSize({1.6f, 20});
        box->SetTrigger(true);
    } else {
        auto* circle = object->AddComponent<engine::CircleCollider2D>();
        // The circle is 0.8 units across, against a box 1.6 wide for the shop.
        circle->SetRadius(0.4f);
        circle->SetTrigger(true);
    }
    // The child's name must stay "Icon", since AddItem looks the picture up by it.
    engine::GameObject::Create("Icon", object)->AddComponent<engine::SpriteRenderer>();
    return object;
}

// The registry name is what maps ask for, the data name is the key in the content, and the object
// name is used only for the bare object. The type chooses the bare object's collider and does not
// set the item's own type.
struct Kind {
    const char* registryName;
    const char* dataName;
    const char* objectName;
    ItemType type;
    std::function<void(engine::GameObject*)> prepare;
};

void Register(engine::Templates& templates, const Kind& kind) {
    // A name already registered is kept, so calling the registration again changes nothing.
    if (templates.Contains(kind.registryName)) return;
    // The kind is captured by value because the table it comes from is local and gone by the time
    // the builder runs. The registry is captured by reference and must outlive the builder.
    templates.Register(kind.registryName, [&templates, kind](engine::GameObject* parent) -> engine::GameObject* {
        engine::Application* app = engine::Application::Current();
        if (app != nullptr && app->content().Find(engine::Content::kTemplates, kind.dataName) != nullptr) {
            // The prepare function is handed over so that the data template gets the same
            // behaviour as a bare one.
            engine::GameObject* built = templates.InstantiateData(kind.dataName, parent, kind.prepare);
            if (built != nullptr) built->SetActive(true);
            // A failed data template gives null to the caller; the bare object is no substitute
            // once the content has an entry.
            return built;
        }
        engine::GameObject* object = BareItem(parent, kind.objectName, kind.type);
        // Prepared before being switched on, so the type and the linked parts are set by then.
        kind.prepare(object);
        object->SetActive(true);
        return object;
    });
}

}  // namespace

void RegisterStageItemTemplates(engine::Templates& templates) {
    const Kind kinds[] = {
        {"Map/GoldItem", "Item/Gold", "GoldItem", ItemType::GOLD, [](engine::GameObject* o) { AddItem<StageItemGoldObj>(o); }},
        {"Map/PotionItem", "Item/Potion", "PotionItem", ItemType::POTION,
         [](engine::GameObject* o) { AddItem<StageItemPotionObject>(o); }},
        {"Map/CollectionItem", "Item/Collection", "CollectionItem", ItemType::COLLECTION,
         [](engine::GameObject* o) { AddItem<StageItemCollectionObject>(o); }},
        {StageItemShopObject::kTemplate, "Item/Shop", "ShopItem", ItemType::SHOP,
         [](engine::GameObject* o) {
             auto* shop = AddItem<StageItemShopObject>(o);
             // Linked by hand because only the shop switches its collider on and off. The box must
             // sit on the root object itself, as children are not searched by this call.
             shop->boxCollider2D = o->GetComponent<engine::BoxCollider2D>();
         }},
        {"Map/SPItem", "Item/SP", "SPItem", ItemType::SP, [](engine::GameObject* o) { AddItem<StageItemSPObj>(o); }},
        // The dash and jump items' set-up does not write their type: the template gives it.
        {"Map/DashItem", "Item/Dash", "DashItem", ItemType::DASH,
         [](engine::GameObject* o) { AddItem<StageItemDashObj>(o)->itemType = ItemType::DASH; }},
        {"Map/JumpItem", "Item/Jump", "JumpItem", ItemType::JUMP,
         [](engine::GameObject* o) { AddItem<StageItemJumpObj>(o)->itemType = ItemType::JUMP; }},
        {"Map/ExpItem", "Item/Exp", "ExpItem", ItemType::EXP, [](engine::GameObject* o) { AddItem<StageItemExpObj>(o); }},
        {"Map/WindFieldItem", "Item/WindField", "WindFieldItem", ItemType::WINDFIELD,
         [](engine::GameObject* o) { AddItem<StageItemWindFieldObj>(o); }},
    };
    // The order of the table does not matter, since each kind is registered under its own name.
    for (const Kind& kind : kinds) Register(templates, kind);
}
