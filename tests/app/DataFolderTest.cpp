#include "engine/DataFolderLock.h"
#include "tests/app/MainJob.h"
#include "tests/app/MainJobRun.h"
#include "tests/engine-util/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string_view>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testutil::RunMainJob;

class DataFolderTest : public testutil::TempDataFolder {
protected:
    // A refusal before the play: the exit code, nothing on stdout and one line naming what.
    static void ExpectRefused(const testutil::MainJobRun& run, int exitCode, const std::string& named) {
        EXPECT_EQ(run.exitCode, exitCode) << run.Describe();
        EXPECT_TRUE(run.out.empty()) << run.Describe();
        ASSERT_EQ(run.err.size(), 1u) << run.Describe();
        EXPECT_NE(run.err[0].find(named), std::string::npos) << run.err[0];
    }
};

// A second play on a folder in use refuses at once and touches nothing in it; once the holder is
// gone the folder plays again.
TEST_F(DataFolderTest, ASecondPlayOnAFolderInUseIsRefused) {
    const fs::path data = folder / "data";
    {
        const engine::DataFolderLock held(data);
        ASSERT_EQ(held.outcome(), engine::DataFolderLock::Outcome::HELD);
        const auto run = RunMainJob({"play", "--data-dir", data.string(), "--max-maps", "1"});
        ExpectRefused(run, 3, data.string());
        EXPECT_FALSE(fs::exists(data / "backend.db"));
        EXPECT_FALSE(fs::exists(data / "settings.json"));
    }
    const auto run = RunMainJob({"play", "--data-dir", data.string(), "--max-maps", "1"});
    EXPECT_TRUE(runtest::StoppedAtMapLimit(run)) << run.Describe();
}

// The lock is the system's: a holder killed outright leaves nothing that keeps the folder held.
TEST_F(DataFolderTest, TheLockGoesWithItsProcess) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        const engine::DataFolderLock held(folder);
        const char held_ = held.outcome() == engine::DataFolderLock::Outcome::HELD ? 'y' : 'n';
        (void)!::write(ready[1], &held_, 1);
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    EXPECT_EQ(engine::DataFolderLock(folder).outcome(), engine::DataFolderLock::Outcome::IN_USE);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(engine::DataFolderLock(folder).outcome(), engine::DataFolderLock::Outcome::HELD);
    ::close(ready[0]);
    ::close(ready[1]);
}

// Settings that a crash or a disk damaged, and the settings of a folder from before the device id
// had a file of its own: the next play signs into the same account.
TEST_F(DataFolderTest, TheAccountOutlivesDamagedAndOldSettings) {
    struct Case {
        const char* name;
        // Turns the first play's folder into the one the second play meets.
        std::function<void(const fs::path& data)> change;
        const char* aside;  // the damaged file kept, if any
    };
    const Case cases[] = {
        {"damaged settings",
         [](const fs::path& data) { std::ofstream(data / "settings.json", std::ios::trunc) << "{\"keys\": {\"lastLo"; },
         "settings.json.damaged"},
        {"an old folder's settings",
         [](const fs::path& data) {
             std::ifstream in(data / "device-id");
             std::string id;
             in >> id;
             fs::remove(data / "device-id");
             std::ofstream(data / "settings.json", std::ios::trunc)
                 << nlohmann::json{{"keys", {{"deviceId", {{"text", id}}}, {"lastLogin", {{"int", 1}}}}}}.dump();
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = folder / c.name;
        const auto first = RunMainJob({"play", "--data-dir", data.string(), "--max-maps", "1"});
        ASSERT_TRUE(runtest::StoppedAtMapLimit(first)) << first.Describe();
        const auto before = first.Events("signin");
        ASSERT_EQ(before.size(), 1u) << first.Describe();
        c.change(data);
        const auto second = RunMainJob({"play", "--data-dir", data.string(), "--max-maps", "1"});
        EXPECT_TRUE(runtest::StoppedAtMapLimit(second)) << second.Describe();
        const auto after = second.Events("signin");
        ASSERT_EQ(after.size(), 1u) << second.Describe();
        EXPECT_EQ(after[0]["playerId"], before[0]["playerId"]);
        EXPECT_EQ(after[0]["account"], "returning");
        if (c.aside != nullptr) {
            EXPECT_TRUE(fs::exists(data / c.aside));
        }
        EXPECT_TRUE(fs::exists(data / "device-id"));
    }
}

// Every file of a folder with its text, the lock's file aside.
std::map<std::string, std::string> Snapshot(const fs::path& data) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (!entry.is_regular_file() || entry.path().filename() == engine::DataFolderLock::kFileName) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files[fs::relative(entry.path(), data).string()] = text.str();
    }
    return files;
}

// A played account's folder with a file damaged, emptied or lost: the device id is taken back from
// its copy, and a folder whose account cannot be reached is refused with one line naming the file,
// before anything in it changes.
TEST_F(DataFolderTest, ADamagedOrLostAccountFileIsRecoveredOrRefusedWithNothingWritten) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& data)> damage;
        const char* named;  // the refusal's file; nothing: the same account plays on
    };
    const auto write = [](const char* file, const char* text) {
        return [file, text](const fs::path& data) { std::ofstream(data / file, std::ios::trunc) << text; };
    };
    const auto remove = [](std::vector<const char*> files) {
        return [files](const fs::path& data) {
            for (const char* file : files) fs::remove(data / file);
        };
    };
    const Case cases[] = {
        {"device id damaged", write("device-id", "\x01\x02 not an id"), nullptr},
        {"device id deleted", remove({"device-id"}), nullptr},
        {"device id and its copy deleted", remove({"device-id", "device-id.copy"}), "device-id"},
        {"device id and its copy emptied",
         [&](const fs::path& data) {
             write("device-id", "")(data);
             write("device-id.copy", "")(data);
         },
         "device-id"},
        {"database deleted", remove({"backend.db"}), "backend.db is missing"},
        {"database emptied", write("backend.db", ""), "backend.db is empty"},
        {"database read-only",
         [](const fs::path& data) {
             fs::permissions(data / "backend.db", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                             fs::perm_options::remove);
         },
         "backend.db is read-only"},
    };
    const fs::path played = folder / "played";
    const auto first = RunMainJob({"play", "--data-dir", played.string(), "--max-maps", "1"});
    ASSERT_TRUE(runtest::StoppedAtMapLimit(first)) << first.Describe();
    const auto before = first.Events("signin");
    ASSERT_EQ(before.size(), 1u) << first.Describe();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = folder / c.name;
        fs::copy(played, data, fs::copy_options::recursive);
        c.damage(data);
        const auto damaged = Snapshot(data);
        const auto run = RunMainJob({"play", "--data-dir", data.string(), "--max-maps", "1"});
        if (c.named != nullptr) {
            ExpectRefused(run, 2, c.named);
            EXPECT_EQ(Snapshot(data), damaged) << "a refused folder was written";
            continue;
        }
        EXPECT_TRUE(runtest::StoppedAtMapLimit(run)) << run.Describe();
        const auto after = run.Events("signin");
        ASSERT_EQ(after.size(), 1u) << run.Describe();
        EXPECT_EQ(after[0]["playerId"], before[0]["playerId"]);
        EXPECT_EQ(after[0]["account"], "returning");
        std::ifstream id(data / "device-id");
        std::string text;
        id >> text;
        EXPECT_EQ(text.size(), 32u) << "the file is whole again";
    }
}

// A data folder that cannot be made or opened is named in one line, before anything runs.
TEST_F(DataFolderTest, AFolderThatCannotBeOpenedIsNamed) {
    std::ofstream(folder / "file") << "not a folder";
    struct Case {
        const char* name;
        fs::path dataDir;
    };
    const Case cases[] = {
        {"a file", folder / "file"},
        {"below a file", folder / "file" / "data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefused(RunMainJob({"play", "--data-dir", c.dataDir.string()}), 2, c.dataDir.string());
    }
}

// A missing or partial resource tree is refused before the data folder is made, so nothing is
// left behind that the next play would take for an account.
TEST_F(DataFolderTest, APartialResourceTreeIsRefusedBeforeAnythingIsWritten) {
    const fs::path whole = RUNSLASH_RESOURCE_TREE;
    struct Case {
        const char* name;
        const char* removed;  // from a copy of the built tree; nothing: the tree is not there
    };
    const Case cases[] = {
        {"no tree", nullptr},
        {"a table missing", "Json/01.txt"},
        {"the back end's seed missing", "Backend"},
        {"no maps", "Maps"},
        {"no content", "Content"},
        {"a map a stage row names missing", "Maps/100.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path tree = folder / "tree";
        fs::remove_all(tree);
        if (c.removed != nullptr) {
            fs::copy(whole, tree, fs::copy_options::recursive);
            fs::remove_all(tree / c.removed);
        }
        const fs::path data = folder / "data";
        const auto run = RunMainJob({"play", "--data-dir", data.string(), "--resources", tree.string()});
        ExpectRefused(run, 2, "--resources");
        if (c.removed != nullptr && std::string_view(c.removed) == "Maps/100.json") {
            EXPECT_NE(run.err.at(0).find("Maps/100"), std::string::npos) << run.err[0];
        }
        EXPECT_FALSE(fs::exists(data)) << "the refused play made its data folder";
    }
}

// Content that does not read is said, and the play stops with a line, never claiming what did not
// happen: a table of garbage is named on stderr and the sign-in that falls through is no sign-in;
// a map that does not load stops the play before a run is played with a hole in it.
TEST_F(DataFolderTest, ContentThatDoesNotReadIsNamedAndStopsThePlay) {
    const fs::path whole = RUNSLASH_RESOURCE_TREE;
    struct Case {
        const char* name;
        const char* file;
        const char* named;   // on stderr
        const char* reason;  // of the stop line
    };
    const Case cases[] = {
        {"a table of garbage", "Json/05.txt", "Json/05", "signInFailed"},
        {"a map of garbage", "Maps/100.json", nullptr, "contentError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path tree = folder / "tree";
        fs::remove_all(tree);
        fs::copy(whole, tree, fs::copy_options::recursive);
        std::ofstream(tree / c.file, std::ios::trunc) << "garbage, not a table";
        const fs::path data = folder / c.name;
        const auto run =
            RunMainJob({"play", "--data-dir", data.string(), "--resources", tree.string(), "--stage", "1"});
        EXPECT_EQ(run.exitCode, 1) << run.Describe();
        if (c.named != nullptr) {
            ASSERT_FALSE(run.err.empty()) << run.Describe();
            EXPECT_NE(run.err[0].find(c.named), std::string::npos) << run.err[0];
        }
        const auto stops = run.Events("stop");
        ASSERT_EQ(stops.size(), 1u) << run.Describe();
        EXPECT_EQ(stops[0].value("reason", ""), c.reason);
        EXPECT_TRUE(run.Events("runEnd").empty()) << run.Describe();
        const auto summary = run.Events("summary");
        ASSERT_EQ(summary.size(), 1u) << run.Describe();
        if (std::string_view(c.reason) == "signInFailed") {
            EXPECT_EQ(summary[0]["signedIn"], false);
        }
    }
}

}  // namespace
