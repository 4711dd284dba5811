#pragma once
#include "tests/engine/EngineFixture.h"

#include "engine/Files.h"
#include "engine/SettingsStore.h"
#include "engine/content/Content.h"
#include "engine/content/Templates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace clienttest {

// An engine test with a data folder of its own (the settings store lives there) and the sample
// pack's content documents at hand.
class ClientTest : public enginetest::EngineTest {
protected:
    ClientTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "runslash-client-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) folder = pattern;
        engine::Files::SetDataFolder(folder);
        engine::SettingsStore::Main().Reload();
    }
    ~ClientTest() override {
        engine::Files::SetDataFolder({});
        engine::SettingsStore::Main().Reload();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Loads one of the shipped content documents ("templates") into the application's store.
    void LoadContent(const std::string& name) {
        std::ifstream in(std::filesystem::path(RUNSLASH_SOURCE_DIR) / "Resources/Content" / (name + ".json"));
        std::ostringstream text;
        text << in.rdbuf();
        ASSERT_TRUE(app.content().LoadDocument("Content/" + name, text.str())) << name;
    }

    std::filesystem::path folder;
};

}  // namespace clienttest
