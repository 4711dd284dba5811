#include "engine/Application.h"
#include "engine/Base64.h"
#include "engine/Files.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Resources.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"runslash: the game's headless driver"};
    app.require_subcommand(1);
    std::string resources = RUNSLASH_RESOURCE_TREE;
    uint64_t seed = 1;
    std::string dataDir;
    double maxSeconds = 600;
    int stage = 0;

    auto* play = app.add_subcommand("play", "boot, sign in and play on the embedded back end");
    play->add_option("--seed", seed, "random seed");
    play->add_option("--data-dir", dataDir, "data folder (default $XDG_DATA_HOME/runslash)");
    play->add_option("--max-seconds", maxSeconds, "stop after this many seconds of unscaled game time");
    play->add_option("--stage", stage, "start this stage");
    play->add_option("--resources", resources, "another resource tree in the built layout");

    auto* tables = app.add_subcommand("tables", "load every table and print its row count");
    tables->add_option("--resources", resources, "another resource tree in the built layout");

    CLI11_PARSE(app, argc, argv);
    engine::Resources::SetRoot(resources);
    if (!dataDir.empty()) engine::Files::SetDataFolder(dataDir);

    if (*tables) {
        for (const auto& name : engine::Resources::List("Json")) {
            const auto text = engine::Resources::LoadText("Json/" + name);
            const auto json = text ? engine::Base64::Decode(*text) : std::nullopt;
            const auto rows = json ? nlohmann::json::parse(*json, nullptr, false) : nlohmann::json();
            const long count = rows.is_array() ? static_cast<long>(rows.size()) : -1;
            std::cout << nlohmann::json{{"file", "Json/" + name}, {"rows", count}}.dump() << "\n";
        }
        return 0;
    }
    engine::Random::Global().Seed(seed);
    engine::Application application;
    for (const char* scene : {"Start", "Loading", "Lobby", "Game"}) engine::SceneManager::Register(scene, [] {});
    engine::SceneManager::AddSceneLoadedListener([](const std::string& scene) {
        std::cout << nlohmann::json{{"event", "scene"}, {"name", scene}}.dump() << "\n";
    });
    engine::SceneManager::LoadScene("Start");
    application.RunSeconds(std::min(maxSeconds, 1.0));
    std::cout << nlohmann::json{{"event", "summary"}, {"scene", engine::SceneManager::ActiveScene()}}.dump() << "\n";
    return 0;
}
