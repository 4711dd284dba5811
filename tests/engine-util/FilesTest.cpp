/*
 * Exercises engine::Files against a real disk: which folder it picks, which names it accepts and
 * how a write replaces a file. The FilesFolder tests work on paths and environment variables
 * alone, while the FilesTest ones run in a temporary data folder that the base fixture sets up and
 * removes. Results are checked both through Files itself and through the fixture's raw reads and
 * file count, so a leftover temporary file or a wrong path shows up. The failure tests provoke
 * real errors, with a file size limit or a folder standing in the file's place.
 */
#include "engine/Files.h"
#include "engine/Log.h"

#include "tests/engine-util/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

#include <sys/resource.h>

namespace {

using engine::Files;

class FilesTest : public testutil::TempDataFolder {};

// Restores an environment variable when the test ends.
class ScopedEnv {
public:
    // Copies the old value before changing it, since setenv may invalidate what getenv returned. A
    // null value unsets the variable, which is a different case from setting it to an empty
    // string.
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (previous) ::setenv(name, previous->c_str(), 1);
        else ::unsetenv(name);
    }

private:
    // Kept as a pointer, not a copy, so the text must outlive this object; the tests pass string
    // literals.
    const char* name;
    // Empty when the variable was not set, so the destructor unsets it instead of leaving an empty
    // string behind.
    std::optional<std::string> previous;
};

TEST(FilesFolder, DefaultsToTheUsersDataFolder) {
    struct Case {
        const char* name;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset: "rel/data" with HOME "/home/p" gives
    // "/home/p/.local/share/runslash".
    const Case cases[] = {
        {"data home set", "/xdg/data", "/home/p", "/xdg/data/runslash"},
        {"data home unset", nullptr, "/home/p", "/home/p/.local/share/runslash"},
        {"data home empty", "", "/home/p", "/home/p/.local/share/runslash"},
        {"relative data home is ignored", "rel/data", "/home/p", "/home/p/.local/share/runslash"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        const ScopedEnv home("HOME", c.home);
        EXPECT_EQ(Files::DataFolder(), c.expected);
    }
}

TEST(FilesFolder, TheDriversFolderWinsUntilCleared) {
    const ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    Files::SetDataFolder("/run/here");
    EXPECT_EQ(Files::DataFolder(), "/run/here");
    // An empty path drops the override. No fixture does this for a plain TEST, so without it
    // "/run/here" would leak into later tests.
    Files::SetDataFolder({});
    EXPECT_EQ(Files::DataFolder(), "/xdg/data/runslash");
}

TEST(FilesFolder, RefusesNamesThatLeaveTheFolder) {
    struct Case {
        const char* name;
        bool safe;
    };
    // Names are judged by whole path components: "..data" passes because it merely starts with
    // dots, while "a/.." is refused although it stays inside the folder.
    const Case cases[] = {
        {"Data_4F2A.bin", true}, {"maps/12.json", true}, {"settings.json", true}, {"..data", true},
        {"", false},        {"/etc/passwd", false}, {"..", false},         {"../x", false},
        {"a/../../x", false}, {"a/..", false},       {"./x", false},        {"a//b", false},
        {"a/", false},      {"a\\..\\b", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Files::IsSafeName(c.name), c.safe);
        EXPECT_EQ(Files::PathOf(c.name).has_value(), c.safe);
    }
    // The explicit length keeps the zero byte in the name; built from the literal alone, the view
    // would end at "a", an acceptable name.
    EXPECT_FALSE(Files::IsSafeName(std::string_view("a\0b", 3)));
}

TEST_F(FilesTest, WritesAndReadsTextInTheDataFolder) {
    EXPECT_FALSE(Files::Exists("Data_1.bin"));
    EXPECT_EQ(Files::ReadText("Data_1.bin"), std::nullopt);
    ASSERT_TRUE(Files::WriteText("Data_1.bin", "first"));
    EXPECT_EQ(ReadRaw("Data_1.bin"), "first");
    // The length of 7 carries the zero byte through, so neither writing nor reading may stop at
    // it.
    ASSERT_TRUE(Files::WriteText("Data_1.bin", std::string("sec\0ond", 7)));
    EXPECT_EQ(Files::ReadText("Data_1.bin"), std::string("sec\0ond", 7));
    ASSERT_TRUE(Files::WriteText("maps/new/12.json", "{}"));
    EXPECT_EQ(Files::ReadText("maps/new/12.json"), "{}");
    ASSERT_TRUE(Files::WriteText("empty.txt", ""));
    EXPECT_EQ(Files::ReadText("empty.txt"), "");
    // Data_1.bin, maps/new/12.json and empty.txt; the second write to Data_1.bin replaced the
    // first.
    EXPECT_EQ(FileCount(), 3) << "no temporary file stays behind";

    EXPECT_TRUE(Files::Delete("Data_1.bin"));
    EXPECT_FALSE(Files::Exists("Data_1.bin"));
    EXPECT_TRUE(Files::Delete("Data_1.bin")) << "a missing file counts as deleted";
}

TEST_F(FilesTest, CreatesTheDataFolderOnFirstWrite) {
    Files::SetDataFolder(folder / "not" / "yet");
    ASSERT_TRUE(Files::WriteText("settings.json", "{}"));
    EXPECT_EQ(ReadRaw("not/yet/settings.json"), "{}");
}

TEST_F(FilesTest, RefusesUnsafeNamesWithoutTouchingTheDisk) {
    int errors = 0;
    const int handler = engine::Log::AddHandler([&](std::string_view, std::string_view, engine::LogType type) {
        errors += type == engine::LogType::ERROR;
    });
    EXPECT_FALSE(Files::WriteText("../escaped.txt", "x"));
    EXPECT_EQ(Files::ReadText("../escaped.txt"), std::nullopt);
    EXPECT_FALSE(Files::Delete("/tmp"));
    engine::Log::RemoveHandler(handler);
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escaped.txt"));
    // One error for each refused call: the write, the read and the delete.
    EXPECT_EQ(errors, 3);
}

TEST_F(FilesTest, AnInterruptedWriteLeavesTheOldFileWhole) {
    ASSERT_TRUE(Files::WriteText("Data_1.bin", "old profile"));

    // Cap the size of any file this process may write, so the next write fails halfway, as it
    // would on a full disk.
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit returns an error; by default the signal would
    // end the test process.
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit capped = previous;
    // Lowering just the soft limit lets it be raised again without privileges. 64 bytes lies
    // between the 11 of "old profile" and the 4096 of the new text.
    capped.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &capped), 0);
    bool written = true;
    std::string logged;
    const int handler = engine::Log::AddHandler(
        [&](std::string_view message, std::string_view, engine::LogType) { logged = std::string(message); });
    written = Files::WriteText("Data_1.bin", std::string(4096, 'n'));
    engine::Log::RemoveHandler(handler);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    // The limit and the signal go back before the expectations, whose output may itself go to a
    // file.
    std::signal(SIGXFSZ, previousSignal);

    EXPECT_FALSE(written);
    EXPECT_NE(logged.find("Data_1.bin"), std::string::npos) << logged;
    EXPECT_EQ(Files::ReadText("Data_1.bin"), "old profile");
    EXPECT_EQ(FileCount(), 1) << "the partial temporary file is removed";
}

TEST_F(FilesTest, ATemporaryFileLeftByACrashDoesNotReplaceTheOldFile) {
    ASSERT_TRUE(Files::WriteText("Data_1.bin", "old profile"));
    WriteRaw("Data_1.bin.tmp-99999-0", "half a new pro");  // what a crash before the rename leaves
    EXPECT_EQ(Files::ReadText("Data_1.bin"), "old profile");
    ASSERT_TRUE(Files::WriteText("Data_1.bin", "new profile"));
    EXPECT_EQ(Files::ReadText("Data_1.bin"), "new profile");
    // The folder's next holder clears what crashed writes left, and only that.
    std::filesystem::create_directories(folder / "Data");
    WriteRaw("Data/rrd1.json.tmp-12-3", "half a record");
    // Has a letter where the swept names have digits, so matching ".tmp-" alone would wrongly
    // delete it. The record in Data/ shows that the sweep enters subfolders.
    WriteRaw("notes.tmp-a-1", "someone's own file");
    WriteRaw("backend.db-wal", "the database's log");
    Files::RemoveLeftTemporaries();
    EXPECT_FALSE(Files::Exists("Data_1.bin.tmp-99999-0"));
    EXPECT_FALSE(Files::Exists("Data/rrd1.json.tmp-12-3"));
    EXPECT_TRUE(Files::Exists("notes.tmp-a-1"));
    EXPECT_TRUE(Files::Exists("backend.db-wal"));
    EXPECT_EQ(Files::ReadText("Data_1.bin"), "new profile");
}

TEST_F(FilesTest, AFailedRenameKeepsTheOldFile) {
    // A folder in the file's place cannot be renamed over; the write must say so.
    std::filesystem::create_directories(folder / "Data_1.bin" / "inside");
    EXPECT_FALSE(Files::WriteText("Data_1.bin", "new"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Data_1.bin" / "inside"));
    EXPECT_EQ(Files::ReadText("Data_1.bin"), std::nullopt);
    // Folders are not counted, so zero means that the temporary file of the failed write is gone.
    EXPECT_EQ(FileCount(), 0);
}

}  // namespace
