#include "data/DBManager.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Resources.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>
#include <string_view>
#include <vector>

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
        engine::Application application;
        auto* store = engine::GameObject::Create("DBManager")->AddComponent<DBManager>();
        store->StartCoroutine(store->DBInit());
        if (!application.RunUntil([store] { return store->CheckDBLoaded(); }, 60.0)) {
            std::cerr << "runslash: the tables did not finish loading\n";
            return 1;
        }
        // In file order, whatever the load order.
        std::vector<int> steps(DBManager::kTableSteps);
        for (int i = 0; i < DBManager::kTableSteps; ++i) steps[i] = i;
        std::sort(steps.begin(), steps.end(), [](int a, int b) {
            return std::string_view(DBManager::TableFile(a)) < std::string_view(DBManager::TableFile(b));
        });
        for (const int step : steps) {
            std::cout << nlohmann::json{{"file", DBManager::TableFile(step)}, {"rows", store->TableRowCount(step)}}.dump()
                      << "\n";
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
