// The daily dungeon effect table as the store reads it: each type's rows take consecutive draw
// ranges by their weights, and an effect the game does not know reads as none.
#include "tests/data/TableFixture.h"

#include "modes/DailyDungeonEffectData.h"

#include <nlohmann/json.hpp>

namespace {

using Effect = DailyDungeonEffectData::Effect;
using Type = DailyDungeonEffectData::EffectType;

// One table row with every cell as text, numbers included. Only the uid, type, effect and weight
// matter to the test; the other cells are fillers.
nlohmann::json Row(int uid, const char* type, const char* effect, int weight) {
    return {{"UID", std::to_string(uid)}, {"TYPE", type},   {"EFFECT", effect},         {"ICON", "icon"},
            {"NAME", "name"},             {"EXPLAIN", "x"}, {"VALUE1", "1"},            {"VALUE2", "2"},
            {"PROBABILITY", std::to_string(weight)},         {"PREFABINDEX", "0"}};
}

class DailyEffectTable : public datatest::TableTest {};

TEST_F(DailyEffectTable, EachTypesRowsTakeConsecutiveRangesAndAnUnknownEffectIsNone) {
    // The DEBUFF row stands between the BUFF rows, so a running count shared by both types would
    // push WIZARD's range off by 7. The unknown effect comes last with a weight of its own, to
    // show that it still takes its range.
    Write("30", nlohmann::json::array({Row(1, "BUFF", "RUNFAST", 10), Row(2, "DEBUFF", "DOOMSDAY", 7), Row(3, "BUFF", "WIZARD", 20),
                                       Row(5, "BUFF", "NOSUCHEFFECT", 5)})
                    .dump());
    store->SetDailyDungeonEffectDic();
    const auto buffs = store->GetDailyDungeonEffectTypeList(static_cast<int>(Type::BUFF));
    ASSERT_NE(buffs, nullptr);
    ASSERT_EQ(buffs->size(), 3u);
    // Both ends are inclusive and each range starts one past the previous end: weights 10, 20 and
    // 5 give 1 to 10, 11 to 30 and 31 to 35.
    const std::pair<int, int> ranges[] = {{1, 10}, {11, 30}, {31, 35}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*buffs)[i]->pMin, ranges[i].first) << i;
        EXPECT_EQ((*buffs)[i]->pMax, ranges[i].second) << i;
    }
    const auto debuffs = store->GetDailyDungeonEffectTypeList(static_cast<int>(Type::DEBUFF));
    ASSERT_NE(debuffs, nullptr);
    EXPECT_EQ((*debuffs)[0]->pMin, 1) << "each type counts from 1";
    EXPECT_EQ(store->GetDailyDungeonEffectData(5)->effect, Effect::NONE);
    EXPECT_EQ(store->GetDailyDungeonEffectData(3)->effect, Effect::WIZARD);
}

}  // namespace
