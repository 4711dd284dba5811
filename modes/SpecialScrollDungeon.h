#pragma once
#include "engine/DateTime.h"
#include "modes/SpecialGoldDungeon.h"

// The scroll dungeon's section: the gold dungeon's on the scroll dungeon's count, with the icon of
// the stones the day's runs give.
class SpecialScrollDungeon : public SpecialGoldDungeon {
public:
    engine::UISprite* todayIcon = nullptr;

    // The icon of the stones of the game day (it changes at 05:00): Monday's weapon stone ...
    // Sunday's random stone.
    static const char* TodayIconName(engine::DateTime serverTime);
    void MakeScrollParts(engine::GameObject* root);
    void SetTodayIcon();

protected:
    const char* Name() const override { return "Scroll"; }
    const char* CountSetting() const override { return "scrollDungeon_count"; }
    const char* RewardInfo() const override { return "스크롤"; }
    engine::Vector3 RewardInfoPosition() const override { return {515, 230, 0}; }
    int Count(const Player& player) const override;
    void Start(bool ads) override;
};
