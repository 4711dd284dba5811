// The background layers behind the maps: they slide while the stage scrolls and wrap round.
#include "tests/engine/EngineFixture.h"
#include "tests/run/SampleStageFixture.h"

#include "engine/Time.h"
#include "run/BackgroungLoop.h"
#include "run/StageRoot.h"

namespace {

// One layer with one hand-made piece, so a jump seen in the test comes from addNextX and not from
// where a neighbouring piece stands.
class BackgroundLoop : public enginetest::EngineTest {
protected:
    BackgroundLoop() {
        layer = engine::GameObject::Create("Layer")->AddComponent<BackgroungLoop>();
        piece = engine::GameObject::Create("Piece", layer->gameObject());
        layer->loopObjList.push_back(piece);
        // The distance a wrapping piece is moved ahead: one that slides to -35.1 lands at -35.1 +
        // 72 = 36.9.
        layer->addNextX = 72;
    }
    BackgroungLoop* layer = nullptr;
    engine::GameObject* piece = nullptr;
};

TEST_F(BackgroundLoop, APieceThatLeavesTheScreenJumpsAheadByTheStripInTheSameFrame) {
    struct Case {
        const char* name;
        float from;
        float accel;
        bool moving;
        float to;
    };
    // A frame is 1/60 s: 12 units a second move a piece 0.2 units.
    const Case cases[] = {
        {"-34.9 passes the edge and wraps", -34.9f, 1, true, -35.1f + 72},
        {"still on screen", -20, 1, true, -20.2f},
        {"half the speed class", -20, 0.5f, true, -20.1f},
        {"speed class STOP stands still", -34.9f, 0, true, -34.9f},
        {"a stopped layer stands still", -34.9f, 1, false, -34.9f},
    };
    layer->moveSpeed = 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share this piece and layer, so each one sets position, speed class and moving
        // state again; without that, the 36.9 left by the first case would carry into the second.
        piece->transform().SetLocalPosition({c.from, 0, 0});
        layer->SetAccelSpeed(c.accel);
        if (c.moving) layer->MoveStart(); else layer->MoveStop();
        app.RunFrames(1);
        EXPECT_NEAR(piece->transform().localPosition().x, c.to, 1e-3);
    }
}

using SampleBackground = runtest::SampleStage;

TEST_F(SampleBackground, TheStagesLayersScrollBehindTheMaps) {
    Play(1);
    StageRoot* root = scene->stageRoot;
    // The sizes are asserted before the loops and pieces are indexed below.
    ASSERT_EQ(root->backgroungLoops.size(), 3u);
    for (BackgroungLoop* loop : root->backgroungLoops) {
        ASSERT_NE(loop, nullptr);
        ASSERT_EQ(loop->loopObjList.size(), 3u);
    }
    SetCharacterAside();
    BackgroungLoop* near = root->backgroungLoops[2];
    const float before = near->loopObjList[0]->transform().position().x;
    root->MoveStart();
    // The comparison below needs a piece that has not wrapped by the end of this second, because a
    // wrap would put it to the right of its start.
    app->RunSeconds(1);
    EXPECT_TRUE(near->moveOn);
    EXPECT_LT(near->loopObjList[0]->transform().position().x, before);
    root->MoveStop();
    // No frame runs after MoveStop, so the flag has to drop within the call itself.
    EXPECT_FALSE(near->moveOn);
}

}  // namespace
