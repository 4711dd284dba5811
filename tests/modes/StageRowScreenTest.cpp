// The stage picker and the hard-mode screen over the sample lobby: the row dragged by the pointer,
// its coast and settle, the taps on its cells, the button under it, and what each screen starts.
#include "tests/lobby/LobbyFixture.h"

#include "data/DBManager.h"
#include "engine/Input.h"
#include "engine/Routine.h"
#include "engine/SettingsStore.h"
#include "engine/anim/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "modes/HardListObj.h"
#include "modes/HardModeUI.h"
#include "modes/StageListObj.h"
#include "modes/StageSelectUI.h"

#include <gtest/gtest.h>

namespace {

class StageRowScreens : public lobbytest::SampleLobby {
protected:
    engine::Vector2 Pixel(engine::Vector3 world) { return app->ui().WorldToScreen(world); }
    void Tap(engine::GameObject* object) {
        engine::Input::PressPointer(Pixel(object->transform().position()));
        app->RunFrames(1);
        engine::Input::ReleasePointer();
        app->RunFrames(1);
    }
    // Presses on a cell, moves it by `by` canvas units over `steps` frames, holds it still so its
    // throw fades unless `throwIt`, and lets go.
    void Drag(StageRowPanel& row, int cell, float by, int steps, bool throwIt = false) {
        const engine::Vector3 from = row.stageListObjs[static_cast<std::size_t>(cell)]->transform().position();
        const engine::Vector3 unit = row.stageListGrid->transform().TransformPoint({1, 0, 0}) -
                                     row.stageListGrid->transform().TransformPoint({0, 0, 0});
        engine::Input::PressPointer(Pixel(from));
        app->RunFrames(1);
        for (int i = 1; i <= steps; ++i) {
            engine::Input::MovePointer(Pixel(from + unit * (by * static_cast<float>(i) / static_cast<float>(steps))));
            app->RunFrames(1);
        }
        if (!throwIt) app->RunFrames(20);
        engine::Input::ReleasePointer();
        app->RunFrames(1);
    }
    static bool AtRest(const StageRowPanel& row) {
        return !row.scrolling && !row.dragCheck && !row.clickStart && !engine::RoutineRunning(row.moveEndCoroutine);
    }
    void Settle(StageRowPanel& row) {
        ASSERT_TRUE(app->RunUntil([&] { return AtRest(row); }, 10));
        app->RunFrames(20);  // the button's tween
    }
    static bool ButtonShown(const StageRowPanel& row) { return row.button->gameObject()->activeInHierarchy(); }
};

TEST_F(StageRowScreens, ThePickerDraggedAndTappedStartsTheCentredStage) {
    LoginManager::player->nowStage = 4;
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    lobby->StageSelectButtonClick();
    StageSelectUI& picker = *lobby->stageSelectUI;
    ASSERT_TRUE(picker.IsOpen());
    ASSERT_EQ(picker.maxStage, 10) << "one cell a chapter stage of the sample";
    EXPECT_EQ(picker.nowStage, lobby->selectStage);
    EXPECT_EQ(picker.stageListObjs[1]->nameLabel->text(), "Stage 2");
    EXPECT_EQ(picker.stageListObjs[1]->iconSprite->spriteName(), "stage_icon_2");
    EXPECT_FALSE(picker.stageListObjs[3]->lockStage);
    EXPECT_TRUE(picker.stageListObjs[4]->lockStage) << "past the player's stage";
    EXPECT_TRUE(picker.stageListObjs[4]->lockObj->activeSelf());

    lobby->SelectStage(1);
    picker.UIOff();
    picker.UIOn();
    // A slow drag of a cell and a half to the left: it rests on the second stage again.
    Drag(picker, 0, -1000, 20);
    EXPECT_FALSE(ButtonShown(picker)) << "sent away by the drag";
    Settle(picker);
    EXPECT_EQ(picker.nowStage, 2);
    EXPECT_FLOAT_EQ(picker.Position(), -700);
    EXPECT_FLOAT_EQ(picker.stageListObjs[1]->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(picker.stageListObjs[0]->transform().localScale().x, 0.7f);
    EXPECT_TRUE(ButtonShown(picker));
    EXPECT_FLOAT_EQ(picker.button->transform().localScale().x, 1);

    // A tap on the neighbour moves the row there; the select button takes it for the next run.
    Tap(picker.stageListObjs[2]->gameObject());
    ASSERT_TRUE(app->RunUntil([&] { return AtRest(picker); }, 5));
    EXPECT_EQ(picker.nowStage, 3);
    EXPECT_FLOAT_EQ(picker.Position(), -1400);
    Tap(picker.button->gameObject());
    EXPECT_FALSE(picker.IsOpen());
    EXPECT_EQ(lobby->selectStage, 3);
    LoadingSceneController::nextScene.clear();
    ASSERT_TRUE(lobby->PlayButtonClick());
    EXPECT_EQ(LoadingSceneController::nextScene, "Game");
    EXPECT_EQ(engine::SettingsStore::Main().GetInt("lastPlayStageP1"), 3);
}

TEST_F(StageRowScreens, TheRowRestsOnOneCellWhateverTheDrag) {
    LoginManager::player->nowStage = 3;
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    StageSelectUI& picker = *lobby->stageSelectUI;
    struct Case {
        const char* name;
        int from;
        float by;
        bool throwIt;
        int rests;
        bool button;
    };
    const Case cases[] = {
        {"a little left: back on the cell", 1, -300, false, 2, true},
        {"past the left end: the first stage", 0, 500, false, 1, true},
        {"onto a locked stage: the button stays away", 1, -1400, false, 4, false},
        {"thrown far right: the last stage, never past it", 1, -6000, true, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lobby->SelectStage(c.from + 1);
        picker.UIOn();
        ASSERT_FLOAT_EQ(picker.Position(), -700.0f * static_cast<float>(c.from)) << "opened on the chosen stage";
        Drag(picker, c.from, c.by, c.throwIt ? 3 : 20, c.throwIt);
        Settle(picker);
        EXPECT_EQ(picker.nowStage, c.rests);
        EXPECT_FLOAT_EQ(picker.Position(), -700.0f * static_cast<float>(c.rests - 1));
        EXPECT_EQ(ButtonShown(picker), c.button);
        picker.UIOff();
    }

    // Taps that do nothing: the centred cell, a locked cell; the select button on a locked stage.
    lobby->SelectStage(3);
    picker.UIOn();
    Tap(picker.stageListObjs[2]->gameObject());
    EXPECT_FALSE(picker.clickStart);
    Tap(picker.stageListObjs[3]->gameObject());
    EXPECT_FALSE(picker.clickStart) << "a locked cell";
    EXPECT_EQ(picker.nowStage, 3);
    // One cell to the left: the row at 0 and 400 units of travel, then on the target.
    picker.StageSelect(2);
    picker.StageSelect(1);  // refused while the first move runs
    std::vector<float> frames;
    app->RunUntil([&] {
        frames.push_back(picker.Position());
        return !picker.clickStart;
    }, 2);
    EXPECT_EQ(picker.nowStage, 2);
    ASSERT_GE(frames.size(), 3u);
    EXPECT_FLOAT_EQ(frames[0], -1400);
    EXPECT_FLOAT_EQ(frames[1], -1000);
    EXPECT_FLOAT_EQ(frames.back(), -700);

    // Two cells to the right: the starting position on one frame, the target on the next.
    frames.clear();
    picker.StageSelect(4);
    app->RunUntil([&] {
        frames.push_back(picker.Position());
        return !picker.clickStart;
    }, 2);
    ASSERT_GE(frames.size(), 2u);
    EXPECT_FLOAT_EQ(frames[0], -700);
    EXPECT_FLOAT_EQ(frames[1], -2100);
    EXPECT_EQ(picker.nowStage, 4);
}

TEST_F(StageRowScreens, AReopenedPickerStandsOnTheLobbysStage) {
    LoginManager::player->nowStage = 5;
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    StageSelectUI& picker = *lobby->stageSelectUI;
    lobby->SelectStage(2);
    picker.UIOn();
    Drag(picker, 1, -1400, 20);
    Settle(picker);
    ASSERT_EQ(picker.nowStage, 4);
    picker.UIOff();  // closed without taking it
    picker.UIOn();
    EXPECT_EQ(picker.nowStage, 2);
    EXPECT_FLOAT_EQ(picker.Position(), -700);
    EXPECT_TRUE(ButtonShown(picker));
    EXPECT_EQ(picker.stageListObjs.size(), 10u) << "the cells are built once";
}

}  // namespace
