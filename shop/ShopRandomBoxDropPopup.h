#pragma once
#include "engine/Component.h"
#include "shop/RandomBoxCatalogData.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class ShopData;

// A box's rules, the chance of each kind of result from the weights of its normal catalog, and the
// names of the items of each kind.
class ShopRandomBoxDropPopup : public engine::Component {
public:
    engine::GameObject* ui = nullptr;
    engine::GameObject* scrollPanel = nullptr;
    engine::GameObject* explainObj = nullptr;
    engine::UILabel* explainLabel = nullptr;
    engine::UISprite* explainBGSprite = nullptr;
    engine::GameObject* chanceObj = nullptr;
    engine::UILabel* chanceLabel = nullptr;
    engine::UISprite* chanceBGSprite = nullptr;
    engine::GameObject* listObj = nullptr;
    engine::UILabel* listLabel = nullptr;
    engine::UISprite* listBGSprite = nullptr;

    // The weights of a base catalog and of a pick-up catalog, and the names of each kind.
    struct Chances {
        long long pickUp = 0, relic = 0, normal = 0, hero = 0, rare = 0, uncommon = 0, common = 0;
        std::vector<std::string> pickUpNames, relicNames, heroNames, rareNames, uncommonNames, commonNames;
        long long Total() const { return pickUp + relic + normal; }
        long long RarityTotal() const { return common + uncommon + rare + hero; }
        // The percent of each kind; 0 when nothing can come out.
        double PickUpPercent() const;
        double RelicPercent() const;
        // A rarity's share of the normal rows: weight is hero, rare, uncommon or common.
        double RarityPercent(long long weight) const;
    };
    using Rows = std::vector<std::shared_ptr<RandomBoxCatalogData>>;
    static Chances Count(const Rows& base, const Rows* pickUp);
    // A percent with at most one decimal and no trailing zero: 33.3, 12, 9.
    static std::string PercentText(double percent);

    static ShopRandomBoxDropPopup* Create(engine::GameObject* parent);
    // Fills the popup for a box product; pickupCatalog is the special box's pick-up catalog or "".
    void SetData(const ShopData& data, const std::string& pickupCatalog);
    void UIOn();
    void UIOff();

private:
    // Places a block's background under its label and answers the block's height.
    float Fit(engine::UILabel* label, engine::UISprite* bg) const;
};
