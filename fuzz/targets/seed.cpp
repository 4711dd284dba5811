// The back end's seed text (catalogs, currencies, title data, news, coupons). A refused seed
// changes nothing; an accepted one never touches the accounts, and loading it again gives the
// very same database.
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
    const std::string_view seed = fuzz::Text(data, size);
    const std::string before = harness.DumpAll();
    const std::string accountA = harness.DumpAccount(harness.A().accountId);
    const std::string accountB = harness.DumpAccount(harness.B().accountId);

    const auto result = harness.Backend().LoadSeed(seed);
    const std::string after = harness.DumpAll();
    if (!result.Ok()) {
        FUZZ_CHECK(after == before, "the refused seed ({}) changed the database", result.Error().errorMessage);
        return 0;
    }
    FUZZ_CHECK(harness.DumpAccount(harness.A().accountId) == accountA, "the seed changed an account");
    FUZZ_CHECK(harness.DumpAccount(harness.B().accountId) == accountB, "the seed changed an account");
    FUZZ_CHECK(harness.Backend().LoadSeed(seed).Ok(), "the seed loads once only");
    FUZZ_CHECK(harness.DumpAll() == after, "a second load of the seed differs from the first");
    return 0;
}
