// The in-run info panels: the buff-taken slide-in and the daily dungeon's effect cards.
#include "GameSceneFixture.h"

#include "buffs/BuffData.h"
#include "data/MultiString.h"
#include "engine/anim/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "modes/DailyDungeonEffectData.h"
#include "profile/Player.h"
#include "run/BuffInfoUI.h"
#include "run/DailyInfoObj.h"
#include "run/DailyInfoUI.h"
#include "run/GameUI.h"

namespace {

using Type = StageData::MapType;

// Builds a screen and two effect rows for the daily dungeon. The numbers put in dailyDungenBuff
// select the rows, and their order decides which card shows which effect.
class InfoPanels : public runtest::GameSceneFixture {
protected:
    InfoPanels() {
        screenObject = engine::GameObject::Create("GameUI");
        engine::GameObject::Create("Panel", screenObject);
        screen = screenObject->AddComponent<GameUI>();
        // The dictionary must exist before the first Effect call, which writes its row into it.
        store->dailyDungeonEffectDic = std::make_shared<RowDic<int, DailyDungeonEffectData>>();
        Effect(31, "daily_runFast", "daily_runFast_explain", 20, 3);
        Effect(32, "daily_gigantic", "daily_gigantic_explain", 50, 0);
        LoginManager::dailyDungenBuff = {31, 32};
    }
    ~InfoPanels() override {
        engine::GameObject::DestroyImmediate(screenObject);
        // The list is static and would outlive the test, so it is emptied here.
        LoginManager::dailyDungenBuff = {};
    }
    void Effect(int uid, const char* name, const char* explain, int value1, int value2) {
        auto row = std::make_shared<DailyDungeonEffectData>();
        row->uid = uid;
        row->name = name;
        row->explain = explain;
        row->value1 = value1;
        row->value2 = value2;
        store->dailyDungeonEffectDic->Set(uid, row);
    }
    engine::GameObject* screenObject = nullptr;
    GameUI* screen = nullptr;
};

TEST_F(InfoPanels, TheDailyPanelHoldsTheRunUntilClosedAndShowsItsCloseButtonLate) {
    PlayableStage(501, Type::DAILY);
    LoginManager::player = std::make_shared<Player>();
    // The effect texts fill their places with the row's two values.
    auto texts = std::make_shared<MultiString::Texts>();
    texts->Add("daily_runFast", {"", "Run fast"});
    texts->Add("daily_runFast_explain", {"", "Speed +{0}% for {1} s"});
    MultiString multiString;
    multiString.multiString = texts;

    // The texts are set up before the stage opens, because opening it is what fills and shows the
    // panel.
    Open(501, 4);
    DailyInfoUI* panel = screen->dailyInfoUI;
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ui->activeSelf());
    EXPECT_TRUE(run->pause);
    EXPECT_TRUE(panel->closeActionOn);
    EXPECT_FALSE(panel->closeButton->gameObject()->activeSelf());
    EXPECT_EQ(panel->dailyInfoObjs[0]->titleLabel->text(), "Run fast");
    // The places are filled in order from the row: {0} takes value1, here 20, and {1} takes
    // value2, here 3.
    EXPECT_EQ(panel->dailyInfoObjs[0]->explainLabel->text(), "Speed +20% for 3 s");
    EXPECT_EQ(panel->dailyInfoObjs[1]->titleLabel->text(), "daily_gigantic") << "a code without text shows as it is";

    // The button is still hidden after 0.5 seconds and visible by 0.7. Its delay keeps running
    // although the run is paused, otherwise the panel could not be closed.
    app.RunSeconds(0.5);
    EXPECT_FALSE(panel->closeButton->gameObject()->activeSelf());
    app.RunSeconds(0.2);
    EXPECT_TRUE(panel->closeButton->gameObject()->activeSelf());
    EXPECT_FALSE(scene->stageRoot->moveOn) << "the run waits for the panel";

    panel->UIOff();
    EXPECT_FALSE(panel->ui->activeSelf());
    EXPECT_FALSE(run->pause);
    EXPECT_TRUE(scene->stageRoot->moveOn);
    EXPECT_FALSE(panel->closeActionOn);
    // Closed again (a second tap), nothing starts twice.
    scene->stageRoot->MoveStop();
    panel->UIOff();
    EXPECT_FALSE(scene->stageRoot->moveOn);
}

// Init only fills in the texts, and TweenStart is what shows the panel. The explanation is looked
// up under the buff's code with _info added, and as no text is set for it here, the code itself is
// displayed.
TEST_F(InfoPanels, ABuffTakenSlidesInWithItsNameAndExplanationThenHides) {
    BuffInfoUI* panel = screen->buffInfoUI;
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    BuffData buff;
    buff.name = "buff_atkUp";
    buff.explain = "buff_atkUp_explain";
    panel->Init(buff);
    EXPECT_EQ(panel->titleLabel->text(), "buff_atkUp");
    EXPECT_EQ(panel->explainLabel->text(), "buff_atkUp_explain_info");
    panel->TweenStart();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // The panel hides itself when its tween ends, so the wait is taken from the tween's own
    // duration plus a small margin.
    app.RunSeconds(panel->tweenPosition->duration + 0.1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // Started again without another Init, which shows that hiding leaves the panel ready for use.
    panel->TweenStart();
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << "a second buff slides in again";
}

}  // namespace
