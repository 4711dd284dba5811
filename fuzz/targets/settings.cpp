// The settings store's file, as the device's data folder holds it. Whatever the file holds, the
// store answers; a file that is not a settings file is moved aside whole; what it read is what it
// writes back; a save with nothing changed leaves the file as it is; a rewritten file reads to the
// same values.
#include "engine/Files.h"
#include "engine/SettingsStore.h"
#include "fuzz/FuzzSupport.h"

#include <nlohmann/json.hpp>

#include <map>
#include <variant>

namespace {

constexpr const char* kFile = "settings-fuzz.json";
constexpr const char* kAside = "settings-fuzz.json.damaged";

using Value = std::variant<int32_t, float, std::string>;

// Every key the file names, as the store answers it: the store has no listing, so the keys come
// from the file itself.
std::map<std::string, std::optional<Value>> Snapshot(engine::SettingsStore& store, const std::vector<std::string>& keys) {
    std::map<std::string, std::optional<Value>> out;
    for (const auto& key : keys) {
        if (!store.HasKey(key)) {
            out[key] = std::nullopt;
            continue;
        }
        // A key answers its own type and the default for the others.
        const int32_t i = store.GetInt(key, 7);
        const float f = store.GetFloat(key, 7.5f);
        const std::string s = store.GetString(key, "\x01");
        if (i != 7 || store.GetInt(key, 8) != 8) out[key] = i;
        else if (f != 7.5f || store.GetFloat(key, 8.5f) != 8.5f) out[key] = f;
        else out[key] = s;
    }
    return out;
}

std::string Show(const std::optional<Value>& v) {
    if (!v) return "absent";
    if (const auto* i = std::get_if<int32_t>(&*v)) return fmt::format("int {}", *i);
    if (const auto* f = std::get_if<float>(&*v)) return fmt::format("float {}", *f);
    return fmt::format("text '{}'", std::get<std::string>(*v));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Logs::Clear();
    const std::string_view input = fuzz::Text(data, size);
    FUZZ_CHECK(engine::Files::WriteText(kFile, input), "the file could not be written");

    std::vector<std::string> keys;
    const auto json = nlohmann::json::parse(input, nullptr, false);
    const bool settingsFile = json.is_object() && json.contains("keys") && json["keys"].is_object();
    if (settingsFile) {
        for (const auto& entry : json["keys"].items()) keys.push_back(entry.key());
    }

    engine::SettingsStore store(kFile);
    const auto read = Snapshot(store, keys);
    FUZZ_CHECK(!store.HasUnsavedChanges(), "reading changed the values");
    FUZZ_CHECK(store.Save(), "a save of nothing failed");
    if (settingsFile) {
        FUZZ_CHECK(engine::Files::ReadText(kFile) == std::string(input), "a save of nothing rewrote the file");
    } else {
        // Not a settings file: kept whole out of the way, and the store starts empty.
        FUZZ_CHECK(!engine::Files::Exists(kFile) && engine::Files::ReadText(kAside) == std::string(input),
                   "a damaged file was not moved aside whole");
        engine::Files::Delete(kAside);
    }

    // A change forces a rewrite of every value read.
    store.SetInt("fuzz.marker", 1);
    FUZZ_CHECK(store.Save(), "the save failed");
    const auto written = engine::Files::ReadText(kFile);
    engine::SettingsStore again(kFile);
    const auto reread = Snapshot(again, keys);
    for (const auto& [key, value] : read) {
        if (key == "fuzz.marker") continue;
        FUZZ_CHECK(reread.at(key) == value, "key '{}' read as {} is {} after a rewrite", key, Show(value),
                   Show(reread.at(key)));
    }
    FUZZ_CHECK(again.GetInt("fuzz.marker") == 1, "the change was lost");
    // A second rewrite of the same values is the same text.
    again.SetInt("fuzz.marker", 2);
    again.SetInt("fuzz.marker", 1);
    FUZZ_CHECK(again.Save(), "the second save failed");
    FUZZ_CHECK(engine::Files::ReadText(kFile) == written, "a second write differs from the first");
    return 0;
}
