/*
 * Builds the input of a run test and records what the engine logs. Chained Block, Enemy and Item
 * calls collect rows, Text() folds them into one map document, and a ResourceFolder holds files
 * under a resource root of its own. The folder swaps the engine's root and the recorder adds a log
 * handler in their constructors, and the destructors take both back, so each must outlive the code
 * that loads or logs.
 */
#pragma once
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace runtest {

// A map file as the editor writes it: every value a text, the row lists JSON inside text.
struct MapFile {
    // The text "[]" doubles as the mark of an untouched list: Text() puts the collected rows in
    // its place.
    nlohmann::ordered_json root{{"mapWidth", "40000"},      {"mapHeight", "13500"},     {"mapType", "NONE"},
                                {"bgSpriteIndex", "0"},     {"blockListString", "[]"},  {"enemyListString", "[]"},
                                {"itemListString", "[]"},   {"tutorialPointListString", "[]"},
                                {"mapObjListString", "[]"}, {"checkPointX", "6000"},    {"endPointX", "34000"}};
    nlohmann::json blocks = nlohmann::json::array();
    nlohmann::json enemies = nlohmann::json::array();
    nlohmann::json items = nlohmann::json::array();

    MapFile& Block(const std::string& type, int widthTiles, int heightTiles, float x, float y,
                   const char* value = "0") {
        // Sizes and positions are written in thousandths: 3 tiles become "3000".
        nlohmann::json row{{"blockType", type},
                           {"leftOn", "True"},
                                   {"rightOn", "True"},
                                   {"width", std::to_string(widthTiles * 1000)},
                                   {"height", std::to_string(heightTiles * 1000)}};
        // A null value leaves the key out of the row altogether, which differs from the default
        // "0".
        if (value != nullptr) row["value"] = value;
        row["floor"] = "2000";
        row["xPosition"] = "0";
        row["spriteIndex"] = "0";
        // The cast cuts toward zero: 1.5 gives "1500", 0.0019 gives "1".
        row["localX"] = std::to_string(static_cast<int>(x * 1000));
        row["localY"] = std::to_string(static_cast<int>(y * 1000));
        blocks.push_back(row);
        return *this;
    }
    MapFile& Enemy(const std::string& uid, float x, float y) {
        enemies.push_back({{"uid", uid},
                           {"floor", "3000"},
                           {"xPosition", "0"},
                           {"scaleX", "0"},
                           {"scaleY", "0"},
                           {"localX", std::to_string(static_cast<int>(x * 1000))},
                           {"localY", std::to_string(static_cast<int>(y * 1000))}});
        return *this;
    }
    MapFile& Item(const std::string& type, float x, float y, int value = 1) {
        items.push_back({{"index", "1"},
                         {"itemType", type},
                         {"value", std::to_string(value)},
                         {"floor", "4000"},
                         {"xPosition", "0"},
                         {"localX", std::to_string(static_cast<int>(x * 1000))},
                         {"localY", std::to_string(static_cast<int>(y * 1000))}});
        return *this;
    }
    std::string Text() const {
        // Works on a copy, so Text() can be called again after more rows are added.
        auto out = root;
        // A test that replaced or removed a list keeps what it did.
        const auto fill = [&out](const char* key, const nlohmann::json& rows) {
            // The contains check comes first because indexing a missing key would insert it again.
            // The rows go in as a dumped string, so the outer dump escapes their quotes.
            if (out.contains(key) && out[key] == "[]") out[key] = rows.dump();
        };
        fill("blockListString", blocks);
        fill("enemyListString", enemies);
        fill("itemListString", items);
        return out.dump(2);
    }
};

// A resource tree of its own in a temporary folder, restored afterwards.
class ResourceFolder {
public:
    ResourceFolder() {
        previous = engine::Resources::Root();
        // Process id and counter keep parallel test processes and several folders of one process
        // apart; the counter moves on with each folder.
        root = std::filesystem::temp_directory_path() /
               ("runslash_run_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Maps");
        engine::Resources::SetRoot(root);
    }
    ~ResourceFolder() {
        // The root goes back before the files go. Nested folders must end in reverse order, or a
        // root already deleted is restored.
        engine::Resources::SetRoot(previous);
        std::error_code ec;
        // The error_code form keeps a failed delete from throwing out of a destructor, which would
        // end the process.
        std::filesystem::remove_all(root, ec);
    }
    void Write(const std::string& relative, const std::string& text) const {
        // The folder must exist already, as the stream creates none; the constructor makes "Maps".
        // The temporary stream closes with the statement, so the text is written out before Write
        // returns.
        std::ofstream(root / relative, std::ios::binary) << text;
    }

private:
    static inline int counter = 0;
    std::filesystem::path previous;
    std::filesystem::path root;
};

// Keeps every log line of the test.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetEnabled(true);
        handler = engine::Log::AddHandler(
            [this](std::string_view m, std::string_view, engine::LogType t) { lines.push_back({t, std::string(m)}); });
    }
    ~LogCapture() { engine::Log::RemoveHandler(handler); }
    int Count(engine::LogType type) const {
        int n = 0;
        for (const auto& l : lines) n += l.type == type;
        return n;
    }
    bool Contains(std::string_view text) const {
        for (const auto& l : lines) {
            if (l.text.find(text) != std::string::npos) return true;
        }
        return false;
    }
    struct Line {
        engine::LogType type;
        std::string text;
    };
    std::vector<Line> lines;

private:
    int handler = 0;
};

}  // namespace runtest
