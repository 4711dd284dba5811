// The version gate as a player meets it: a guest sign-in from the start scene against title data
// that list this build's version, do not list it, or announce downtime.
#include "backend/Operation.h"
#include "client/PopupObj.h"
#include "data/MultiString.h"
#include "engine/Input.h"
#include "engine/devices/LocalUrlOpener.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISystem.h"
#include "tests/online/AccountFixture.h"

#include <nlohmann/json.hpp>

namespace {

using onlinetest::Showing;
using onlinetest::Shown;

// Adds to the account fixture a way to change the announced versions and to see which popups stand
// on the start scene.
class VersionGateTest : public onlinetest::AccountTest {
protected:
    // Version, gate and popup handle are static. Left as the last case set them, they would make a
    // later test's sign-in meet a closed gate.
    ~VersionGateTest() override {
        LoginManager::version = LoginManager::kDataVersion;
        LoginManager::versionGate = LoginManager::VersionGate::ADMIT;
        LoginManager::oldVersionPopup = {};
    }

    // The sample seed with another version list.
    void ListVersions(const std::string& versionAll) {
        // Read from the file each time, so a case differs from the sample in its version list
        // alone and nothing carries over from the case before.
        std::ifstream file(std::string(RUNSLASH_SOURCE_DIR) + "/Resources/Backend/seed.json");
        nlohmann::json seed = nlohmann::json::parse(file);
        seed["titleData"]["VersionAll"] = versionAll;
        ASSERT_TRUE(backend.LoadSeed(seed.dump()).Ok());
    }

    // Expected texts come from the same table as the popup's labels, so the checks hold in
    // whichever language is set.
    static std::string Text(const char* code) { return MultiString::instance->GetString(code); }

    // The popups open on the start scene's popup root.
    std::vector<PopupObj*> OpenPopups() {
        // Looks at direct children of the root only, and leaves out popups that exist but are
        // hidden.
        std::vector<PopupObj*> open;
        for (engine::Transform* child : start->popupRoot->transform().Children()) {
            auto* popup = child->gameObject()->GetComponent<PopupObj>();
            if (Showing(popup)) open.push_back(popup);
        }
        return open;
    }
};

TEST_F(VersionGateTest, OnlyAListedVersionSignsInAndEachGateShowsItsPopup) {
    struct Case {
        const char* name;
        const char* versionAll;
        int version;
        // The popup's body code; none when the version is admitted.
        const char* popupBody;
    };
    // Being listed is what counts, not being newer: 27 against 28/29 and 28 against 26/27 end at
    // the same popup. With -1 first, downtime wins although 27 is listed too.
    const Case cases[] = {
        {"a listed version", "26/27_note", 27, nullptr},
        {"an older version than those listed", "28/29", 27, "message_oldVersion"},
        {"a client newer than every entry", "26/27", 28, "message_oldVersion"},
        {"downtime first", "-1/27", 27, "message_downtime"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListVersions(c.versionAll);
        LoginManager::version = c.version;
        // The cases share one application and fixture, so the counters start from zero for each.
        gatePassed = loginChoices = 0;
        int gatesClosed = 0;
        LoginManager::onVersionGateClosed = [&](PopupObj&, const std::string&) { ++gatesClosed; };
        SignInToSceneChoice();
        // An admitted version goes on to the scene choice and has no popup to look at, so the rest
        // of the loop body is for closed gates.
        if (c.popupBody == nullptr) {
            EXPECT_EQ(gatePassed, 1);
            EXPECT_EQ(LoadingSceneController::nextScene, "Game");
            EXPECT_TRUE(OpenPopups().empty());
            continue;
        }
        EXPECT_EQ(gatesClosed, 1);
        const std::vector<PopupObj*> open = OpenPopups();
        ASSERT_EQ(open.size(), 1u) << "the gate's popup on the start scene";
        PopupObj* popup = open.front();
        EXPECT_EQ(popup, LoginManager::oldVersionPopup.Get());
        EXPECT_EQ(popup->titleLabel->text(), Text("word_notice"));
        EXPECT_EQ(popup->bodyLabel->text(), Text(c.popupBody));
        EXPECT_EQ(popup->button1TextLabel->text(), Text("word_confirm"));
        EXPECT_FALSE(popup->button2Obj->activeSelf()) << "one button";
        // Long enough for a sign-in failure or a late gate to show itself. A closed gate must be
        // the last word, so neither counter may move.
        app.RunSeconds(40.0);
        EXPECT_EQ(gatePassed, 0);
        EXPECT_EQ(loginChoices, 0) << "no sign-in failure follows a gate";
        EXPECT_TRUE(LoadingSceneController::nextScene.empty());
        // The reference cast throws if another kind of opener is installed. Clearing the list
        // makes sure that an address found later was opened by this popup's button.
        auto& opened = dynamic_cast<engine::LocalUrlOpener&>(*engine::Devices::Main().urls).opened;
        opened.clear();
        const bool downtime = std::string(c.popupBody) == "message_downtime";
        // Downtime leaves the waiting message up, which by now says the sign-in takes long.
        EXPECT_EQ(Showing(start->screenPopupObj), downtime);
        if (downtime) {
            EXPECT_EQ(Shown(start->screenPopupObj), Text("message_delayLogin"));
        }

        // One tap, two outcomes: after downtime the confirm asks the application to quit and opens
        // nothing, and for an old version it opens the store and the application keeps running.
        Tap(popup->button1Obj);
        EXPECT_FALSE(Showing(popup));
        if (downtime) {
            EXPECT_TRUE(app.quitRequested()) << "its confirm quits";
            EXPECT_TRUE(opened.empty());
        } else {
            EXPECT_EQ(opened, std::vector<std::string>{LoginManager::StoreAddress()}) << "its confirm opens the store";
            EXPECT_FALSE(app.quitRequested());
        }
        // Destroyed at once, not at the end of a frame, so the next case begins without this popup
        // under the root.
        engine::GameObject::DestroyImmediate(popup->gameObject());
    }
}

}  // namespace
