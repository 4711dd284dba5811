#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text assets of the built resource tree, named by path without extension ("Json/01", "Maps/12").
class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    static std::optional<std::string> LoadText(std::string_view path);
    static bool Exists(std::string_view path);
    // Asset names (without extension) directly inside a folder, in name order.
    static std::vector<std::string> List(std::string_view folder);
};

}  // namespace engine
