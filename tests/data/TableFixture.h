#pragma once
#include "data/DBManager.h"
#include "engine/Application.h"
#include "engine/Base64.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

namespace datatest {

// A store over a resource tree of its own: each test writes the tables it needs as the built
// layout has them (Json/NN.txt, the Base64 text of the JSON array) and reads them in.
class TableTest : public ::testing::Test {
protected:
    TableTest() {
        root = std::filesystem::temp_directory_path() /
               ("runslash-data-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Json");
        previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(root);
        engine::Log::SetEnabled(true);
        logHandler = engine::Log::AddHandler([this](std::string_view m, std::string_view, engine::LogType t) {
            if (t == engine::LogType::ERROR) errors.emplace_back(m);
        });
        store = engine::GameObject::Create("DBManager")->AddComponent<DBManager>();
    }
    ~TableTest() override {
        engine::Log::RemoveHandler(logHandler);
        engine::Resources::SetRoot(previousRoot);
        std::filesystem::remove_all(root);
    }

    // Writes table NN from the JSON text of its rows.
    void Write(const std::string& number, const std::string& json) const {
        std::ofstream(root / "Json" / (number + ".txt"), std::ios::binary) << engine::Base64::Encode(json);
    }
    void WriteRaw(const std::string& number, const std::string& text) const {
        std::ofstream(root / "Json" / (number + ".txt"), std::ios::binary) << text;
    }

    std::filesystem::path root;
    std::filesystem::path previousRoot;
    std::vector<std::string> errors;
    int logHandler = 0;
    engine::Application app;
    DBManager* store = nullptr;
};

}  // namespace datatest
