#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <string>

class Player;
class SpecialDungeonUI;

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

// The gold dungeon's section of the special dungeon panel: free entries left or the price of a
// stamina entry, the stamina start and the ad start. The scroll dungeon's section is the same on its
// own count and setting.
class SpecialGoldDungeon : public engine::Component {
public:
    SpecialDungeonUI* specialDungeonUI = nullptr;
    engine::UILabel* remainCountLabel = nullptr;
    engine::UILabel* costLabel = nullptr;
    engine::GameObject* costIconObj = nullptr;
    engine::GameObject* playRedDot = nullptr;
    engine::UISprite* adsSprite = nullptr;

    // Takes or makes its parts ("<Name>Button", "Ads<Name>Button", "<Name>RemainCount", ...) under
    // the panel's root and binds them.
    void MakeParts(engine::GameObject* root);
    void SetRemainCountLabel();
    bool CheckPlayRedDot();
    void StartButtonClick();
    void AdsStartButtonClick();
    void RewardInfoClick();

protected:
    virtual const char* Name() const { return "Gold"; }
    virtual const char* CountSetting() const { return "goldDungeon_count"; }
    virtual const char* RewardInfo() const { return "골드"; }
    virtual engine::Vector3 RewardInfoPosition() const { return {20, 230, 0}; }
    virtual int Count(const Player& player) const;
    virtual void Start(bool ads);
};
