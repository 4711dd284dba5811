#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class UILabel;
}

class ItemData;
class ShopResultPopupItemObj;

// The items a shop purchase, package, stage package or box draw produced, revealed one by one.
class ShopResultPopup : public engine::Component {
public:
    // Items with their counts, in the order they were first got.
    using ItemCounts = std::vector<std::pair<std::shared_ptr<const ItemData>, int>>;
    // Adds num to item's entry (by uid and rarity), entered last when it has none.
    static void Add(ItemCounts& counts, const std::shared_ptr<const ItemData>& item, int num);

    engine::GameObject* ui = nullptr;
    engine::UILabel* titleLabel = nullptr;
    engine::GameObject* confirmButtonObj = nullptr;
    engine::GameObject* itemListRoot = nullptr;
    std::vector<ShopResultPopupItemObj*> shopResultPopupItemObjs;
    bool effectOn = false;
    int itemCount = 0;

    static ShopResultPopup* Create(engine::GameObject* parent);

    void UIOn();
    // Its close: refused while the reveal runs.
    void UIOff();
    bool IsOpen() const;
    void Init(const std::shared_ptr<const ItemData>& data);
    void Init(const ItemCounts& dataDic);
    // Without counts: the ten-draw.
    void Init(const std::vector<std::shared_ptr<const ItemData>>& dataList);
    void SetTitle(const std::string& text);
    // The reveal, 0.15 s apart, when the popup shows something.
    void ShowEffect();
    // The item objects in use, in order.
    std::vector<ShopResultPopupItemObj*> ShownItems() const;

private:
    ShopResultPopupItemObj* Item(int i);
    void HideFrom(int first);
    engine::Routine ShowDelayed(float delay);
};
