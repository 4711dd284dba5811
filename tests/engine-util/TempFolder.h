/*
 * Gives each test its own data folder by pointing engine::Files at a new temporary directory, and
 * offers raw file access that bypasses Files.
 */
#pragma once
#include "engine/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testutil {

// A fresh data folder for one test, removed afterwards.
class TempDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so the pattern must be a writable
        // string.
        std::string pattern = (std::filesystem::temp_directory_path() / "runslash-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        engine::Files::SetDataFolder(folder);
    }
    void TearDown() override {
        engine::Files::SetDataFolder({});
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing out of the teardown.
        std::filesystem::remove_all(folder, ec);
    }

    // A missing file reads as an empty string, the same as an empty file.
    std::string ReadRaw(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Replaces an existing file but creates no folders, so a parent must exist first.
    void WriteRaw(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    int FileCount() const {
        int n = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) n += entry.is_regular_file();
        return n;
    }

    std::filesystem::path folder;
};

}  // namespace testutil
