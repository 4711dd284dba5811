// mapeditor: the map editor's headless command line. It opens the editor's scene, works on the map
// files under --root (the folder holding Resources/Maps/) and prints one JSON object a line.
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "tools/mapeditor/MapEditor.h"
#include "tools/mapeditor/MapEditorScene.h"
#include "tools/mapeditor/MapEditorScript.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// A command refused or failed, and a command line refused before anything runs.
constexpr int kExitFailed = 1;
// Returned when parsing throws, and also as the fallthrough at the end of main.
constexpr int kExitUsage = 2;

// A script line need not be UTF-8; what is not prints as U+FFFD.
void Print(const nlohmann::json& line) {
    // Indent -1 keeps the object on one line, which the one-object-a-line format depends on. The
    // replace handler matters because dump throws on invalid UTF-8 by default, and Edit echoes
    // script lines back unchanged. The flush lets a program driving the editor through a pipe read
    // each result at once.
    std::cout << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n" << std::flush;
}

// Returns the exit code so a caller can write "return Fail(...)". The text goes to stderr, so it
// never mixes with the JSON that Print writes to stdout.
int Fail(const std::string& why) {
    std::cerr << "mapeditor: " << why << "\n";
    return kExitFailed;
}

// The map's file opened as the map being edited; false (said why) when it does not load.
bool Open(MapEditor& editor, const std::string& name) {
    // The name is set first because LoadMap and MapFilePath take no argument and work from the
    // editor's own state.
    editor.mapName = name;
    switch (editor.LoadMap()) {
        case MapEditor::LoadOutcome::LOADED: return true;
        case MapEditor::LoadOutcome::FAILED: Fail("map " + name + " stopped loading at an error (logged above)"); return false;
        case MapEditor::LoadOutcome::NOTHING: break;
    }
    Fail("there is no map file " + editor.MapFilePath().string());
    return false;
}

int Show(MapEditor& editor, const std::string& name) {
    // Open has already printed the reason, so only the exit code is left to give.
    if (!Open(editor, name)) return kExitFailed;
    const MapEditorScript script(editor);
    for (const nlohmann::json& line : script.Placed()) Print(line);
    // When SaveText gives no value the line still carries a "text" key, holding an empty string.
    Print({{"event", "saveText"}, {"name", name}, {"text", editor.SaveText().value_or("")}});
    return 0;
}

int Edit(MapEditor& editor, const std::string& name, const std::string& scriptFile) {
    editor.mapName = name;
    std::error_code missing;
    // The error_code overload turns a failed file query into false instead of an exception, and
    // false leads to a new map.
    if (std::filesystem::is_regular_file(editor.MapFilePath(), missing)) {
        if (!Open(editor, name)) return kExitFailed;
    } else {
        editor.CreateMap();
        if (editor.MapRoot() == nullptr) return Fail("the map root's template did not build");
    }
    std::ifstream file;
    if (!scriptFile.empty()) {
        file.open(scriptFile);
        if (!file) return Fail("the script " + scriptFile + " cannot be read");
    }
    // The file stream is declared outside the if above so that it outlives this reference, which
    // binds to it or to standard input.
    std::istream& in = scriptFile.empty() ? std::cin : file;
    MapEditorScript script(editor);
    std::string line;
    // Commands run in order on the one editor, and the first failure ends the run. If the second
    // of three fails, two lines are printed, the third is never read and the exit code is 1. Edit
    // itself makes no save call after the loop.
    while (std::getline(in, line)) {
        // Skipped lines print nothing, so the output can have fewer lines than the script.
        if (!MapEditorScript::IsCommand(line)) continue;
        const MapEditorScript::Result result = script.Run(line);
        nlohmann::json printed{{"event", "command"}, {"line", line}, {"ok", result.ok}};
        if (!result.ok) printed["why"] = result.why;
        Print(printed);
        if (!result.ok) return kExitFailed;
    }
    return 0;
}

int ResaveAll(engine::Application& application, MapEditor& editor) {
    // ChangeMap only starts the work, which is why the running flag is tested straight after it.
    // The re-save then advances while RunUntil runs the application.
    editor.ChangeMap();
    if (!editor.ChangeMapRunning()) return Fail("the re-save did not start (logged above)");
    // Three one-second steps a map on the virtual clock, with room to spare.
    const double limit = 3.0 * static_cast<double>(engine::Resources::List("Maps").size()) + 10;
    if (!application.RunUntil([&editor] { return !editor.ChangeMapRunning(); }, limit)) {
        return Fail("the re-save did not finish");
    }
    for (const std::string& error : editor.ChangeMapErrors()) std::cerr << "mapeditor: " << error << "\n";
    // Errors in single maps are all printed before they turn the exit code to 1.
    return editor.ChangeMapErrors().empty() ? 0 : kExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"mapeditor: lays out maps and writes the map files that the stage world reads"};
    app.require_subcommand(1);
    // Subcommands inherit this setting when they are created, so it must precede add_subcommand.
    // It lets the shared options follow the subcommand, as in "show 12 --root DIR".
    app.fallthrough();
    std::string root = ".";
    std::string resources = RUNSLASH_RESOURCE_TREE;
    std::string name;
    std::string scriptFile;
    app.add_option("--root", root, "the folder holding Resources/Maps/ (default the current directory)")->type_name("DIR");
    app.add_option("--resources", resources, "the built resource tree: the editor's templates and the \"Maps/\" listing")
        ->type_name("DIR");
    // CLI11 reads an empty string from a validator as acceptance and anything else as the error
    // text, so "12" gives "" and "abc" gives the message.
    const auto mapName = [](const std::string& text) {
        return MapEditor::IsMapName(text) ? std::string() : "'" + text + "' is not a map name (one to nine digits)";
    };
    auto* show = app.add_subcommand("show", "print what map N holds and the text a save would write");
    show->add_option("N", name, "the map's number")->required()->check(CLI::Validator(mapName, "N"));
    auto* edit = app.add_subcommand("edit", "run editor commands, one a line, on map N (a new map when it has no file)");
    edit->add_option("N", name, "the map's number")->required()->check(CLI::Validator(mapName, "N"));
    edit->add_option("--script", scriptFile, "read the commands from this file (default standard input)")->type_name("FILE");
    auto* resave = app.add_subcommand("resave-all", "load, save and close every map of the \"Maps/\" resources in turn");

    try {
        // CallForHelp derives from ParseError, so its handler has to come first, or --help would
        // exit with 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& error) {
        std::cerr << "mapeditor: " << error.what() << "\n";
        return kExitUsage;
    }

    engine::Resources::SetRoot(resources);
    // The editor's data folder is the checkout (or copy) whose map sources it edits.
    engine::Files::SetDataFolder(std::filesystem::absolute(root));
    // The messages that say "logged above" rely on the log reaching the console.
    engine::Log::SetConsole(true);
    engine::Application application;
    MapEditor* editor = nullptr;
    // The builder must be registered before LoadScene asks for the scene by name. It hands the
    // editor back through the captured pointer, which is checked only after one frame has run.
    engine::SceneManager::Register(kMapEditorScene, [&editor] { editor = BuildMapEditorScene(); });
    engine::SceneManager::LoadScene(kMapEditorScene);
    application.Frame();
    if (editor == nullptr) return Fail("the resource tree " + resources + " has no map editor scene");

    if (*show) return Show(*editor, name);
    if (*edit) return Edit(*editor, name, scriptFile);
    if (*resave) return ResaveAll(application, *editor);
    return kExitUsage;
}
