#pragma once
#include <filesystem>
#include <optional>
#include <string>

// The one line that refuses a data folder whose account a play cannot reach (its device id lost
// in every copy, or its back end's database missing, emptied or made read-only), naming the file
// and what to do; nothing when the folder can be played. Reads only, so a refused folder is left
// as it was. The settings must be loaded: an old folder's id lives there.
std::optional<std::string> AccountFolderRefusal(const std::filesystem::path& folder);
