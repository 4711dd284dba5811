// The main job back in the lobby after a run, several times on one data folder: the lobby's entry
// checks, the daily roll-over once per game day with its attendance panel, which the driver closes.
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

class MainJobLobby : public ::testing::Test {
protected:
    MainJobLobby() { fs::remove_all(root); }
    ~MainJobLobby() override { fs::remove_all(root); }

    runtest::MainJobRun Run(const fs::path& data, const std::string& options = "") {
        return runtest::RunMainJob("play --stage 1 --resources " + std::string(RUNSLASH_RESOURCE_TREE) +
                                   " --data-dir " + data.string() + " " + options);
    }

    // A first play on a new account ends in the equipment tutorial, which starts the next stage
    // from the lobby: the plays after it see the lobby's whole entry.
    void PastTheEquipmentTutorial(const fs::path& data) {
        const auto play = Run(data);
        ASSERT_EQ(play.exitCode, 0) << play.text;
        ASSERT_EQ(play.Events("summary").at(0).at("scene"), "Game") << play.text;
    }

    fs::path root = fs::temp_directory_path() / ("runslash-mainjob-lobby-" + std::to_string(::getpid()));
    fs::path folder = root / "data";
};

TEST_F(MainJobLobby, TheRollOverRunsOnTheFirstLobbyOfEachGameDay) {
    struct Case {
        const char* name;
        const char* options;
        bool newDay;
    };
    const Case cases[] = {
        {"the first whole entry", "", true},
        {"again the same game day", "", false},
        {"a day later", "--wait 1d", true},
    };
    PastTheEquipmentTutorial(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto play = Run(folder, c.options);
        ASSERT_EQ(play.exitCode, 0) << play.text;
        const auto lobby = play.Events("lobby");
        ASSERT_EQ(lobby.size(), 1u) << play.text;
        EXPECT_EQ(lobby[0].at("checks").front(), "unlock");
        const auto day = play.Events("rollOver");
        ASSERT_EQ(day.size(), 1u) << play.text;
        EXPECT_EQ(day[0].at("newDay"), c.newDay);
        EXPECT_EQ(day[0].at("attendance"), c.newDay);
        EXPECT_EQ(day[0].at("saves").at("checked"), c.newDay ? 2 : 1);
        // The attendance panel shows only on a new day, and the driver closes it.
        EXPECT_EQ(play.Events("attendance").size(), c.newDay ? 1u : 0u);
        const auto summary = play.Events("summary");
        ASSERT_EQ(summary.size(), 1u);
        EXPECT_EQ(summary[0].at("scene"), "Lobby");
    }
}

TEST_F(MainJobLobby, ACopiedFolderPlaysTheSameLobbyLines) {
    PastTheEquipmentTutorial(folder);
    const fs::path copy = root / "copy";
    fs::copy(folder, copy, fs::copy_options::recursive);
    const auto first = Run(folder);
    const auto second = Run(copy);
    ASSERT_EQ(first.exitCode, 0) << first.text;
    for (const char* event : {"lobby", "rollOver", "attendance"}) {
        SCOPED_TRACE(event);
        EXPECT_EQ(first.Events(event), second.Events(event));
    }
}

TEST_F(MainJobLobby, A0500PassedInTheLobbyReloadsItThroughStartWithoutASignIn) {
    struct Case {
        const char* name;
        const char* wait;
        bool reloads;
    };
    const Case cases[] = {
        {"a day away passes 05:00", "1d", true},
        {"a minute away does not", "1m", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        PastTheEquipmentTutorial(folder);
        const auto play = Run(folder, std::string("--lobby-wait ") + c.wait);
        ASSERT_EQ(play.exitCode, 0) << play.text;
        EXPECT_EQ(play.Events("signin").size(), 1u) << "one sign-in, at the start";
        EXPECT_EQ(play.Events("reload").size(), c.reloads ? 1u : 0u) << play.text;
        ASSERT_EQ(play.Events("lobbyWait").size(), 1u) << play.text;
        // The scenes after the wait: the start scene, then the lobby again.
        std::vector<std::string> after;
        bool waited = false;
        for (const auto& line : play.lines) {
            waited = waited || line.value("event", "") == "lobbyWait";
            if (waited && line.value("event", "") == "scene") after.push_back(line.at("name"));
        }
        // The account's first tutorial is not cleared: the reload leads to it, as a sign-in would,
        // and the play ends there; `--stage` starts its stage after the sign-in only.
        const std::string ends = c.reloads ? "Game" : "Lobby";
        if (c.reloads) {
            EXPECT_NE(std::find(after.begin(), after.end(), "Start"), after.end()) << play.text;
            ASSERT_FALSE(after.empty());
            EXPECT_EQ(after.back(), ends);
        } else {
            EXPECT_TRUE(after.empty()) << play.text;
        }
        EXPECT_EQ(play.Events("stageStart").size(), 1u);
        EXPECT_EQ(play.Events("lobby").size(), 1u) << play.text;
        EXPECT_EQ(play.Events("summary").at(0).at("scene"), ends);
    }
}

}  // namespace
