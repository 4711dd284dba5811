#pragma once
#include "backend/ErrorReport.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

class EmbeddedBackend;

// Thrown by a refusing script; the back end rolls the script's transaction back and answers it.
class ScriptRefusal : public std::exception {
public:
    explicit ScriptRefusal(ErrorReport report) : report(std::move(report)) {}
    const char* what() const noexcept override { return "script refused"; }
    ErrorReport report;
};

// What a server script may do: act on the calling account's own items inside the script's one
// transaction, and read its typed arguments.
class ScriptContext {
public:
    ScriptContext(EmbeddedBackend& backend, std::int64_t accountId, std::string playerId, bool tester);

    const std::string& PlayerId() const { return playerId; }
    bool IsTester() const { return tester; }
    EmbeddedBackend& Backend() { return backend; }

    [[noreturn]] static void Refuse(ErrorCode code, std::string message);

    // Arguments: the object must hold every required key and nothing else but the optional ones.
    static void ExpectKeys(const nlohmann::json& args, std::initializer_list<std::string_view> required,
                           std::initializer_list<std::string_view> optional = {});
    static std::int32_t Int(const nlohmann::json& args, const char* key, std::int32_t min, std::int32_t max);
    static std::string Text(const nlohmann::json& args, const char* key, bool allowEmpty);
    // A list argument: a JSON string holding a JSON array.
    static nlohmann::json ListText(const nlohmann::json& args, const char* key);

    // Refuses unless the instance belongs to the caller.
    void ExpectOwned(const std::string& instanceId);
    bool Owns(const std::string& instanceId);
    // True for an instance of any account.
    bool InstanceExists(const std::string& instanceId);
    // The instance's stored value under key, or nothing.
    std::optional<std::string> ItemData(const std::string& instanceId, const char* key);
    void SetItemData(const std::string& instanceId, const char* key, const std::string& value);
    void RemoveItemData(const std::string& instanceId, const char* key);
    void RemoveItem(const std::string& instanceId);

private:
    EmbeddedBackend& backend;
    std::int64_t accountId;
    std::string playerId;
    bool tester;
};

}  // namespace backend
