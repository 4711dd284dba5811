// The nickname change on the sample lobby over the embedded back end: the filter's character set,
// lengths and banned words (the sample list has Windows line ends), the list not loaded yet, the
// free first change and the paid ones, and a name another account holds.
#include "tests/lobby/LobbyFixture.h"

#include "data/MultiString.h"
#include "engine/FindChild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "lobby/ChangeNicknameUI.h"
#include "lobby/NicknameFilter.h"
#include "lobby/PlayerInfoPopup.h"
#include "lobby/PlayerInfoUI.h"

#include <gtest/gtest.h>

namespace {

// Each test types names into the nickname panel and compares the message shown, the display name
// and the jewels. The name and the banned words are static in LoginManager, so both ends of a test
// reset them. The words arrive some frames after the lobby is entered, which is why Open normally
// waits before showing the panel. An accepted name closes the panel and a refused one leaves it
// open, so a test that goes on after a success has to open it again.
class Nickname : public lobbytest::OnlineLobby {
protected:
    Nickname() {
        LoginManager::badNicksReady = false;
        LoginManager::badNicks.clear();
        // With the given name still in place the account counts as never renamed, which makes its
        // first change free.
        LoginManager::displayName = ChangeNicknameUI::GivenName();
    }
    ~Nickname() override {
        LoginManager::displayName.clear();
        LoginManager::badNicksReady = false;
        LoginManager::badNicks.clear();
    }
    // The panel as the profile popup's nickname button opens it, once the word list has loaded.
    ChangeNicknameUI& Open(bool loaded = true) {
        // Tests call this again after an accepted name, so an existing lobby is reused. Passing
        // false skips the wait, either because the words are already there or because the test
        // needs them missing.
        LobbyUI* lobby = LobbyUI::instance != nullptr ? LobbyUI::instance : Enter();
        if (loaded) app->RunFrames(20);
        lobby->playerInfoPopup->UIOn();
        engine::FindChildComponent<engine::UIButton>(lobby->playerInfoPopup->ui, "NicknameButton")->onClick.Execute();
        EXPECT_TRUE(lobby->changeNicknameUI->IsOpen());
        return *lobby->changeNicknameUI;
    }
    // Types a name into the open panel and presses change; the message shown, "" for none.
    std::string Try(ChangeNicknameUI& panel, const std::string& name) {
        // Clearing first makes "" mean that this attempt showed no message, not that an older one
        // was kept.
        LobbyUI::instance->lastTextPopup.clear();
        panel.InputClick();
        panel.input->SetValue(name);
        panel.ChangeButtonClick();
        app->RunFrames(2);
        return LobbyUI::instance->lastTextPopup;
    }
    static std::string Text(const char* code) { return MultiString::Text(code); }
};

TEST_F(Nickname, TheFilterRefusesWhatItShould) {
    const std::string twelve = "abcdefghijkl";
    struct Case {
        const char* name;
        std::string nickname;
        const char* message;
    };
    // Lengths count UTF-16 units and not bytes: the three characters of the Hangul row take nine
    // bytes and pass, while twelve letters and a combining mark make thirteen and fail. Some
    // literals are split before "cd" because a hex escape would otherwise take in the letters c
    // and d.
    const Case cases[] = {
        {"a space", "ab cd", "message_nickname_fail"},
        {"an emoji", "ab\xF0\x9F\x98\x80" "cd", "message_nickname_fail"},
        {"an underscore", "ab_cd", "message_nickname_fail"},
        {"a full stop", "ab.cd", "message_nickname_fail"},
        {"a hyphen", "ab-cd", "message_nickname_fail"},
        {"not UTF-8", "ab\xC0\xAF" "cd", "message_nickname_fail"},
        {"two characters", "ab", "message_nickname_fail"},
        {"thirteen characters", twelve + "m", "message_nickname_fail"},
        {"twelve and a combining mark", twelve + "\xCC\x81", "message_nickname_fail"},
        {"a banned word of a line with a carriage return", "xadminx", "message_nickname_fail"},
        {"a banned word with its spaces trimmed", "mygamemaster", "message_nickname_fail"},
        {"the banned word in other case", "xOPERATORx", nullptr},
        {"three characters", "abc", nullptr},
        {"twelve characters", twelve, nullptr},
        {"Hangul, kana and ideographs", "\xEA\xB0\x80\xE3\x81\x82\xE4\xB8\x80", nullptr},
        {"Latin letters with marks", "\xC3\xA9l\xC3\xA8ve", nullptr},
    };
    ChangeNicknameUI& panel = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = LoginManager::displayName;
        EXPECT_EQ(Try(panel, c.nickname), c.message != nullptr ? Text(c.message) : "");
        EXPECT_EQ(LoginManager::displayName, c.message != nullptr ? before : c.nickname);
        // Accepted rows close the panel and end the free change, so it is reopened and the jewels
        // are topped up to pay for the next accepted name.
        if (!panel.IsOpen()) Open(false);
        LoginManager::player->SetJewel(1000);
    }
}

TEST_F(Nickname, NoNamePassesBeforeTheListHasLoaded) {
    ChangeNicknameUI& panel = Open(false);
    EXPECT_EQ(LoginManager::CheckNickName("abc"), -1);
    // Try runs only two frames, too few for the list to arrive, so the name is turned away with
    // its own message and the same name passes later.
    EXPECT_EQ(Try(panel, "abcd"), Text("message_nickname_unload"));
    app->RunFrames(20);
    EXPECT_EQ(LoginManager::badNicks.front(), "admin") << "trimmed";
    EXPECT_EQ(Try(panel, "abcd"), "");
    EXPECT_EQ(LoginManager::displayName, "abcd");
}

TEST_F(Nickname, TheFirstChangeIsFreeAndLaterOnesCostJewels) {
    Player& player = *LoginManager::player;
    player.SetJewel(0);
    ChangeNicknameUI& panel = Open();
    EXPECT_FALSE(panel.useJewel);
    EXPECT_EQ(panel.priceLabel->text(), Text("word_free"));
    EXPECT_EQ(panel.input->value(), Text("message_nickname_baseTest"));
    // The field opens with this prompt text, and submitting it unchanged is treated like an empty
    // name.
    EXPECT_EQ(Try(panel, Text("message_nickname_baseTest")), Text("message_nickname_null"));
    EXPECT_EQ(Try(panel, ""), Text("message_nickname_null"));
    EXPECT_EQ(Try(panel, "First"), "");
    EXPECT_EQ(player.GetJewel(), 0);
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_EQ(LobbyUI::instance->playerInfoPopup->nicknameLabel->text(), "First");
    EXPECT_EQ(LobbyUI::instance->playerInfoUI->nicknameLabel->text(), "First");

    Open(false);
    EXPECT_TRUE(panel.useJewel);
    EXPECT_EQ(panel.priceLabel->text(), "100");
    // The player's own current name is refused before the price is looked at, since the balance is
    // still 0 here.
    EXPECT_EQ(Try(panel, "First"), Text("message_nickname_duplicate"));
    EXPECT_EQ(Try(panel, "a b"), Text("message_nickname_fail")) << "the filter comes before the jewels";
    EXPECT_EQ(Try(panel, "Second"), Text("message_notEnough_jewel"));
    // 150 jewels cover the price of 100 and leave 50.
    player.SetJewel(150);
    EXPECT_EQ(Try(panel, "Second"), "");
    EXPECT_EQ(player.GetJewel(), 50);
    EXPECT_EQ(LoginManager::displayName, "Second");
}

TEST_F(Nickname, ANameAnotherAccountHoldsIsRefusedByTheBackEnd) {
    // A second client on the same back end, logged in under another device id, takes the name
    // first. The local checks know nothing of it, so the refusal has to come from the server.
    backend::EmbeddedClient other(backend);
    other.LoginWithCustomID({backend.Settings().titleId, "device-2", true, {}}, [](const auto&) {}, {});
    other.UpdateUserTitleDisplayName("Taken", [](const auto&) {}, {});
    app->RunFrames(2);
    LoginManager::displayName = "Mine";
    LoginManager::player->SetJewel(500);
    ChangeNicknameUI& panel = Open();
    EXPECT_EQ(Try(panel, "Taken"), Text("message_nickname_duplicate"));
    EXPECT_TRUE(panel.IsOpen());
    // The block is lifted again after the refusal, so the player can correct the name in the open
    // panel.
    EXPECT_FALSE(panel.blockObj->activeSelf());
    EXPECT_EQ(panel.input->value(), "Taken");
    EXPECT_EQ(LoginManager::displayName, "Mine");
    EXPECT_EQ(LoginManager::player->GetJewel(), 500) << "nothing is charged";
}

TEST(NicknameFilter, BannedWordsAreComparedOrdinally) {
    // The empty word is there because it occurs in every string: if it were compared, the second
    // name would be refused too. Check returns 0 for a refused name and 1 for an accepted one.
    const std::vector<std::string> words{"abc", ""};
    EXPECT_EQ(nickname::Check("xabcx", words), 0);
    EXPECT_EQ(nickname::Check("xABCx", words), 1);
    EXPECT_EQ(nickname::Utf16Length(*nickname::Decode("\xF0\x9F\x98\x80")), 2);
    // Lines are split at the line feed alone, so the carriage return stays on the word until it is
    // trimmed elsewhere.
    EXPECT_EQ(nickname::SplitLines("a\r\nb"), (std::vector<std::string>{"a\r", "b"}));
}

}  // namespace
