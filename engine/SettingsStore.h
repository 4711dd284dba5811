#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The device's local key-value settings: each key holds one int, float or text value. Changes
// stay in memory until Save(), which replaces the store's one JSON file in the data folder
// atomically. Each save is a flushed write, so a Save() that would put back what the file already
// holds writes nothing. Reading a key as another type than it holds answers the default, as a
// missing key. A file that cannot be read or is not a settings file is moved aside whole
// (Files::MoveAside) and the store starts empty. Main thread only.
class SettingsStore {
public:
    explicit SettingsStore(std::string fileName = "settings.json");

    // The game's store, in the data folder's "settings.json".
    static SettingsStore& Main();

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Answers false (and logs) when the file could not be written; the values stay in memory.
    // Nothing is written when the values are those last read from or written to the file.
    bool Save();
    // Drops unsaved changes and reads the file again, as after the data folder changed.
    void Reload();
    bool HasUnsavedChanges() const { return dirty; }

private:
    using Value = std::variant<int32_t, float, std::string>;

    void EnsureLoaded();
    template <typename T>
    const T* Find(std::string_view key);
    void Put(std::string_view key, Value value);
    std::string FileText() const;

    std::string fileName;
    std::map<std::string, Value, std::less<>> values;
    // The file's text as this store last read or wrote it; empty when there was no file.
    std::string savedText;
    bool loaded = false;
    bool dirty = false;
};

}  // namespace engine
