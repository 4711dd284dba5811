#pragma once
#include "engine/Component.h"

#include <string>

namespace engine {
class UILabel;
class UISprite;
class TweenScale;
}  // namespace engine

class ItemData;

// One item of the shop's result popup: icon, name, count, rarity frame, slot and relic marks.
class ShopResultPopupItemObj : public engine::Component {
public:
    engine::UISprite* iconSprite = nullptr;
    engine::UILabel* nameLabel = nullptr;
    engine::UILabel* numLabel = nullptr;
    engine::UISprite* bgSprite = nullptr;
    engine::GameObject* partIconObj = nullptr;
    engine::UISprite* partIconSprite = nullptr;
    engine::GameObject* sObj = nullptr;
    // The shown item's uid and rarity, for the driver's lines and the tests.
    std::string uid;
    int rarity = 0;

    static ShopResultPopupItemObj* Create(engine::GameObject* parent);
    // num 0 shows no count.
    void Init(const ItemData& data, int num);
    void Init(const std::string& icon, const std::string& name);
    // The frame of a rarity.
    static const char* FrameOf(int rarity);
};
