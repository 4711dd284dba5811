// The back end's server scripts, called by a signed-in account with any name and argument text:
// the first line names the script, the rest is the argument ("@A0" names the caller's first item,
// "@B0" the other account's). A refused call changes nothing; an accepted one never touches the
// other account, never changes a currency balance, is recorded, and keeps its record and every
// item's custom data within their limits.
#include "backend/InputLimits.h"
#include "fuzz/BackendHarness.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpProcess();
    fuzz::BackendHarness::SetUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Logs::Clear();
    fuzz::BackendHarness harness;
    const std::string input(fuzz::Text(data, size));
    const auto cut = input.find('\n');
    backend::ExecuteScriptRequest request;
    request.functionName = input.substr(0, cut);
    request.functionParameter = cut == std::string::npos ? "" : harness.Expand(input.substr(cut + 1));

    const std::string before = harness.DumpAll();
    const std::string otherBefore = harness.DumpAccount(harness.B().accountId);
    const auto records = harness.QueryInt("SELECT COUNT(*) FROM script_records WHERE account_id = ?1",
                                          {std::to_string(harness.A().accountId)});

    const auto result = harness.Backend().ExecuteCloudScript(harness.A().ticket, request);
    const std::string after = harness.DumpAll();
    if (!result.Ok()) {
        FUZZ_CHECK(after == before, "the refused call ({}) changed the database:\n{}", result.Error().errorMessage, after);
        return 0;
    }
    FUZZ_CHECK(harness.DumpAccount(harness.B().accountId) == otherBefore, "the call changed the other account");
    const auto currencies = [](const std::string& dump) {
        const auto from = dump.find("== currencies");
        return dump.substr(from, dump.find("== ", from + 3) - from);
    };
    FUZZ_CHECK(currencies(after) == currencies(before), "the script changed a balance");
    FUZZ_CHECK(harness.QueryInt("SELECT COUNT(*) FROM script_records WHERE account_id = ?1",
                                {std::to_string(harness.A().accountId)}) == *records + 1,
               "the accepted call was not recorded once");
    FUZZ_CHECK(harness.QueryInt("SELECT COALESCE(MAX(length(CAST(argument AS BLOB))), 0) FROM script_records", {}) <=
                   static_cast<std::int64_t>(backend::limits::kScriptArgumentBytes.max),
               "a record is longer than the argument's limit");
    FUZZ_CHECK(harness.QueryInt("SELECT COALESCE(MAX(n), 0) FROM (SELECT SUM(length(CAST(key AS BLOB)) + "
                                "length(CAST(value AS BLOB))) AS n FROM item_data GROUP BY instance_id)",
                                {}) <= static_cast<std::int64_t>(backend::limits::kItemCustomDataBytes.max),
               "an item keeps more custom data than its limit");
    return 0;
}
