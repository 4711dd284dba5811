#pragma once
#include "engine/Component.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

// One reward cell of the patrol screens: an icon in a rarity frame and its amount.
class PatrolRewardObj : public engine::Component {
public:
    engine::UISprite* iconSprite = nullptr;
    engine::UISprite* bgSprite = nullptr;
    engine::UILabel* numLabel = nullptr;

    // Makes its parts on a bare object.
    void MakeParts();
    // A row of cells under root, one at each x.
    static std::vector<PatrolRewardObj*> MakeRow(engine::GameObject* root, std::initializer_list<float> xs);
    // The amount as "n~n+1" for a range, else "n" ("?" for 0); a size above 0 sets the icon's side.
    void Init(const std::string& iconName, int num, int size, bool random);
    void SetRarity(int rarity);
    void SetAtlas(const std::string& atlas);
};
