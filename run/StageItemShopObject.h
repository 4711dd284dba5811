#pragma once
#include "run/StageItemObject.h"

namespace engine {
class Animator;
class BoxCollider2D;
class GameObject;
}

// The buff-shop stop a map places: touching it stops the run for the buff shop, and on the start
// map it is where the character takes over from the opening. It stays where it is once touched.
class StageItemShopObject : public StageItemObject {
public:
    // The template's name, for the content's stage item list.
    static constexpr const char* kTemplate = "Map/ShopItem";

    engine::BoxCollider2D* boxCollider2D = nullptr;
    engine::Animator* effectAnimator = nullptr;

    void Awake() override;
    // A map that places the stop again (a pooled one) makes it touchable again.
    void OnEnable() override;
    void GetItem() override;
};
