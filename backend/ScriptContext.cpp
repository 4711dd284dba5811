/*
 * Gives server scripts their argument readers and their access to item rows. The static readers
 * take a JSON object apart and throw a ScriptRefusal on the first thing that does not fit, so a
 * script that goes on holds values of the right type and range. The item methods run SQL bound to
 * an instance id, and Owns and RemoveItem also bind the calling account. ItemData, SetItemData and
 * RemoveItemData do not look at the owner, so a script calls ExpectOwned before them.
 */
#include "backend/ScriptContext.h"

#include "backend/EmbeddedBackend.h"
#include "backend/InputLimits.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace backend {

ScriptContext::ScriptContext(EmbeddedBackend& backend, std::int64_t accountId, std::string playerId, bool tester)
    : backend(backend), accountId(accountId), playerId(std::move(playerId)), tester(tester) {}

void ScriptContext::Refuse(ErrorCode code, std::string message) {
    throw ScriptRefusal(ErrorReport::Make(code, std::move(message)));
}

void ScriptContext::ExpectKeys(const nlohmann::json& args, std::initializer_list<std::string_view> required,
                               std::initializer_list<std::string_view> optional) {
    if (!args.is_object()) Refuse(ErrorCode::InvalidParams, "the argument is not a JSON object");
    for (const auto key : required) {
        if (!args.contains(std::string(key))) Refuse(ErrorCode::InvalidParams, fmt::format("{} is missing", key));
    }
    // The second pass goes over what was sent, so a misspelt optional key is refused by name and
    // not silently ignored.
    for (const auto& entry : args.items()) {
        // A named local, not a structured binding: clang before 16 cannot capture one in a lambda.
        const std::string& key = entry.key();
        const auto known = [&](std::initializer_list<std::string_view> keys) {
            return std::find(keys.begin(), keys.end(), key) != keys.end();
        };
        if (!known(required) && !known(optional)) Refuse(ErrorCode::InvalidParams, fmt::format("unknown key {}", key));
    }
}

std::int32_t ScriptContext::Int(const nlohmann::json& args, const char* key, std::int32_t min, std::int32_t max) {
    const auto it = args.find(key);
    if (it == args.end() || !it->is_number_integer()) Refuse(ErrorCode::InvalidParams, fmt::format("{} is not an integer", key));
    // JSON integers can be unsigned 64-bit, and reading a huge one as signed would wrap:
    // 18446744073709551615 would become -1 and pass a range that holds -1. Comparing it unsigned
    // first stops that. The cast needs a max that is not negative.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(max))
        Refuse(ErrorCode::InvalidParams, fmt::format("{} lies outside {} to {}", key, min, max));
    const std::int64_t v = it->get<std::int64_t>();
    if (v < min || v > max) Refuse(ErrorCode::InvalidParams, fmt::format("{} lies outside {} to {}", key, min, max));
    return static_cast<std::int32_t>(v);
}

std::string ScriptContext::Text(const nlohmann::json& args, const char* key, bool allowEmpty) {
    const auto it = args.find(key);
    if (it == args.end() || !it->is_string()) Refuse(ErrorCode::InvalidParams, fmt::format("{} is not a text", key));
    std::string text = it->get<std::string>();
    if (!allowEmpty && text.empty()) Refuse(ErrorCode::InvalidParams, fmt::format("{} is empty", key));
    return text;
}

nlohmann::json ScriptContext::ListText(const nlohmann::json& args, const char* key) {
    const std::string text = Text(args, key, false);
    // With exceptions switched off, malformed text parses to a discarded value, which is not an
    // array, so bad JSON and a JSON object get the same refusal.
    auto list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) Refuse(ErrorCode::InvalidParams, fmt::format("{} is not a JSON array text", key));
    return list;
}

bool ScriptContext::Owns(const std::string& instanceId) {
    auto s = backend.db.Query("SELECT 1 FROM items WHERE instance_id = ? AND account_id = ?", instanceId, accountId);
    return s.Step();
}

bool ScriptContext::InstanceExists(const std::string& instanceId) {
    auto s = backend.db.Query("SELECT 1 FROM items WHERE instance_id = ?", instanceId);
    return s.Step();
}

void ScriptContext::ExpectOwned(const std::string& instanceId) {
    if (!Owns(instanceId)) Refuse(ErrorCode::ItemNotOwned, "an item instance does not belong to the caller");
}

std::optional<std::string> ScriptContext::ItemData(const std::string& instanceId, const char* key) {
    auto s = backend.db.Query("SELECT value FROM item_data WHERE instance_id = ? AND key = ?", instanceId, key);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

void ScriptContext::SetItemData(const std::string& instanceId, const char* key, const std::string& value) {
    // Every key and value the item keeps once this one is written, in bytes.
    std::size_t bytes = std::char_traits<char>::length(key) + value.size();
    {
        // The key being written is left out of the sum because its old value is about to be
        // replaced. The casts to BLOB make length count bytes and not characters, and COALESCE
        // turns the NULL sum of an item without other keys into 0. Writing itemLevel "10" beside
        // itemRarity "1" and itemUpgrade "0" gives 11 + 11 + 12 = 34 bytes.
        auto s = backend.db.Query(
            "SELECT COALESCE(SUM(length(CAST(key AS BLOB)) + length(CAST(value AS BLOB))), 0) FROM item_data "
            "WHERE instance_id = ? AND key <> ?",
            instanceId, key);
        if (s.Step()) bytes += static_cast<std::size_t>(s.Int(0));
    }
    if (auto past = limits::kItemCustomDataBytes.Check(bytes)) throw ScriptRefusal(std::move(*past));
    backend.db.Run("INSERT INTO item_data(instance_id, key, value) VALUES(?, ?, ?) "
                   "ON CONFLICT(instance_id, key) DO UPDATE SET value = excluded.value",
                   instanceId, key, value);
}

void ScriptContext::RemoveItemData(const std::string& instanceId, const char* key) {
    backend.db.Run("DELETE FROM item_data WHERE instance_id = ? AND key = ?", instanceId, key);
}

// The account in the condition means another account's instance matches no row. That is not
// reported, so callers that must refuse it check Owns or ExpectOwned first.
void ScriptContext::RemoveItem(const std::string& instanceId) {
    backend.db.Run("DELETE FROM items WHERE instance_id = ? AND account_id = ?", instanceId, accountId);
}

}  // namespace backend
