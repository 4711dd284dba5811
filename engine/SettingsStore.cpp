#include "engine/SettingsStore.h"

#include "engine/Files.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// {"keys": {"language": {"int": 1}, "volume": {"float": 0.30000001192092896}, "name": {"text": "a"}}}
// A float is kept as the double it widens to, which reads back as the very same float.
constexpr const char* INT_TAG = "int";
constexpr const char* FLOAT_TAG = "float";
constexpr const char* TEXT_TAG = "text";

}  // namespace

SettingsStore::SettingsStore(std::string fileName_) : fileName(std::move(fileName_)) {}

SettingsStore& SettingsStore::Main() {
    static SettingsStore store;
    return store;
}

void SettingsStore::EnsureLoaded() {
    if (loaded) return;
    loaded = true;
    dirty = false;
    values.clear();
    savedText.clear();
    const auto text = Files::ReadText(fileName);
    const auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    const auto keys = json.is_object() ? json.find("keys") : json.end();
    if (keys == json.end() || !keys->is_object()) {
        // No file is a first start; something else in its place is left for its save to fail.
        if (!text && !Files::Exists(fileName)) return;
        // Kept whole for whoever looks into it, rather than replaced by the next save.
        const auto aside = Files::MoveAside(fileName);
        Log::Error("Settings: {} {}; {}, starting empty", fileName, text ? "is not a settings file" : "cannot be read",
                   aside ? "moved aside as " + *aside : std::string("left in place"));
        return;
    }
    for (const auto& [key, entry] : keys->items()) {
        if (!entry.is_object() || entry.size() != 1) {
            Log::Warning("Settings: skipped the malformed key \"{}\"", key);
            continue;
        }
        const std::string& tag = entry.begin().key();
        const auto& value = entry.begin().value();
        if (tag == INT_TAG && value.is_number_integer() && value.get<int64_t>() >= INT32_MIN &&
            value.get<int64_t>() <= INT32_MAX) {
            values.emplace(key, static_cast<int32_t>(value.get<int64_t>()));
        } else if (tag == FLOAT_TAG && value.is_number() && std::abs(value.get<double>()) <= FLT_MAX) {
            // Past the float range it would read as an infinity, which the file cannot hold.
            values.emplace(key, static_cast<float>(value.get<double>()));
        } else if (tag == TEXT_TAG && value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else {
            Log::Warning("Settings: skipped the malformed key \"{}\"", key);
        }
    }
    // Skipped keys are left in the file until a change rewrites it.
    savedText = FileText();
}

template <typename T>
const T* SettingsStore::Find(std::string_view key) {
    EnsureLoaded();
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

void SettingsStore::Put(std::string_view key, Value value) {
    EnsureLoaded();
    const auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else {
        if (it->second == value) return;
        it->second = std::move(value);
    }
    dirty = true;
}

int32_t SettingsStore::GetInt(std::string_view key, int32_t defaultValue) {
    const auto* v = Find<int32_t>(key);
    return v ? *v : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) {
    const auto* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int32_t value) { Put(key, value); }
void SettingsStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool SettingsStore::HasKey(std::string_view key) {
    EnsureLoaded();
    return values.find(key) != values.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
    EnsureLoaded();
    const auto it = values.find(key);
    if (it == values.end()) return;
    values.erase(it);
    dirty = true;
}

void SettingsStore::DeleteAll() {
    EnsureLoaded();
    if (values.empty()) return;
    values.clear();
    dirty = true;
}

std::string SettingsStore::FileText() const {
    nlohmann::json keys = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const auto* i = std::get_if<int32_t>(&value)) keys[key] = {{INT_TAG, *i}};
        else if (const auto* f = std::get_if<float>(&value)) keys[key] = {{FLOAT_TAG, static_cast<double>(*f)}};
        else keys[key] = {{TEXT_TAG, std::get<std::string>(value)}};
    }
    const nlohmann::json file = {{"keys", std::move(keys)}};
    // Text keeps invalid UTF-8 as replacement characters rather than refusing the whole file.
    return file.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
}

bool SettingsStore::Save() {
    EnsureLoaded();
    if (!dirty) return true;
    // Changes that were undone before the save leave the file as it is.
    std::string text = FileText();
    if (text != savedText) {
        if (!Files::WriteText(fileName, text)) return false;
        savedText = std::move(text);
    }
    dirty = false;
    return true;
}

void SettingsStore::Reload() {
    loaded = false;
    EnsureLoaded();
}

}  // namespace engine
