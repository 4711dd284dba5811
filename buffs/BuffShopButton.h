#pragma once
#include "engine/Component.h"

#include <memory>
#include <string>

class BuffCombination;
class BuffShopUI;
class StageBuffData;

namespace engine {
class GameObject;
class TweenScale;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

// One of the shop's three offer buttons: the offered buff's frame, icon, name and explanation,
// and under them the master recipes it belongs to. A tap takes the offer; the pick animation's
// end tells the shop.
class BuffShopButton : public engine::Component {
public:
    // Seconds of the pick animation, on real time.
    static constexpr float kPickSeconds = 0.3f;

    BuffShopUI* rewardBuffUI = nullptr;
    engine::UISprite* iconBGSprite = nullptr;
    engine::UISprite* iconSprite = nullptr;
    engine::UIButton* buyButton = nullptr;
    engine::UILabel* nameLabel = nullptr;
    engine::UILabel* explainLabel = nullptr;
    BuffCombination* buffCombination = nullptr;
    engine::TweenScale* tweenScale = nullptr;
    int index = 0;
    bool free = false;
    // The offered row's uid, 0 while nothing is offered here.
    int buffUid = 0;

    // Builds its parts when the template gives none.
    void Awake() override;
    void SetBuff(int index, const StageBuffData& row, bool free);
    void SetCombination(const StageBuffData& row);
    void SelectBuff();
    void SelectTweenEnd();

    // The frame of a rarity; empty for a rarity that keeps the template's.
    static std::string RarityFrame(int rarity);
};
