#pragma once
#include "engine/Component.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class EquipmentData;
class RandomBoxData;
class RandomBoxItemInfoObj;
class ShopUI;

// Every item a box can give, as icons in three sections: the special box's pick-ups, the relics
// and the ordinary items by rarity, one row of the catalog appearing once per rarity it can have.
class ShopRandomBoxItemListPopup : public engine::Component {
public:
    ShopUI* shopUI = nullptr;
    engine::GameObject* ui = nullptr;
    engine::UILabel* titleLabel = nullptr;
    engine::GameObject* scrollPanel = nullptr;
    engine::GameObject *pickUpRoot = nullptr, *sRoot = nullptr, *normalRoot = nullptr;
    engine::GameObject* pickUpTextObj = nullptr;
    engine::UISprite* pickUpBGSprite = nullptr;
    engine::GameObject* sTextObj = nullptr;
    engine::UISprite* sBGSprite = nullptr;
    engine::GameObject* normalTextObj = nullptr;
    engine::UISprite* normalBGSprite = nullptr;
    // The icon template.
    std::string infoIconPrefab = "UI/RandomBoxItemInfoObj";
    // The scroll view's drag area: a sprite with its touch box.
    engine::UISprite* dragCollider = nullptr;
    // Pooled icons, reused in order and never removed.
    std::vector<RandomBoxItemInfoObj*> itemList;

    static ShopRandomBoxItemListPopup* Create(engine::GameObject* parent, ShopUI* shop);
    // The box's items under title; a special box comes as a copy with the schedule's catalogs,
    // its fourth the pick-ups.
    void SetData(const RandomBoxData& data, const std::string& title);
    void UIOn();
    void UIOff();
    bool IsOpen() const;

    // The icons shown in a section, in order.
    std::vector<RandomBoxItemInfoObj*> Shown(const engine::GameObject* section) const;

    static constexpr const char* kTemplate = "UI/ShopRandomBoxItemListPopup";

private:
    struct Entry {
        std::shared_ptr<EquipmentData> item;
        int rarity = 0;
    };
    // Puts the entries under a section root, numbered on from k, taking pooled icons from used on.
    void Place(engine::GameObject* section, const std::vector<Entry>& entries, int& used, int& k);
    RandomBoxItemInfoObj* Icon(int at);
};
