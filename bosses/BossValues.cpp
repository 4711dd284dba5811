/*
 * Copies one named field of a boss's JSON entry into a C++ variable, choosing the reader by the
 * variable's type, so a boss's Configure can repeat one call shape for all its values. Single
 * values hand the current value to the lookup as its fallback. Lists and pairs look the key up
 * first and return before touching the target when it is absent. Bad list data surfaces as
 * std::invalid_argument with the key quoted in the text.
 */
#include "bosses/BossValues.h"

#include "enemies/EnemyObject.h"
#include "engine/anim/ContentFields.h"
#include "engine/content/ContentValues.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace bossvalues {

namespace f = engine::contentfields;
using nlohmann::json;

namespace {

const json& List(const json& value, std::string_view key) {
    if (!value.is_array()) throw std::invalid_argument("\"" + std::string(key) + "\" must be a list");
    return value;
}

// The old contents go only once the key is found, so a missing key keeps the default list while an
// entry of [] empties it. Elements are appended as they are read: if the third of four throws, the
// target already holds the first two and the defaults are gone.
template <typename Point, typename Reader>
void ReadPoints(const json& data, std::string_view key, std::vector<Point>& value, Reader read) {
    const json* v = f::Get(data, key);
    if (v == nullptr) return;
    value.clear();
    for (const json& e : List(*v, key)) value.push_back(read(e));
}

}  // namespace

void Read(const json& data, std::string_view key, float& value) { value = f::Number(data, key, value); }

void Read(const json& data, std::string_view key, int& value) { value = f::Integer(data, key, value); }

void Read(const json& data, std::string_view key, std::string& value) { value = f::Text(data, key, value); }

void Read(const json& data, std::string_view key, engine::Vector3& value) { value = engine::Vector3Field(data, key, value); }

void Read(const json& data, std::string_view key, std::array<float, 2>& value) {
    const json* v = f::Get(data, key);
    if (v == nullptr) return;
    const engine::Vector2 pair = engine::ReadVector2(*v);
    value = {pair.x, pair.y};
}

void Read(const json& data, std::string_view key, std::vector<int>& value) {
    const json* v = f::Get(data, key);
    if (v == nullptr) return;
    value.clear();
    for (const json& e : List(*v, key)) {
        const auto i = engine::IntValue(e);
        if (!i) throw std::invalid_argument("\"" + std::string(key) + "\" must be a list of whole numbers");
        value.push_back(*i);
    }
}

// The scratch list ends up empty both for a missing key and for [], so the key is looked up again
// to tell them apart: missing keeps the default, [] fails the size check. [2, 5] gives {2, 5}; [2]
// throws and leaves the target as it was.
void Read(const json& data, std::string_view key, std::array<int, 2>& value) {
    std::vector<int> pair;
    Read(data, key, pair);
    if (f::Get(data, key) == nullptr) return;
    if (pair.size() != 2) throw std::invalid_argument("\"" + std::string(key) + "\" must be two whole numbers");
    value = {pair[0], pair[1]};
}

void Read(const json& data, std::string_view key, std::vector<float>& value) {
    ReadPoints(data, key, value, [key](const json& e) {
        if (!e.is_number()) throw std::invalid_argument("\"" + std::string(key) + "\" must be a list of numbers");
        return e.get<float>();
    });
}

void Read(const json& data, std::string_view key, std::vector<std::string>& value) {
    ReadPoints(data, key, value, [key](const json& e) {
        if (!e.is_string()) throw std::invalid_argument("\"" + std::string(key) + "\" must be a list of texts");
        return e.get<std::string>();
    });
}

void Read(const json& data, std::string_view key, std::vector<engine::Vector2>& value) {
    ReadPoints(data, key, value, [](const json& e) { return engine::ReadVector2(e); });
}

void Read(const json& data, std::string_view key, std::vector<engine::Vector3>& value) {
    ReadPoints(data, key, value, [](const json& e) { return engine::ReadVector3(e); });
}

void ReadPlaces(EnemyObject& boss, const json& data) {
    Read(data, "basicPosition", boss.basicPosition);
    Read(data, "bossRootPosition", boss.bossRootPosition);
    Read(data, "bulletPrefab", boss.bulletPrefab);
}

}  // namespace bossvalues
