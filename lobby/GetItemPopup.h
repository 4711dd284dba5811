#pragma once
#include "lobby/RewardListPopup.h"

#include <functional>

namespace engine {
class UILabel;
}

// The items-received popup: a title over the cells, which pop in on a layer of their own and then
// settle in the scrolling grid; an optional action runs when it closes.
class GetItemPopup : public RewardListPopup {
public:
    engine::UILabel* titleLabel = nullptr;
    engine::GameObject* itemListGrid = nullptr;
    engine::GameObject* itmeEffectGrid = nullptr;
    int effectEndCount = 0;
    std::function<void()> closeAction;

    // The title is shown as given; no rarity list frames every cell as COMMON, and a uid list tells
    // the equipment cells.
    void SetPopup(const std::string& title, const std::vector<std::string>& iconList, const std::vector<int>& countList,
                  const std::vector<ItemData::Rarity>* rarityList, const std::vector<std::string>* uidList,
                  std::function<void()> onClose);
    // Takes "UI/Title", "UI/ItemList" and "UI/EffectGrid" when not linked.
    void Awake() override;
    void ItemEffectEnd(GetItemListObj* cell);
    std::string Title() const;

protected:
    void OnCellMade(GetItemListObj& cell) override;
    void OnClosed() override;
};
