// The gold a gold product grants, by the stage the player stands on.
#include "shop/ShopUI.h"

#include "tests/profile/ProfileFixture.h"

#include <climits>

namespace {

class ShopGoldTest : public profiletest::ProfileTest {
protected:
    ShopGoldTest() { LoginManager::player = NewProfile(); }

    // Chapter stages 1 to count, stage s clearing s x 1000 gold unless one stage is given its own.
    void Stages(int count, int oneStage = 0, int oneClearGold = 0) {
        store->stageDic = std::make_shared<RowDic<int, StageData>>();
        store->stageTypeDic = std::make_shared<NestedIndex<std::string, int, StageData>>();
        for (int s = 1; s <= count; ++s) {
            AddStage(s, StageData::MapType::STAGE, s, 3, "-")->clearGold = s == oneStage ? oneClearGold : s * 1000;
        }
    }
};

TEST_F(ShopGoldTest, PaysByTheNextThirdStageInWholeUnitsAndNeverWraps) {
    struct Case {
        const char* name;
        int stages;
        int nowStage;
        int percent;
        int uid;
        int expected;
        int oneStage = 0;
        int oneClearGold = 0;
    };
    // With percent 100, stage s gives g = s x 4,800,000: s x 48 units.
    const Case cases[] = {
        {"stage 7 rounds up to stage 9", 100, 7, 100, 1, 9 * 4800},
        {"stage 98 rounds up to 99", 100, 98, 100, 1, 99 * 4800},
        {"stage 99 stays", 100, 99, 100, 1, 99 * 4800},
        {"stage 100 of 100: neither 102 nor 101 exists", 100, 100, 100, 1, 100 * 4800},
        {"stage 100 of 101 uses 101", 101, 100, 100, 1, 101 * 4800},
        {"stage 150 is lowered to the last stage", 100, 150, 100, 1, 100 * 4800},
        {"product 2 pays 400 a unit", 100, 9, 100, 2, 9 * 48 * 400},
        {"product 3 pays 1200 a unit", 100, 9, 100, 3, 9 * 48 * 1200},
        // g = clear gold x percent x 48 with percent 1.
        {"g 100,992, under 101,000: one unit", 3, 3, 1, 1, 100, 3, 2104},
        {"g 101,040: a started thousand past the unit makes two", 3, 3, 1, 1, 200, 3, 2105},
        {"g 4,800,000,000 passes 32 bits: 48,000 units", 3, 3, 100, 1, 4800000, 3, 1000000},
        {"far past 32 bits: capped", 3, 3, 100, 3, INT_MAX, 3, 2000000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stages(c.stages, c.oneStage, c.oneClearGold);
        Setting("patrol_rewardPercent", std::to_string(c.percent));
        LoginManager::player->nowStage = c.nowStage;
        EXPECT_EQ(ShopUI::GoldAmount(c.uid), c.expected);
    }
}

}  // namespace
