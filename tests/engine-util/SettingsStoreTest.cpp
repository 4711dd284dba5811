/*
 * Checks engine::SettingsStore, a typed key-value store kept as JSON in the data folder. Values
 * are set in memory and reach the file on Save, so the tests build a second store on the same file
 * to see what was really written. Hand-written files cover the other direction: damaged text,
 * malformed entries, and saves that must leave the file's text untouched. Failed saves are
 * provoked by a folder in the file's place, after which the store must still hold its values and
 * be able to save them later.
 */
#include "engine/Log.h"
#include "engine/SettingsStore.h"

#include "tests/engine-util/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::SettingsStore;

class SettingsStoreTest : public testutil::TempDataFolder {};

TEST_F(SettingsStoreTest, AnswersDefaultsForMissingKeys) {
    SettingsStore store;
    EXPECT_FALSE(store.HasKey("language"));
    EXPECT_EQ(store.GetInt("language"), 0);
    EXPECT_EQ(store.GetInt("seOn", 1), 1);
    EXPECT_EQ(store.GetFloat("volume", 0.5f), 0.5f);
    // The caller's default comes back for an absent key; without one, GetInt answers 0.
    EXPECT_EQ(store.GetString("PackagePopup", "none"), "none");
    EXPECT_EQ(FileCount(), 0) << "reading writes nothing";
}

TEST_F(SettingsStoreTest, KeepsEachTypeThroughTheFile) {
    {
        SettingsStore store;
        store.SetInt("language", 3);
        store.SetInt("min", INT32_MIN);
        store.SetFloat("volume", 0.3f);
        // The smallest positive float and 0.3f, which has no exact binary form, come back equal
        // only if the text keeps enough digits.
        store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store.SetString("PackagePopup", "2024_1_2_0_0_0/2001");
        // Non-ASCII bytes, quotes and a line break must survive JSON escaping.
        store.SetString("unicode", "\xED\x95\x9C\xEA\xB8\x80 \"quoted\"\n");
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    SettingsStore again;
    EXPECT_EQ(again.GetInt("language"), 3);
    EXPECT_EQ(again.GetInt("min"), INT32_MIN);
    EXPECT_EQ(again.GetFloat("volume"), 0.3f);
    EXPECT_EQ(again.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(again.GetString("PackagePopup"), "2024_1_2_0_0_0/2001");
    EXPECT_EQ(again.GetString("unicode"), "\xED\x95\x9C\xEA\xB8\x80 \"quoted\"\n");
}

// Asking for a type other than the stored one answers the caller's default, with no conversion:
// the int 2 read as a float gives -1. Setting another type replaces the old value.
TEST_F(SettingsStoreTest, AKeyHoldsOneTypeAtATime) {
    SettingsStore store;
    store.SetInt("lastLogin", 2);
    EXPECT_EQ(store.GetFloat("lastLogin", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("lastLogin", "x"), "x");
    store.SetString("lastLogin", "guest");
    EXPECT_EQ(store.GetInt("lastLogin", -1), -1);
    EXPECT_EQ(store.GetString("lastLogin"), "guest");
    EXPECT_TRUE(store.HasKey("lastLogin"));
}

TEST_F(SettingsStoreTest, ChangesReachTheFileOnlyOnSave) {
    SettingsStore store;
    store.SetInt("bgmOn", 0);
    EXPECT_TRUE(store.HasUnsavedChanges());
    // A temporary store sees just what the file holds, so the key is absent until Save.
    EXPECT_FALSE(SettingsStore().HasKey("bgmOn"));
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(SettingsStore().HasKey("bgmOn"));

    store.DeleteKey("bgmOn");
    store.SetInt("seOn", 1);
    // Undoes both unsaved edits: the deleted bgmOn returns from the file and the added seOn
    // disappears.
    store.Reload();
    EXPECT_TRUE(store.HasKey("bgmOn")) << "reload drops unsaved changes";
    EXPECT_FALSE(store.HasKey("seOn"));

    store.DeleteKey("bgmOn");
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(SettingsStore().HasKey("bgmOn"));
}

TEST_F(SettingsStoreTest, DeleteAllEmptiesTheStore) {
    SettingsStore store;
    store.SetInt("a", 1);
    store.SetString("b", "2");
    ASSERT_TRUE(store.Save());
    store.DeleteAll();
    // DeleteAll needs a Save like any other change; the new store below reads the file, not this
    // store's memory.
    ASSERT_TRUE(store.Save());
    SettingsStore again;
    EXPECT_FALSE(again.HasKey("a"));
    EXPECT_FALSE(again.HasKey("b"));
}

// A damaged file is kept whole beside the new one, each under a name of its own, and said once.
TEST_F(SettingsStoreTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        const char* text;
        const char* aside;
    };
    // The order matters: files moved aside stay between rounds, so the second damage finds
    // settings.json.damaged taken and gets "-2", and the third gets "-3".
    const Case cases[] = {
        {"not JSON", "{\"keys\": {\"a\"", "settings.json.damaged"},
        {"not an object", "[1, 2]", "settings.json.damaged-2"},
        {"no keys", "{\"other\": 1}", "settings.json.damaged-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRaw("settings.json", c.text);
        std::vector<std::string> errors;
        const int handler = engine::Log::AddHandler([&](std::string_view m, std::string_view, engine::LogType type) {
            if (type == engine::LogType::ERROR) errors.emplace_back(m);
        });
        SettingsStore store;
        // Asked while the handler is still attached, so the error is caught whether the store
        // reads its file on construction or on first use.
        EXPECT_FALSE(store.HasKey("a"));
        engine::Log::RemoveHandler(handler);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors.back().find(c.aside), std::string::npos) << errors.back();
        // The text must be moved unchanged, so that nothing in a damaged file is lost.
        EXPECT_EQ(ReadRaw(c.aside), c.text);
        // The store must stay usable after the damage and write a good settings.json in its place.
        store.SetInt("a", 7);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(SettingsStore().GetInt("a"), 7);
        std::filesystem::remove(folder / "settings.json");
    }
    EXPECT_EQ(ReadRaw("settings.json.damaged"), cases[0].text) << "a later damage replaced none before it";
}

TEST_F(SettingsStoreTest, SkipsMalformedKeysButKeepsTheRest) {
    WriteRaw("settings.json", R"({"keys": {
        "good": {"int": 5},
        "big": {"int": 3000000000},
        "fraction": {"int": 1.5},
        "wrongTag": {"bool": true},
        "two": {"int": 1, "text": "x"},
        "flat": 4,
        "name": {"text": "kept"},
        "ratio": {"float": 2},
        "huge": {"float": 1e300},
        "largest": {"float": 3.4028234663852886e38}
    }})");
    // Each entry needs exactly one known tag with a fitting value. 3000000000 exceeds the int32
    // maximum of 2147483647, 1.5 is no integer, "two" has two tags and "flat" has none. A whole
    // number is fine as a float, so "ratio" reads 2.0.
    SettingsStore store;
    EXPECT_EQ(store.GetInt("good"), 5);
    EXPECT_EQ(store.GetString("name"), "kept");
    EXPECT_EQ(store.GetFloat("ratio"), 2.0f);
    EXPECT_EQ(store.GetFloat("largest"), std::numeric_limits<float>::max());
    // Past the float range a value would read as an infinity, which a rewrite of the file loses.
    for (const char* key : {"big", "fraction", "wrongTag", "two", "flat", "huge"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(store.HasKey(key));
    }
}

TEST_F(SettingsStoreTest, AFailedSaveKeepsTheValuesAndTheOldFile) {
    SettingsStore store;
    store.SetInt("language", 1);
    ASSERT_TRUE(store.Save());
    // A folder in the file's place makes the rename fail.
    SettingsStore other("blocked.json");
    std::filesystem::create_directories(folder / "blocked.json" / "x");
    other.SetInt("language", 2);
    EXPECT_FALSE(other.Save());
    // The change must stay marked as unsaved, or a later Save would have no reason to write it.
    EXPECT_TRUE(other.HasUnsavedChanges());
    EXPECT_EQ(other.GetInt("language"), 2);
    EXPECT_EQ(SettingsStore().GetInt("language"), 1);
}

}  // namespace

// Every save is a flushed write, so one that would put back what the file holds must not write.
TEST_F(SettingsStoreTest, SavesWriteOnlyWhatChangesTheFile) {
    // The change is a plain function pointer, which the lambdas convert to because they capture
    // nothing.
    struct Case {
        const char* name;
        void (*change)(SettingsStore&);
        bool written;
    };
    // Each change is applied to language 3, volume 0.5 and name "a". Setting language to 4 and
    // back to 3 ends where it began, so nothing is written; setting it to 3.0f changes its type
    // from int to float and is written.
    const Case cases[] = {
        {"nothing", [](SettingsStore&) {}, false},
        {"the same values again",
         [](SettingsStore& s) {
             s.SetInt("language", 3);
             s.SetFloat("volume", 0.5f);
             s.SetString("name", "a");
         },
         false},
        {"a change undone",
         [](SettingsStore& s) {
             s.SetInt("language", 4);
             s.DeleteKey("name");
             s.SetInt("language", 3);
             s.SetString("name", "a");
         },
         false},
        {"a missing key deleted", [](SettingsStore& s) { s.DeleteKey("absent"); }, false},
        {"a value changed", [](SettingsStore& s) { s.SetInt("language", 4); }, true},
        {"a float changed", [](SettingsStore& s) { s.SetFloat("volume", 0.25f); }, true},
        {"the same number as another type", [](SettingsStore& s) { s.SetFloat("language", 3.0f); }, true},
        {"a key deleted", [](SettingsStore& s) { s.DeleteKey("name"); }, true},
        {"a key added", [](SettingsStore& s) { s.SetInt("seOn", 0); }, true},
        {"everything deleted", [](SettingsStore& s) { s.DeleteAll(); }, true},
    };
    // Written by hand, so any write by the store shows as a different text.
    const std::string handWritten =
        R"({"keys":{"language":{"int":3},"name":{"text":"a"},"volume":{"float":0.5}}})";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRaw("settings.json", handWritten);
        SettingsStore store;
        c.change(store);
        ASSERT_TRUE(store.Save());
        // Holds for skipped writes too: after "a change undone" the store must not go on reporting
        // changes.
        EXPECT_FALSE(store.HasUnsavedChanges());
        EXPECT_EQ(ReadRaw("settings.json") != handWritten, c.written);
        // Whether or not the save wrote, the file must now answer the same as the store in memory.
        SettingsStore again;
        EXPECT_EQ(again.GetInt("language"), store.GetInt("language"));
        EXPECT_EQ(again.HasKey("name"), store.HasKey("name"));
        EXPECT_EQ(again.GetFloat("volume"), store.GetFloat("volume"));
        EXPECT_EQ(again.HasKey("seOn"), store.HasKey("seOn"));
    }
}

TEST_F(SettingsStoreTest, ASaveAfterItsOwnWriteComparesWithWhatItWrote) {
    SettingsStore store;
    store.SetInt("lastLogin", 1);
    ASSERT_TRUE(store.Save());
    const std::string marker = R"({"keys":{"lastLogin":{"int":1}}})";
    // Replaces the file behind the store's back with the same values, so a needless write could
    // show as a changed text.
    WriteRaw("settings.json", marker);
    store.SetInt("lastLogin", 2);
    store.SetInt("lastLogin", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadRaw("settings.json"), marker) << "the file already held these values";
    // A real difference must still be written after a skipped save.
    store.SetInt("lastLogin", 2);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore().GetInt("lastLogin"), 2);
}

// A failed save must not record its values as written. If it did, the second Save would find
// nothing changed and skip the write, although no file exists.
TEST_F(SettingsStoreTest, AFailedSaveIsTriedAgainOnTheNextSave) {
    std::filesystem::create_directories(folder / "blocked.json" / "x");
    SettingsStore store("blocked.json");
    store.SetInt("language", 2);
    EXPECT_FALSE(store.Save());
    std::filesystem::remove_all(folder / "blocked.json");
    // No value is set between the two saves, so this write depends on the store remembering the
    // failure.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore("blocked.json").GetInt("language"), 2);
}
