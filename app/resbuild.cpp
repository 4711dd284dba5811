// Writes the game's resource tree: Json/NN.json (a JSON array of rows) becomes the text asset
// Json/NN, the Base64 text of its UTF-8 JSON; every other file is copied as it is.
#include "engine/Base64.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes exactly as stored. A file that cannot be opened gives an empty
// string, which main then rejects because it does not parse as JSON.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The folders are made first because opening an ofstream does not create them.
bool WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// True only for a .json file directly inside the top-level Json folder: Json/12.json has two path
// parts and matches, while Json/a/12.json has three and is copied instead.
bool IsTable(const fs::path& relative) {
    auto it = relative.begin();
    return it != relative.end() && *it == "Json" && std::distance(relative.begin(), relative.end()) == 2 &&
           relative.extension() == ".json";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: resbuild SOURCE_DIR OUTPUT_DIR\n";
        return 2;
    }
    const fs::path source = argv[1];
    const fs::path output = argv[2];
    std::error_code ec;
    fs::remove_all(output, ec);  // no stale asset may survive a rename in the sources
    int failures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        // Folders are made only as files need them, so an empty source folder does not appear in
        // the output.
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), source);
        if (IsTable(relative)) {
            const std::string text = ReadFile(entry.path());
            // The false argument makes a syntax error return a discarded value instead of
            // throwing, so one bad table does not stop the rest.
            const auto rows = nlohmann::json::parse(text, nullptr, false);
            if (rows.is_discarded() || !rows.is_array()) {
                std::cerr << "resbuild: " << relative.string() << " is not a JSON array of rows\n";
                ++failures;
                continue;
            }
            fs::path target = output / relative;
            target.replace_extension(".txt");
            // The source text itself is encoded, not a dump of the parsed rows, so spacing and key
            // order survive.
            if (!WriteFile(target, engine::Base64::Encode(text))) ++failures;
        } else {
            fs::create_directories((output / relative).parent_path());
            // A successful copy clears ec, so an earlier error is not counted again here.
            fs::copy_file(entry.path(), output / relative, fs::copy_options::overwrite_existing, ec);
            if (ec) {
                std::cerr << "resbuild: cannot copy " << relative.string() << ": " << ec.message() << "\n";
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
