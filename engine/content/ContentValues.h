#pragma once
#include "engine/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string_view>

namespace engine {

class GameObject;

// Readers of the value shapes content data shares, for component factories. Each throws
// std::invalid_argument on another shape, which the template builder reports.

// A whole number an int holds, or nullopt: a fraction or a number past an int's range is another shape.
std::optional<int> IntValue(const nlohmann::json& value);
// The same, throwing on another shape.
int ReadInt(const nlohmann::json& value);
// [x, y]
Vector2 ReadVector2(const nlohmann::json& value);
// [x, y] or [x, y, z]; a missing z is missingZ.
Vector3 ReadVector3(const nlohmann::json& value, float missingZ = 0);
// [r, g, b], [r, g, b, a] (0 to 1) or "#RRGGBB" / "#RRGGBBAA".
Color ReadColor(const nlohmann::json& value);

// A reference to another object of a template's tree: the path of child names from the object
// ("HitBox", "Balls/Ball1"), or null for none. Throws when the path names no object.
GameObject* ReadObjectPath(const GameObject& from, const nlohmann::json& value);

// The field read as above, or the fallback when the object has no such field.
Vector2 Vector2Field(const nlohmann::json& object, std::string_view key, Vector2 fallback);
Vector3 Vector3Field(const nlohmann::json& object, std::string_view key, Vector3 fallback);
Color ColorField(const nlohmann::json& object, std::string_view key, Color fallback);

}  // namespace engine
