#include "engine/DataFolderLock.h"
#include "tests/app/MainJob.h"
#include "tests/app/MainJobRun.h"
#include "tests/engine-util/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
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
        ExpectRefused(RunMainJob({"play", "--data-dir", data.string(), "--resources", tree.string()}), 2,
                      "--resources");
        EXPECT_FALSE(fs::exists(data)) << "the refused play made its data folder";
    }
}

}  // namespace
