// EmbeddedBackend: running server scripts.
#include "backend/EmbeddedBackend.h"

#include "backend/EmbeddedBackendInternal.h"
#include "backend/InputLimits.h"
#include "backend/ScriptContext.h"
#include "backend/ServerScripts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace backend {

// Runs named server scripts for an authenticated player and keeps the argument of each successful
// call. Registration hands this object to ServerScripts, and ExecuteCloudScript later looks the
// function name up in the scripts map. The script's work and its row in script_records share one
// transaction, so they are committed together. AdminScriptRecords reads those rows back for one
// player, oldest first.
void EmbeddedBackend::RegisterBuiltInScripts() { ServerScripts::RegisterAll(*this); }

Result<ExecuteScriptResult> EmbeddedBackend::ExecuteCloudScript(const std::string& ticket,
                                                                const ExecuteScriptRequest& request) {
    return Guarded<ExecuteScriptResult>([&]() -> Result<ExecuteScriptResult> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        const auto it = scripts.find(request.functionName);
        if (it == scripts.end()) return ErrorReport::Make(ErrorCode::ScriptNotFound, "no such server script");
        const Account& me = auth.Value();
        if (it->second.testerOnly && !IsTester(me))
            return ErrorReport::Make(ErrorCode::NotAuthorized, "this script answers testers only");
        // Parsed and stored whole, so bounded before either.
        if (auto past = limits::kScriptArgumentBytes.Check(request.functionParameter.size())) return *past;
        // With exceptions turned off, the parser reports bad text through is_discarded. An empty
        // parameter counts as an empty object, so it is recorded as "{}".
        const auto args = request.functionParameter.empty()
                              ? nlohmann::json::object()
                              : nlohmann::json::parse(request.functionParameter, nullptr, false);
        if (args.is_discarded()) return InvalidParams("the argument is not JSON");

        // The record keeps the argument as read, which may be longer than as sent ("1e5" reads as
        // 100000.0).
        const std::string record = args.dump();
        if (auto past = limits::kScriptArgumentBytes.Check(record.size())) return *past;

        Database::Transaction tx(db);
        ScriptContext context(*this, me.id, me.playerId, IsTester(me));
        nlohmann::json answer;
        try {
            answer = it->second.script(context, args);
        } catch (const ScriptRefusal& refusal) {
            // A refusal leaves before the INSERT and the Commit, so a refused call adds no row to
            // script_records.
            return refusal.report;
        } catch (const nlohmann::json::exception& e) {
            // Scripts may read fields without checking them first: a missing key or wrong type
            // throws here and becomes an InvalidParams answer.
            return InvalidParams(fmt::format("malformed argument: {}", e.what()));
        }
        // Every call is recorded: the jewel and gold figures the client sends are audited here,
        // never taken as balances.
        db.Run("INSERT INTO script_records(account_id, function_name, argument, recorded_ms) VALUES(?, ?, ?, ?)", me.id,
               request.functionName, record, clock.Now());
        tx.Commit();
        return ExecuteScriptResult{request.functionName, answer.dump()};
    });
}

std::vector<std::pair<std::string, std::string>> EmbeddedBackend::AdminScriptRecords(const std::string& playerId) {
    std::vector<std::pair<std::string, std::string>> records;
    const auto account = AccountByPlayerId(playerId);
    // An unknown player gives an empty list, the same answer as a player who has run no script.
    if (!account) return records;
    auto s = db.Query("SELECT function_name, argument FROM script_records WHERE account_id = ? ORDER BY id", account->id);
    while (s.Step()) records.emplace_back(s.Text(0), s.Text(1));
    return records;
}

}  // namespace backend
