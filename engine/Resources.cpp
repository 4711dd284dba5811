/*
 * Maps asset names to files under one root by looking on disk at each call, with nothing cached.
 * LoadText and Exists share one lookup, and the names from List can be joined to their folder and
 * loaded the same way.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::filesystem::path& RootPath() {
    static std::filesystem::path root;
    return root;
}

// Asset paths come from content and code; never let one climb out of the tree.
bool IsSafeAssetPath(std::string_view path) {
    // Joining a path with a leading slash would discard the root.
    if (path.empty() || path.front() == '/') return false;
    const std::filesystem::path p{std::string(path)};
    for (const auto& part : p) {
        // Whole components are compared, so "a..b" passes while "a/../b" is refused.
        if (part == "..") return false;
    }
    return true;
}

std::optional<std::filesystem::path> Resolve(std::string_view path) {
    if (!IsSafeAssetPath(path)) return std::nullopt;
    const auto full = RootPath() / std::string(path);
    std::error_code ec;
    if (std::filesystem::is_regular_file(full, ec)) return full;
    const auto dir = full.parent_path();
    const auto stem = full.filename().string();
    if (!std::filesystem::is_directory(dir, ec)) return std::nullopt;
    std::optional<std::filesystem::path> best;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.is_regular_file() && entry.path().stem() == stem) {
            // Directory order is unspecified, so the lowest path wins: with 12.json and 12.txt
            // present, "Maps/12" gives 12.json.
            if (!best || entry.path() < *best) best = entry.path();
        }
    }
    return best;
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }

const std::filesystem::path& Resources::Root() { return RootPath(); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = Resolve(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file yields an empty string; nullopt means that no file was found or opened.
    text << in.rdbuf();
    return text.str();
}

bool Resources::Exists(std::string_view path) { return Resolve(path).has_value(); }

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> names;
    if (!folder.empty() && !IsSafeAssetPath(folder)) return names;
    std::error_code ec;
    const auto dir = RootPath() / std::string(folder);
    // With ec, a folder that can't be opened gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.is_regular_file()) names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    // unique drops only neighbouring duplicates, so the sort must come first; 12.json and 12.txt
    // leave one "12".
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace engine
