// Quitting the game in the lobby leaves local notifications: full stamina, full patrol and the
// event's last day, by the push switches; the next lobby cancels them.
#include "tests/lobby/LobbyFixture.h"

#include "data/MultiString.h"
#include "engine/devices/Devices.h"
#include "engine/devices/LocalNotificationScheduler.h"

#include <gtest/gtest.h>

namespace {

using lobbytest::SampleLobby;
using engine::DateTime;

// Swaps the device's notification service for a scheduler that the tests can read: its scheduled
// list holds what a quit left behind, and cancelAllCount tells how often everything was cancelled.
class QuitNotifications : public SampleLobby {
protected:
    QuitNotifications() {
        auto made = std::make_unique<engine::LocalNotificationScheduler>();
        // The raw pointer is taken before ownership moves to Devices. It is a borrowed view, not
        // to be used once the destructor has called Reset.
        scheduler = made.get();
        engine::Devices::Main().notifications = std::move(made);
    }
    // The push switches and the language are static and outlive the test, so they are put back for
    // whichever test runs next.
    ~QuitNotifications() override {
        LoginManager::pushOn = LoginManager::pushNightOn = true;
        LoginManager::language = 2;
        engine::Devices::Main().Reset();
    }
    // The texts scheduled by a quit in the lobby, with their delays in minutes.
    std::vector<std::pair<std::string, double>> Quit() {
        // Clearing first makes the result belong to this quit alone. The handler is called
        // directly and the application keeps running, so one lobby can be quit several times.
        scheduler->scheduled.clear();
        LobbyUI::instance->OnApplicationQuit();
        std::vector<std::pair<std::string, double>> found;
        for (const auto& n : scheduler->scheduled) found.emplace_back(n.text, n.delaySeconds / 60.0);
        return found;
    }
    engine::LocalNotificationScheduler* scheduler = nullptr;
};

// The delay is the missing points times the recovery time: (30 - 10) * 5 = 100 minutes. The hour
// at which the notification would arrive decides about the night, not the hour of quitting: 20:40
// is still allowed, 21:40 is not.
TEST_F(QuitNotifications, FullStaminaAtItsTimeUnlessItFallsAtNightWithoutNightPush) {
    // The sample recovers a point every 5 minutes, up to 30.
    struct Case {
        const char* name;
        DateTime now;
        int stamina;
        bool nightPush;
        double minutes;  // -1: none
    };
    const Case cases[] = {
        {"twenty points from 19:00: 20:40", DateTime::Of(2027, 1, 5, 19, 0, 0), 10, false, 100},
        {"twenty points from 20:00: 21:40, dropped", DateTime::Of(2027, 1, 5, 20, 0, 0), 10, false, -1},
        {"the same with night push", DateTime::Of(2027, 1, 5, 20, 0, 0), 10, true, 100},
        {"full stamina: none", DateTime::Of(2027, 1, 5, 10, 0, 0), 30, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetServerTime(c.now);
        Player& player = *LoginManager::player;
        player.stamina = c.stamina;
        // Recovery starts at this very moment, so no part of a point has been earned yet and the
        // full 100 minutes remain.
        player.staminaRecoverStartTime = ServerTime();
        // A patrol begun two days ago is already full and schedules nothing, which leaves stamina
        // as the one possible entry.
        player.patrolStartTime = ServerTime().AddDays(-2);
        // The lobby's settings panel reads the stored switch at its start.
        engine::SettingsStore::Main().SetInt("agree_push_night", c.nightPush ? 1 : 0);
        LobbyUI* lobby = Enter();
        ASSERT_NE(lobby, nullptr);
        const auto found = Quit();
        if (c.minutes < 0) {
            EXPECT_TRUE(found.empty());
        } else {
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0].first, MultiString::Text("message_push_maxStamina"));
            EXPECT_NEAR(found[0].second, c.minutes, 0.1);
        }
        // Each case needs a new lobby, because the night switch is read when the lobby starts. The
        // whole tree goes, from the root down, and a frame runs before the next Enter.
        engine::GameObject::DestroyImmediate(lobby->transform().root()->gameObject());
        app->RunFrames(1);
    }
}

TEST_F(QuitNotifications, ThePatrolAndTheEventReminderByLanguage) {
    Player& player = *LoginManager::player;
    player.patrolStartTime = ServerTime().AddHours(-2);  // full 10 hours from now
    player.eventUid = 4;
    player.eventType = 1;
    // The reminder falls on the day before the end date, so on the 9th, at an hour that depends on
    // the language.
    player.eventEndDate = DateTime::Of(2027, 1, 10, 5, 0, 0);
    LobbyUI* lobby = Enter();
    ASSERT_NE(lobby, nullptr);
    struct Case {
        const char* name;
        int language;
        DateTime reminder;
    };
    const Case cases[] = {
        {"Korean at noon", 1, DateTime::Of(2027, 1, 9, 12, 0, 0)},
        {"French in the evening", 6, DateTime::Of(2027, 1, 9, 21, 0, 0)},
        {"English at midnight", 2, DateTime::Of(2027, 1, 9, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lobby stays the same for all cases, so the language has to be read at the moment of
        // quitting and not at entry.
        LoginManager::language = c.language;
        const auto found = Quit();
        // Stamina adds no entry here. The patrol comes first and the event second, and the checks
        // below rely on that order.
        ASSERT_EQ(found.size(), 2u);
        EXPECT_EQ(found[0].first, MultiString::Text("message_push_maxPatrol"));
        EXPECT_NEAR(found[0].second, 600, 0.1);
        EXPECT_EQ(found[1].first, MultiString::Text("message_event_endPush"));
        // The expected delay is worked out after the quit, when the clock may have moved on a
        // little; 0.1 minutes leaves six seconds for that.
        EXPECT_NEAR(found[1].second, (c.reminder - ServerTime()).TotalMinutes(), 0.1);
    }
    // The patrol and the event are still due, so the empty result comes from the switch alone.
    LoginManager::pushOn = false;
    EXPECT_TRUE(Quit().empty()) << "push off: nothing";
}

TEST_F(QuitNotifications, TheNextLobbyCancelsThemAll) {
    Enter();
    // Read after the first entry, which may have cancelled by itself, so that the difference of
    // one belongs to the second lobby.
    const int before = scheduler->cancelAllCount;
    engine::GameObject::DestroyImmediate(LobbyUI::instance->transform().root()->gameObject());
    Enter();
    EXPECT_EQ(scheduler->cancelAllCount, before + 1);
}

}  // namespace
