// The tutorial's page chain as its template builds it: triggers, links and skips, delays and the
// talk box's typing in real time, also while the game's time stands.
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/content/Content.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/TutorialObj.h"
#include "lobby/tutorials/TutorialMessagePopup.h"
#include "lobby/tutorials/TutorialPage.h"
#include "lobby/tutorials/TutorialTemplates.h"
#include "run/GameUI.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

using Check = TutorialObj::TutoCheck;

// The time scale is static state that outlives a test, so both the constructor and the destructor
// set it back to 1. A test may stop the time and end, even by a failed assertion, without slowing
// the next one.
class TutorialPages : public ::testing::Test {
protected:
    TutorialPages() { engine::Time::SetTimeScale(1); }
    ~TutorialPages() override { engine::Time::SetTimeScale(1); }

    // A tutorial built by its template from a page table given as JSON.
    TutorialObj* Make(const std::string& pages) {
        // The counter makes each name new within a test, starting with Tutorial/Test1, so a second
        // call would not reuse the first one's template.
        const std::string name = "Tutorial/Test" + std::to_string(++made);
        const std::string doc = R"({"tutorials": {")" + name + R"(": {"class": "TutorialObj", "pages": )" + pages + "}}}";
        // The page table is loaded before the templates are registered, and Place then looks the
        // tutorial up by name. These checks cannot be ASSERTs, as those return nothing from a
        // function that must return a pointer; callers therefore assert the result themselves.
        EXPECT_TRUE(app.content().LoadDocument("test.json", doc));
        RegisterTutorials(app.templates());
        TutorialObj* tutorial = TutorialObj::Place(app.templates(), name, nullptr);
        EXPECT_NE(tutorial, nullptr);
        if (tutorial != nullptr) tutorial->Init();
        return tutorial;
    }
    // A null object counts as not shown, so expecting false here does not prove that the object
    // exists. An active object under an inactive parent is not shown either.
    static bool Shown(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }
    void RunReal(double seconds) { app.RunSeconds(seconds); }

    engine::Application app;
    int made = 0;
};

TEST_F(TutorialPages, TriggersLinksAndSkipsOpenTheirPages) {
    TutorialObj* t = Make(R"([
        {"check": "NONE", "text": "a", "link": 1},
        {"check": "START", "text": "b", "link": -1},
        {"check": "START", "text": "c", "link": 3},
        {"check": "NONE", "text": "d"},
        {"check": "NONE", "text": "e"},
        {"check": "NONE", "text": "f"}])");
    ASSERT_NE(t, nullptr);
    // The list is found by the trigger's enum value and holds page numbers in table order. Page 0
    // has the trigger NONE and is not among them.
    EXPECT_EQ(t->tutoDic[static_cast<int>(Check::START)], (std::vector<int>{1, 2}));

    EXPECT_TRUE(t->CheckTutorial(Check::START));
    app.RunFrames(1);
    EXPECT_EQ(t->OpenPage(), 1) << "only the first START page";

    // The second argument is the page to go to, and -1 leaves the choice to the closing page's own
    // link. Page 1 links to -1, so nothing follows.
    t->TutorialOff(1, -1);
    EXPECT_EQ(t->OpenPage(), -1) << "link -1 ends the chain";

    // Page 2 is opened directly, without its trigger. Its link leads to page 3, which has no
    // delay, so the result can be checked without running a frame.
    t->TutorialOn(2, 0);
    t->TutorialOff(2, -1);
    EXPECT_EQ(t->OpenPage(), 3) << "a next page without delay opens within the call";

    // Page 3 has no link of its own, so the 5 comes from the argument alone and page 4 is passed
    // over.
    t->TutorialOff(3, 5);
    EXPECT_EQ(t->OpenPage(), 5) << "an explicit skip goes wherever the link says";
}

TEST_F(TutorialPages, TriggersWithoutAPageOfTheirOwnStartNothing) {
    TutorialObj* t = Make(R"([{"check": "BUFFSHOP", "page": true}, {"check": "NONE"}])");
    ASSERT_NE(t, nullptr);
    // The table holds only BUFFSHOP and NONE, so none of these five has a page. A true result
    // therefore means that the trigger was taken, not that a page opened.
    for (Check trigger : {Check::START, Check::DEAD, Check::LOBBY, Check::GAMECLEAR, Check::BOSSEND}) {
        SCOPED_TRACE(EnumName(trigger));
        EXPECT_TRUE(t->CheckTutorial(trigger)) << "the base takes every trigger over";
        // Frames run before the check so that a page opened late, after the call returned, would
        // still be noticed.
        app.RunFrames(2);
        EXPECT_EQ(t->OpenPage(), -1);
    }
}

TEST_F(TutorialPages, ADelayedPageWaitsRealTimeBehindTheBlockEvenWithTimeStopped) {
    TutorialObj* t = Make(R"([{"check": "NONE", "text": "a", "link": 1}, {"check": "NONE", "text": "b", "delay": 1.5}])");
    ASSERT_NE(t, nullptr);
    t->TutorialOn(0, 0);
    engine::Time::SetTimeScale(0);
    t->TutorialOff(0, -1);
    // The close gives the game its time back; the page waits in real time either way.
    engine::Time::SetTimeScale(0);
    EXPECT_TRUE(Shown(t->clearBlockObj));
    EXPECT_EQ(t->OpenPage(), -1);
    // The delay is 1.5 seconds. The checks at 1.4 and at 1.55 seconds enclose it, so both an early
    // and a late opening fail.
    RunReal(1.4);
    EXPECT_TRUE(Shown(t->clearBlockObj));
    EXPECT_EQ(t->OpenPage(), -1);
    RunReal(0.15);
    EXPECT_FALSE(Shown(t->clearBlockObj));
    EXPECT_EQ(t->OpenPage(), 1);
    // The scale was set to 0 before the first frames of this test ran, so the game clock must
    // still stand where it began.
    EXPECT_FLOAT_EQ(engine::Time::time(), 0) << "no game time passed";
}

TEST_F(TutorialPages, TheTalkBoxTypesInRealTimeAndConfirmsOnlyOnceComplete) {
    TutorialObj* t = Make(R"([{"check": "NONE", "text": "abcdefghij", "link": 1}, {"check": "NONE", "text": ""},
                              {"check": "NONE", "text": "abcdefghij"}])");
    ASSERT_NE(t, nullptr);
    TutorialMessagePopup* box = t->messagePopup;
    ASSERT_NE(box, nullptr);
    engine::Time::SetTimeScale(0);

    t->TutorialOn(0, 0);
    // Ten letters must be unfinished at 0.45 seconds and finished at 0.52, which allows about a
    // twentieth of a second for each. A change of the typing speed has to move both times.
    RunReal(0.45);
    EXPECT_EQ(box->typingState, 0);
    EXPECT_FALSE(Shown(box->confirmButton));
    EXPECT_LT(box->textLabel->text().size(), 10u);
    // The handler is called although its button is hidden, which shows that the handler itself
    // refuses and does not depend on the button being out of reach.
    box->ConfirmButtonClick();
    EXPECT_EQ(t->OpenPage(), 0) << "the confirm before the text is complete does nothing";
    RunReal(0.07);
    EXPECT_EQ(box->typingState, 1);
    EXPECT_EQ(box->textLabel->text(), "abcdefghij");
    EXPECT_TRUE(Shown(box->confirmButton));

    // With the text complete the same call closes page 0 and follows its link. Page 1 has an empty
    // text, so its typing state is already 1 with no time run in between.
    box->ConfirmButtonClick();
    EXPECT_EQ(t->OpenPage(), 1);
    EXPECT_EQ(box->typingState, 1) << "an empty text is complete at once";
    EXPECT_TRUE(Shown(box->confirmButton));

    t->TutorialOn(2, 0);
    // 0.2 seconds is well short of the half second the text needs, so the tap arrives in the
    // middle of the typing.
    RunReal(0.2);
    box->PopupClick();
    EXPECT_EQ(box->textLabel->text(), "abcdefghij") << "a tap shows the whole text";
    EXPECT_TRUE(Shown(box->confirmButton));
    box->PopupClick();
    // The extra half second is long enough for a typing that was still running after the tap to
    // overwrite the label and be caught.
    RunReal(0.5);
    EXPECT_EQ(box->textLabel->text(), "abcdefghij") << "and a second tap does nothing";
}

TEST_F(TutorialPages, ShopVisitsShowTheirOwnPagesAndAVisitPastThemNone) {
    TutorialObj* t = Make(R"([{"check": "BUFFSHOP", "page": true}, {"check": "NONE"}, {"check": "BUFFSHOP", "page": true}])");
    ASSERT_NE(t, nullptr);
    const auto open = [t](int page) { return t->tutoPage[page]->IsOpen(); };
    t->CheckTutorial(Check::BUFFSHOP);
    EXPECT_TRUE(open(0));
    EXPECT_EQ(t->shopOpenCount, 0);
    // The count rises when the shop closes, not when it opens, so during a visit it equals the
    // number of earlier visits. It picks from the BUFFSHOP pages 0 and 2: count 0 gives page 0,
    // count 1 gives page 2.
    t->CheckTutorial(Check::BUFFSHOPOFF);
    EXPECT_FALSE(open(0));
    EXPECT_EQ(t->shopOpenCount, 1);
    t->CheckTutorial(Check::BUFFSHOP);
    EXPECT_TRUE(open(2)) << "the second visit shows the second shop page";
    t->CheckTutorial(Check::BUFFSHOPOFF);
    // Two visits are done, so the count is 2 while the list has only the entries 0 and 1. The
    // visit must open nothing, yet its closing still counts.
    t->CheckTutorial(Check::BUFFSHOP);
    t->CheckTutorial(Check::BUFFSHOPOFF);
    EXPECT_EQ(t->shopOpenCount, 3) << "a visit past the pages shows nothing and reads nothing past them";
    EXPECT_EQ(t->OpenPage(), -1);
}

TEST_F(TutorialPages, AGameClearPointingPageAlsoTalksAndHidesTheSkill) {
    // The screen is put together by hand with just the two parts the page has to hide, and before
    // the tutorial is made.
    auto* screen = engine::GameObject::Create("GameUI")->AddComponent<GameUI>();
    screen->spGauge = engine::GameObject::Create("SpGauge");
    auto* skill = engine::GameObject::Create("SkillButton");
    screen->skillButton = skill->AddComponent<engine::UIButton>();
    TutorialObj* t = Make(R"([{"check": "GAMECLEAR", "type": "CLICK", "text": "done", "page": true}])");
    ASSERT_NE(t, nullptr);
    t->TutorialOn(0, 0);
    EXPECT_TRUE(t->tutoPage[0]->IsOpen());
    EXPECT_TRUE(t->messagePopup->IsOpen());
    EXPECT_FALSE(Shown(screen->spGauge));
    EXPECT_FALSE(Shown(skill));
}

TEST_F(TutorialPages, ARightHandSpeakerMirrorsTheBoxAndALeftOneRestoresIt) {
    TutorialObj* t = Make(R"([{"type": "RIGHTTEXT", "sprite": "guide", "link": 1}, {"type": "LEFTTEXT", "sprite": "guide"}])");
    ASSERT_NE(t, nullptr);
    TutorialMessagePopup* box = t->messagePopup;
    t->TutorialOn(0, 0);
    EXPECT_FLOAT_EQ(box->bgSprite->transform().localScale().x, -1);
    EXPECT_TRUE(Shown(box->rightCharacterSprite->gameObject()));
    EXPECT_FALSE(Shown(box->leftCharacterSprite->gameObject()));
    // Both pages share one box, so the second has to undo the first one's mirroring and portrait.
    // It has no delay and opens within this call.
    t->TutorialOff(0, -1);
    EXPECT_FLOAT_EQ(box->bgSprite->transform().localScale().x, 1);
    EXPECT_TRUE(Shown(box->leftCharacterSprite->gameObject()));
    EXPECT_FALSE(Shown(box->rightCharacterSprite->gameObject()));
}

TEST_F(TutorialPages, AMalformedPageKeepsItsDefaultsAndAPageLinkPastTheTableEnds) {
    // Each value is wrong in its own way: an unknown trigger name, a number for a type name, a
    // link past the two rows and a negative delay. The second row is no object at all but still
    // counts as a page.
    TutorialObj* t = Make(R"([{"check": "SOMETIMES", "type": 3, "link": 7, "delay": -1}, "page"])");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->PageCount(), 2);
    EXPECT_EQ(t->check[0], Check::NONE);
    EXPECT_EQ(t->tutoType[0], TutorialObj::TutoType::LEFTTEXT);
    EXPECT_EQ(t->link[0], -1);
    EXPECT_FLOAT_EQ(t->textDelay[0], 0);
    t->TutorialOn(0, 0);
    t->TutorialOff(0, -1);
    EXPECT_EQ(t->OpenPage(), -1);
}

}  // namespace
