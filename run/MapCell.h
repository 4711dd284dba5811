#pragma once
#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

// The value rules of map files. Every value is a JSON string: numbers as the decimal text of a
// 32-bit integer (plain, or thousandths of the real value), booleans as "True" and "False",
// enumerations by member name. A bare JSON integer is read by its text too. A value that breaks
// the rules is a content error (MapCell::Error).
class MapCell {
public:
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // The field of an object; a missing key is a content error naming it.
    static const nlohmann::json& Field(const nlohmann::json& object, std::string_view key);
    static int ReadInt(const nlohmann::json& value);
    // The integer divided by 1000 in single precision.
    static float ReadThousandths(const nlohmann::json& value);
    // Thousandths to the value, in single precision as the writer's product was made: 251 reads
    // 0.251f, whose product writes 250 again.
    static float DivideThousandths(float thousandths) { return thousandths / 1000.0f; }
    // "True" or "False" in either letter case, with blanks around.
    static bool ReadBool(const nlohmann::json& value);
    static std::string ReadText(const nlohmann::json& value);
    // An enemy scale: absent, null or "0" read 1, anything else as thousandths.
    static float ReadScale(const nlohmann::json& object, std::string_view key);
    // A list field: the text of a JSON array of row objects.
    static nlohmann::json ReadRows(const nlohmann::json& value);
    // The decimal text of a 32-bit integer (map names, cells): optional minus sign, digits only.
    static bool ParseDecimal(std::string_view text, int& out);
};
