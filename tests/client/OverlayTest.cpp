/*
 * Drives the small screen helpers by running frames on the fixture's application and reading back
 * the label text, sprite name, active flag or render queue they leave. A helper object builds the
 * popup overlay by hand, so the first three tests can follow its texts and timers without any
 * loaded content. Several tests build their object inactive, fill in the fields and activate it
 * last, so that start-up code sees finished settings. Times are checked a little before and a
 * little after a change, never exactly on it.
 */
#include "ClientFixture.h"

#include "client/FPSDisplay.h"
#include "client/PressCloseObj.h"
#include "client/RendererRenderQ.h"
#include "client/ScreenPopupObj.h"
#include "client/SpriteAnimation_UI.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

#include <string>
#include <vector>

using engine::GameObject;

namespace {

class OverlayTest : public clienttest::ClientTest {
protected:
    // The "UI" child starts inactive, so a test begins with a hidden overlay and has to call UIOn
    // to show it. The label sits below that child, while the component is on the active parent and
    // can keep timers running when the overlay is hidden.
    ScreenPopupObj* Overlay() {
        GameObject* o = GameObject::Create("ScreenPopup");
        auto* p = o->AddComponent<ScreenPopupObj>();
        p->ui = GameObject::Create("UI", o, false);
        p->bodyLabel = GameObject::Create("Body", p->ui)->AddComponent<engine::UILabel>();
        return p;
    }
};

TEST_F(OverlayTest, WaitingDotsCycleEveryFifthOfASecondUntilTheOverlayHides) {
    // At 1000 frames a second a frame lasts 1 ms, so the waits below drift very little from the
    // 0.2 second steps of the dots.
    engine::Time::SetTargetFrameRate(1000);
    ScreenPopupObj* p = Overlay();
    p->SetBodyLabel("Signing in");
    p->UIOn();
    p->LoadingEffectOn();
    std::vector<std::string> shown{p->bodyLabel->text()};
    // The offset puts the looks at 0.3, 0.5, 0.7 and 0.9 seconds, each halfway between two steps.
    // The first text is read at once, since LoadingEffectOn shows one dot without waiting.
    app.RunSeconds(0.1);  // look between the steps
    for (int step = 0; step < 4; ++step) {
        app.RunSeconds(0.2);
        shown.push_back(p->bodyLabel->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Signing in.", "Signing in..", "Signing in...", "Signing in",
                                               "Signing in."}));
    p->UIOff();
    EXPECT_FALSE(p->ui->activeSelf());
    // Hiding has to end the routine as well. The text is read again half a second later, time
    // enough for two more steps, and must still have its single dot.
    EXPECT_TRUE(p->loadingEffectRoutine.IsNone());
    app.RunSeconds(0.5);
    EXPECT_EQ(p->bodyLabel->text(), "Signing in.");
    p->LoadingEffectOff();  // nothing running: nothing happens
}

TEST_F(OverlayTest, AutoOffChangesTheTextAndHidesOnlyWhatIsShown) {
    ScreenPopupObj* p = Overlay();
    p->SetBodyLabel("base");
    // Starting the timer on a hidden overlay replaces the label's text but neither shows the
    // overlay nor touches bodyText, which keeps the text given to SetBodyLabel.
    p->AutoOffStart("Failed");
    EXPECT_EQ(p->bodyLabel->text(), "Failed");
    EXPECT_EQ(p->bodyText, "base");
    EXPECT_FALSE(p->ui->activeSelf());
    app.RunSeconds(2.1);
    EXPECT_FALSE(p->ui->activeSelf());
    p->UIOn();
    p->AutoOffStart("Try again");
    // The two waits bracket the delay: at 1.9 seconds the overlay is still shown, at 2.1 it is
    // gone.
    app.RunSeconds(1.9);
    EXPECT_TRUE(p->ui->activeSelf());
    app.RunSeconds(0.2);
    EXPECT_FALSE(p->ui->activeSelf());
}

TEST_F(OverlayTest, ShowingAgainCallsOffAnEarlierAutoOff) {
    ScreenPopupObj* p = Overlay();
    p->UIOn();
    p->AutoOffStart("Failed");
    app.RunSeconds(1.0);
    // A new sign-in shows its text a second after the failure.
    p->SetBodyLabel("Signing in");
    p->UIOn();
    // This ends 2.5 seconds after AutoOffStart, past the point where the first timer would have
    // hidden the overlay, but 1.5 seconds after the second UIOn.
    app.RunSeconds(1.5);
    EXPECT_TRUE(p->ui->activeSelf()) << "hidden by the failure's timer";
    EXPECT_EQ(p->bodyLabel->text(), "Signing in");
}

TEST_F(OverlayTest, APressAnywhereHidesThePressCloseOverlayInThatFrame) {
    GameObject* o = GameObject::Create("Tap to close");
    o->AddComponent<PressCloseObj>();
    app.RunFrames(3);
    EXPECT_TRUE(o->activeSelf());
    // The tap is queued before the frame runs, so a single frame must both read it and hide the
    // object. The three earlier frames show that nothing closes without a press.
    engine::Input::TapPointer({5, 5});
    app.RunFrames(1);
    EXPECT_FALSE(o->activeSelf());
}

TEST_F(OverlayTest, NameCyclerShowsABurstOnConsecutiveFramesThenRests) {
    GameObject* o = GameObject::Create("Dash", nullptr, false);
    auto* sprite = o->AddComponent<engine::UISprite>();
    sprite->SetSpriteName("start");
    auto* cycler = o->AddComponent<SpriteAnimation_UI>();
    // One name is used per frame. The empty one leaves the sprite as it was, which gives A, A, B,
    // and the fourth frame still shows B because the burst is over.
    cycler->spriteNames = {"A", "", "B"};
    cycler->delay = 2;
    o->SetActive(true);
    std::vector<std::string> frames;
    for (int i = 0; i < 4; ++i) {
        app.RunFrames(1);
        frames.push_back(sprite->spriteName());
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"A", "A", "B", "B"}));
    sprite->SetSpriteName("rest");
    // Writing "rest" by hand makes the next burst visible. It stays through 1.8 seconds of the 2
    // second delay, and 0.3 seconds later the new burst has already ended on B.
    app.RunSeconds(1.8);
    EXPECT_EQ(sprite->spriteName(), "rest");
    app.RunSeconds(0.3);
    EXPECT_EQ(sprite->spriteName(), "B");  // a whole burst went by again

    GameObject* bare = GameObject::Create("Bare");
    bare->AddComponent<engine::UISprite>();
    // With no names to show, the cycler clears animationOn and disables itself, so it does no
    // further work each frame.
    auto* idle = bare->AddComponent<SpriteAnimation_UI>();
    app.RunFrames(1);
    EXPECT_FALSE(idle->animationOn);
    EXPECT_FALSE(idle->enabled());
}

TEST_F(OverlayTest, FrameRateDisplaySmoothsTheFrameTime) {
    engine::Time::SetTargetFrameRate(50);
    GameObject* o = GameObject::Create("FPS");
    auto* fps = o->AddComponent<FPSDisplay>();
    fps->fpsLabel = o->AddComponent<engine::UILabel>();
    app.RunFrames(1);
    // A frame at 50 per second takes 0.02 seconds, and the smoothed value moves a tenth of the way
    // from 0 towards it, giving 0.002. The label is built from that value: 2.0 ms, and 1 / 0.002 =
    // 500.
    EXPECT_NEAR(fps->deltaTime, 0.002f, 1e-6);
    EXPECT_EQ(fps->fpsLabel->text(), "2.0 ms (500 fpx)");
}

TEST_F(OverlayTest, RenderQueueIsFixedOrFollowsTheWidgetsBatch) {
    // A fixed queue from creation on, and again every frame.
    GameObject* fx = GameObject::Create("Effect", nullptr, false);
    auto* spark = GameObject::Create("Spark", fx)->AddComponent<engine::SpriteRenderer>();
    auto* q = fx->AddComponent<RendererRenderQ>();
    q->m_StaticRenderQ = 3100;
    fx->SetActive(true);
    EXPECT_EQ(spark->material.renderQueue, 3100);
    // An outside change to the queue lasts until the next frame, when the component writes 3100
    // again.
    spark->material.renderQueue = 7;
    app.RunFrames(1);
    EXPECT_EQ(spark->material.renderQueue, 3100);
    EXPECT_EQ(q->m_CurrentRenderQ, 3100);

    // No fixed queue and no panel: the renderers keep their own.
    GameObject* plain = GameObject::Create("Plain");
    auto* own = plain->AddComponent<engine::SpriteRenderer>();
    own->material.renderQueue = 2500;
    plain->AddComponent<RendererRenderQ>();
    app.RunFrames(1);
    EXPECT_EQ(own->material.renderQueue, 2500);

    // Following a widget's batch, one in front of it.
    GameObject* root = GameObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>();
    GameObject* panelObj = GameObject::Create("Panel", root);
    auto* panel = panelObj->AddComponent<engine::UIPanel>();
    auto* icon = GameObject::Create("Icon", panelObj)->AddComponent<engine::UISprite>();
    icon->SetAtlas("UI");
    icon->SetSpriteName("white");
    GameObject* glow = GameObject::Create("Glow", panelObj, false);
    auto* glowRenderer = glow->AddComponent<engine::SpriteRenderer>();
    // The panel, the widget and the offset must be in place before activation, as m_StaticRenderQ
    // is left alone here and the queue has to come from the icon's draw call.
    auto* follow = glow->AddComponent<RendererRenderQ>();
    follow->m_RenderQPanel = panel;
    follow->m_RenderQWidget = icon;
    follow->m_RenderQAdd = 1;
    glow->SetActive(true);
    app.RunFrames(2);
    const engine::UIDrawCall* call = panel->FindDrawCall(icon);
    // The draw call is read in the checks below, so the test has to stop here if the panel made
    // none for the icon.
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(glowRenderer->material.renderQueue, call->renderQueue + 1);
    EXPECT_EQ(follow->m_CurrentRenderQ, call->renderQueue + 1);
}

}  // namespace
