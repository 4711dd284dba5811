// The stage row's gold prediction from its maps' enemies and gold items.
#include "RunFixture.h"
#include "StageFixture.h"

#include "enemies/EnemyData.h"

namespace {

using runtest::MapFile;

class GoldPrediction : public runtest::StageFixture {
protected:
    GoldPrediction() {
        store->enemyDic = std::make_shared<RowDic<std::string, EnemyData>>();
        auto enemy = std::make_shared<EnemyData>();
        enemy->uid = "100";
        enemy->goldDrop = {10, 20};
        store->enemyDic->Add("100", enemy);
        Setting("stage_gold_prediction", "20");
        MapFile first;
        first.Enemy("100", 4, -3.4f).Enemy("101", 8, -3.4f).Item("GOLD", 2, -1, 3).Item("GOLD", 3, -1, 2).Item("EXP", 4, -1, 9);
        MapFile second;
        second.Enemy("-", 4, -3.4f);
        folder.Write("Maps/201.json", first.Text());
        folder.Write("Maps/202.json", second.Text());
    }
    runtest::ResourceFolder folder;
};

TEST_F(GoldPrediction, CoinValueFromTheMapsAgainstTheStageGold) {
    struct Case {
        const char* name;
        int stageGold;
        int expected;
    };
    // Enemy slots 3 x 15 (an empty slot counts) and gold items 5 over 2 maps, 4 maps a run: 100
    // gold predicted.
    const Case cases[] = {
        {"well above", 1000, 50},   // (1000 x 100 / 100) / 20
        {"just above", 3900, 195},
        {"a little above", 300, 15},
        {"under the prediction", 99, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = Stage(1, StageData::MapType::STAGE, 1, "0/201/202", 4);
        row->stageGold = c.stageGold;
        row->SetGoldData();
        EXPECT_EQ(row->goldPerCoin, c.expected);
        EXPECT_TRUE(row->finishGoldCheck);
        row->stageGold = 1'000'000;
        row->SetGoldData();
        EXPECT_EQ(row->goldPerCoin, c.expected);  // once only
    }
}

TEST_F(GoldPrediction, AMissingMapIsReportedAndLeftOut) {
    runtest::LogCapture logs;
    auto row = Stage(1, StageData::MapType::STAGE, 1, "0/201/299", 4);
    row->stageGold = 1000;
    row->SetGoldData();
    EXPECT_TRUE(logs.Contains("299"));
    // Map 201 alone: 2 enemies x 15 and 5 in gold items, over the two names: 70 predicted.
    EXPECT_EQ(row->goldPerCoin, 71);
}

}  // namespace
