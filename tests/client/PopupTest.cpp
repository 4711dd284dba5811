/*
 * Checks that popups open, close and run their button actions, and that the back key reaches the
 * right one. An opened popup puts its close action on the list of the lobby or run screen, the
 * back key runs the newest entry, and closing takes the entry off again. The list is first tested
 * alone, then through real popups that a manager builds from loaded templates. A screen must exist
 * before a popup is opened if the back key is to find it.
 */
#include "ClientFixture.h"

#include "client/EscActionList.h"
#include "client/NormalPopup.h"
#include "client/PopupManager.h"
#include "client/TextPopup.h"
#include "engine/Input.h"
#include "engine/anim/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "lobby/LobbyUI.h"
#include "run/GameUI.h"

#include <string>
#include <vector>

using engine::Action;
using engine::GameObject;

namespace {

// Something with a close of its own, to stand for panels a screen registered.
class Panel : public engine::Component {
public:
    // Counts its calls and does not take itself off a list, so a test can see how often an entry
    // ran and whether it stayed.
    void Close() { ++closed; }
    void Other() {}
    int closed = 0;
};

TEST(EscActionListTest, NewestFirstEachOnceAndRemovedByEquality) {
    // This test has no fixture, so it needs its own application before it creates game objects.
    engine::Application app;
    Panel* a = GameObject::Create("A")->AddComponent<Panel>();
    Panel* b = GameObject::Create("B")->AddComponent<Panel>();
    EscActionList list;
    list.RunFirst();  // empty: nothing happens
    list.Add(Action::Of(a, &Panel::Close));
    list.Add(Action::Of(b, &Panel::Close));
    list.Add(Action::Of(a, &Panel::Close));  // already listed
    // Entries are compared by object and operation together, so this one is new although the same
    // object is already listed. The list now runs, newest first: Other of a, Close of b, Close of
    // a.
    list.Add(Action::Of(a, &Panel::Other));  // another operation of the same object
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list.front(), Action::Of(a, &Panel::Other));
    list.Remove(Action::Of(a, &Panel::Other));
    // Adding a's Close a second time did not move it forward. Had it done so, a would be closed
    // here instead of b.
    list.RunFirst();
    EXPECT_EQ(b->closed, 1);
    EXPECT_EQ(a->closed, 0);
    list.Remove(Action::Of(b, &Panel::Close));
    list.RunFirst();
    EXPECT_EQ(a->closed, 1);
    list.Remove(Action::Of(b, &Panel::Close));  // not listed: nothing
    // Running an entry does not remove it: a's Close has just run and is still the one entry left.
    // Whoever closes has to call Remove.
    EXPECT_EQ(list.size(), 1u);
}

class PopupTest : public clienttest::ClientTest {
protected:
    void SetUp() override {
        // The manager builds popups from templates, so they have to be loaded before a test asks
        // for one.
        LoadContent("templates");
        manager = GameObject::Create("PopupManager")->AddComponent<PopupManager>();
    }
    void BackKey() {
        engine::Input::TapKey(engine::KeyCode::Escape);
        app.RunFrames(2);  // down in the first, up in the second
    }
    // Looks at the popup's "ui" child, because closing hides that child while the popup object
    // itself remains.
    static bool IsOpen(const PopupObj* p) { return p->ui->activeSelf(); }
    PopupManager* manager = nullptr;
};

TEST_F(PopupTest, ButtonNumberPlacesTheFirstButtonAndShowsTheSecond) {
    struct Case {
        int buttons;
        float button1X;
        bool button2Shown;
    };
    // A lone button sits in the middle at x = 0. With two, the first moves to x = 180 to make room
    // and the second is shown.
    for (const Case& c : {Case{1, 0, false}, Case{2, 180, true}}) {
        SCOPED_TRACE(c.buttons);
        PopupObj* p = manager->CreateNormalPopup(c.buttons);
        ASSERT_NE(p, nullptr);
        EXPECT_NE(dynamic_cast<NormalPopup*>(p), nullptr);
        EXPECT_EQ(p->buttonNum, c.buttons);
        EXPECT_EQ(p->button1Obj->transform().localPosition(), (engine::Vector3{c.button1X, -233, 0}));
        EXPECT_EQ(p->button2Obj->activeSelf(), c.button2Shown);
        // A new popup is closed and has no parent, so the caller must open it with UIOn.
        EXPECT_FALSE(IsOpen(p));
        EXPECT_EQ(p->gameObject()->parent(), nullptr);
    }
}

TEST_F(PopupTest, BackKeyClosesLobbyPopupsNewestFirstThenWhatWasBelow) {
    LobbyUI* lobby = GameObject::Create("Lobby")->AddComponent<LobbyUI>();
    Panel* panel = GameObject::Create("Panel")->AddComponent<Panel>();
    lobby->AddEscActionList(Action::Of(panel, &Panel::Close));
    PopupObj* first = manager->CreateNormalPopup(2);
    PopupObj* second = manager->CreateNormalPopup(1);
    first->UIOn();
    second->UIOn();
    first->UIOn();  // open already: listed once
    // The three entries are the panel, first and second. Opening first again neither lists it
    // twice nor puts it ahead of second, so the first back key closes second.
    EXPECT_EQ(lobby->escActionList.size(), 3u);
    BackKey();
    EXPECT_TRUE(IsOpen(first));
    EXPECT_FALSE(IsOpen(second));
    BackKey();
    EXPECT_FALSE(IsOpen(first));
    EXPECT_EQ(panel->closed, 0);
    BackKey();
    EXPECT_EQ(panel->closed, 1);
}

TEST_F(PopupTest, ADestroyedOpenPopupLeavesNoCloseForTheBackKey) {
    LobbyUI* lobby = GameObject::Create("Lobby")->AddComponent<LobbyUI>();
    Panel* panel = GameObject::Create("Panel")->AddComponent<Panel>();
    lobby->AddEscActionList(Action::Of(panel, &Panel::Close));
    PopupObj* p = manager->CreateNormalPopup(1);
    p->UIOn();
    // Destroying an open popup without UIOff must still take its close off the lobby's list.
    // Otherwise the back key would run an action of a destroyed object and not reach the panel.
    GameObject::DestroyImmediate(p->gameObject());
    EXPECT_EQ(lobby->escActionList.size(), 1u);
    BackKey();
    EXPECT_EQ(panel->closed, 1);
}

TEST_F(PopupTest, SecondButtonRunsItsActionBeforeClosingAndMayOpenAnotherPopup) {
    LobbyUI* lobby = GameObject::Create("Lobby")->AddComponent<LobbyUI>();
    PopupObj* question = manager->CreateNormalPopup(2);
    PopupObj* answer = manager->CreateNormalPopup(1);
    std::vector<std::string> seen;
    // The action captures local variables by reference, which works because OnClick runs it within
    // this test. It notes whether the question is still open at that moment.
    question->SetButton2Action([&] {
        seen.push_back(IsOpen(question) ? "action while open" : "action after close");
        answer->UIOn();
    });
    question->UIOn();
    question->button2Obj->GetComponent<engine::UIButton>()->OnClick();
    EXPECT_EQ(seen, std::vector<std::string>{"action while open"});
    EXPECT_FALSE(IsOpen(question));
    EXPECT_TRUE(IsOpen(answer));
    // The answer was listed while the question was still open, so the question's close was no
    // longer at the front. Closing must therefore remove the entry by equality and not just drop
    // the newest one.
    ASSERT_EQ(lobby->escActionList.size(), 1u);
    EXPECT_EQ(lobby->escActionList.front(), answer->CloseAction());
    answer->Button1Click();  // no action: only closes
    EXPECT_FALSE(IsOpen(answer));
    EXPECT_TRUE(lobby->escActionList.empty());
}

TEST_F(PopupTest, RunScreenTakesTheCloseWhenThereIsNoLobbyAndTheStartSceneNone) {
    PopupObj* p = manager->CreateNormalPopup(1);
    // With no screen to register with, the popup still has to open and close normally.
    p->UIOn();  // neither screen
    EXPECT_TRUE(IsOpen(p));
    p->UIOff();
    // The run screen is created while the popup is closed, so the next UIOn finds it and lists the
    // close there.
    GameUI* run = GameObject::Create("GameUI")->AddComponent<GameUI>();
    p->UIOn();
    EXPECT_EQ(run->escActionList.size(), 1u);
    BackKey();
    EXPECT_FALSE(IsOpen(p));
    EXPECT_TRUE(run->escActionList.empty());
}

TEST_F(PopupTest, TextsAreKeptAndShown) {
    PopupObj* p = manager->CreateNormalPopup(2);
    p->SetTitle("Notice");
    p->SetBody("Quit the game?");
    p->SetButton1Text("Cancel");
    p->SetButton2Text("Quit");
    EXPECT_EQ(p->title, "Notice");
    EXPECT_EQ(p->titleLabel->text(), "Notice");
    EXPECT_EQ(p->bodyLabel->text(), "Quit the game?");
    EXPECT_EQ(p->button1TextLabel->text(), "Cancel");
    EXPECT_EQ(p->button2TextLabel->text(), "Quit");
    p->SetButton2Sprite("common_btn_yellow");
    // The sprite is set on the button as its normal sprite, so the button's own state changes keep
    // using it.
    EXPECT_EQ(p->button2Obj->GetComponent<engine::UIButton>()->normalSprite(), "common_btn_yellow");
}

TEST_F(PopupTest, FloatingMessageRestartsItsMoveAndHidesAtTheEnd) {
    GameObject* o = app.templates().Instantiate(manager->textPopupPrefab);
    ASSERT_NE(o, nullptr);
    TextPopup* message = o->AddComponent<TextPopup>();
    message->SetBody("+100");
    message->SetColor(1, 0.5f, 0, 1);
    // Sets a move from (0, 0, 0) to (0, 200, 0) lasting 1.5 seconds.
    message->SetTween(0, 0, 0, 0, 200, 0, 1.5f);
    EXPECT_EQ(message->bodyLabel->color(), (engine::Color{1, 0.5f, 0, 1}));
    LobbyUI* lobby = GameObject::Create("Lobby")->AddComponent<LobbyUI>();
    message->UIOn();
    // Unlike the popups above, a floating message does not register a close, so the back key
    // passes it by.
    EXPECT_TRUE(lobby->escActionList.empty());
    app.RunSeconds(0.75);
    EXPECT_TRUE(o->activeSelf());
    EXPECT_GT(o->transform().localPosition().y, 50);
    message->UIOn();  // starts over from the beginning
    // The position is back at the start as soon as UIOn returns, before another frame has run.
    EXPECT_EQ(o->transform().localPosition().y, 0);
    // Measured from the restart, 1.6 seconds is just past the 1.5 second move. The end of the move
    // hides the object and leaves the tween disabled.
    app.RunSeconds(1.6);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_FALSE(message->tweenPosition->enabled());
}

}  // namespace
