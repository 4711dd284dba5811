#pragma once
#include "engine/DateTime.h"
#include "engine/Math.h"
#include "lobby/LobbyPanel.h"
#include "modes/DailyDungeonEffectData.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class SpecialDailyDungeon;
class SpecialGoldDungeon;
class SpecialScrollDungeon;

namespace engine {
class UILabel;
}

// The special dungeon panel: the daily dungeon with the day's buff and debuff and its once-a-day
// jewels, and the gold and scroll dungeons with their free entries; each started by the lobby's
// starter.
class SpecialDungeonUI : public LobbyPanel {
public:
    // Positions in the table's rows of one effect type, in table order, that the days go through.
    static inline const std::vector<int> kBuffList{0, 2, 3, 4, 7};
    static inline const std::vector<int> kDebuffList{0, 1, 2, 3, 4, 6, 7};
    // The day count the effects of a server time follow: days from 23 May 2023 05:00, truncated,
    // except on 14 July 2023, which counts its weekday (Sunday 0).
    static int EffectDay(engine::DateTime serverTime);
    // The row of a type at a position of its rotation list for day d (wrapping past the table's
    // rows); none when the type has no rows.
    static std::shared_ptr<DailyDungeonEffectData> EffectAt(DailyDungeonEffectData::EffectType type, int listPosition);
    // The day's buff and debuff, with the developer panel's choices in their place where it made any.
    static std::array<std::shared_ptr<DailyDungeonEffectData>, 2> DayEffects(engine::DateTime serverTime);
    // Hands the day's two effects to the next daily run, as the daily section's start does.
    static void ChooseDayEffects(engine::DateTime serverTime);

    SpecialDailyDungeon* specialDailyDungeon = nullptr;
    SpecialGoldDungeon* specialGoldDungeon = nullptr;
    SpecialScrollDungeon* specialScrollDungeon = nullptr;
    engine::GameObject* infoObj = nullptr;
    engine::UILabel* infoLabel = nullptr;
    std::array<std::shared_ptr<DailyDungeonEffectData>, 2> dailyDungeonEffectDatas;

    // Makes the three sections on the panel and binds their buttons.
    void Awake() override;
    // Picks the day's effects.
    void Init() override;
    void UIOn() override;
    void InfoLabelOn(const std::string& text, engine::Vector3 position);
    void InfoLabelOff();
    // Any of the four dots: the daily reward, and a free entry of any dungeon.
    bool CheckRedDot() override;

private:
    void MakeSections();
};
