#pragma once
#include <string>

// One tunable of the game-settings table: a key and its value text, read as text or as a number.
class GameSettingData {
public:
    std::string key;
    std::string value;

    const std::string& GetKey() const { return key; }
    void SetKey(std::string text) { key = std::move(text); }
    const std::string& GetValue() const { return value; }
    void SetValue(std::string text) { value = std::move(text); }
    // Parsed on every call; a value that is no decimal integer throws.
    int GetIntValue() const;
};
