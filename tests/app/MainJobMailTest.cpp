// The main job in the lobby claims what a new account is sent and offered: the welcome letter in the
// mail box, the event attendance calendar's day from the event tab, and the start bonus, chosen at
// the entry that offers it and received once its three days have passed.
#include "tests/app/MainJobRun.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class MainJobMail : public ::testing::Test {
protected:
    MainJobMail() { fs::remove_all(root); }
    ~MainJobMail() override { fs::remove_all(root); }

    runtest::MainJobRun Run(const std::string& options = "") {
        return runtest::RunMainJob("play --resources " + std::string(RUNSLASH_RESOURCE_TREE) + " --data-dir " +
                                   folder.string() + " " + options);
    }

    // The `claim` lines of a panel.
    static std::vector<nlohmann::json> Claims(const runtest::MainJobRun& play, const std::string& panel) {
        std::vector<nlohmann::json> found;
        for (const auto& claim : play.Events("claim")) {
            if (claim.value("panel", "") == panel) found.push_back(claim);
        }
        return found;
    }

    // The count a grant's cell of that icon shows, empty without one.
    static std::string Count(const nlohmann::json& lines, const std::string& icon) {
        for (const auto& cell : lines) {
            if (cell.value("icon", "") == icon) return cell.value("count", "");
        }
        return "";
    }

    fs::path root = fs::temp_directory_path() / ("runslash-mainjob-mail-" + std::to_string(::getpid()));
    fs::path folder = root / "data";
};

TEST_F(MainJobMail, TheLettersTheCalendarsDayAndTheStartBonusAreClaimedByTheirButtons) {
    std::vector<runtest::MainJobRun> plays;
    // The second play's level-up tutorial offers the start bonus; the fourth comes three days later.
    for (const char* options : {"", "--stage 2", "", "--wait 3d"}) {
        plays.push_back(Run(options));
        ASSERT_EQ(plays.back().exitCode, 0) << plays.back().text;
    }
    const auto all = [&](const std::string& panel) {
        std::vector<nlohmann::json> found;
        for (const auto& play : plays) {
            for (const auto& claim : Claims(play, panel)) found.push_back(claim);
        }
        return found;
    };

    // The title news running and the welcome letter, at once through the box's claim-all, once.
    const auto mail = all("mail");
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0].at("reason"), 17);
    EXPECT_EQ(mail[0].at("result"), "claimed");
    const auto& mails = mail[0].at("mails");
    for (const char* id : {"news_welcome", "news_notice", "news_gift"}) {
        EXPECT_NE(std::find(mails.begin(), mails.end(), id), mails.end()) << id << " " << mails;
    }
    EXPECT_EQ(mails.size(), 4u) << "and the letter " << mails;
    EXPECT_EQ(Count(mail[0].at("lines"), "icon_jewel"), "500") << "100, 300 and the letter's 100\n" << mail[0];

    // The event calendar's first day, none again the same game day, the next three days later.
    const auto calendar = all("eventAttendance");
    ASSERT_EQ(calendar.size(), 2u);
    EXPECT_EQ(calendar[0].at("day"), 1);
    EXPECT_EQ(calendar[1].at("day"), 2);
    for (const auto& day : calendar) {
        EXPECT_EQ(day.at("reason"), 11);
        EXPECT_EQ(day.at("uid"), 102);
        EXPECT_FALSE(day.at("lines").empty()) << day;
    }

    // The start bonus: chosen at the entry that offered it, received three days later.
    const auto bonus = all("startBonus");
    ASSERT_EQ(bonus.size(), 2u);
    EXPECT_EQ(bonus[0].at("kind"), "choice");
    EXPECT_EQ(bonus[1].at("kind"), "receive");
    EXPECT_EQ(bonus[1].at("uid"), bonus[0].at("uid"));
    EXPECT_EQ(bonus[1].at("reason"), 30);
    EXPECT_FALSE(bonus[1].at("lines").empty()) << bonus[1];

    // Every claim was a tap on the panel's own buttons.
    for (const auto& play : plays) {
        const auto taps = play.Taps();
        for (const char* panel : {"mail", "eventAttendance", "startBonus"}) {
            if (Claims(play, panel).empty()) continue;
            EXPECT_NE(std::find(taps.begin(), taps.end(), std::string(panel) + "/claim"), taps.end()) << panel;
        }
    }
}

}  // namespace
