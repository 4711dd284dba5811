#pragma once
#include "engine/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string>
#include <string_view>
#include <vector>

class EnemyObject;

// Readers of a boss template's tuning values: a field the entry leaves out keeps the class's
// default; one of the wrong shape throws, which the template builder reports.
namespace bossvalues {

void Read(const nlohmann::json& data, std::string_view key, float& value);
void Read(const nlohmann::json& data, std::string_view key, int& value);
void Read(const nlohmann::json& data, std::string_view key, std::string& value);
void Read(const nlohmann::json& data, std::string_view key, engine::Vector3& value);
void Read(const nlohmann::json& data, std::string_view key, std::array<float, 2>& value);
void Read(const nlohmann::json& data, std::string_view key, std::array<int, 2>& value);
void Read(const nlohmann::json& data, std::string_view key, std::vector<int>& value);
void Read(const nlohmann::json& data, std::string_view key, std::vector<float>& value);
void Read(const nlohmann::json& data, std::string_view key, std::vector<std::string>& value);
void Read(const nlohmann::json& data, std::string_view key, std::vector<engine::Vector2>& value);
void Read(const nlohmann::json& data, std::string_view key, std::vector<engine::Vector3>& value);
// The places and the bullet template every boss takes from its entry: `basicPosition`,
// `bossRootPosition`, `bulletPrefab`.
void ReadPlaces(EnemyObject& boss, const nlohmann::json& data);

}  // namespace bossvalues
