// The back end's display names, set by a signed-in account to any bytes, while the other account
// holds "Bob". A name taken is valid UTF-8 of 1 to 25 code points without control characters and
// is stored as sent; a refused one leaves both accounts' names as they were. Other players read
// the name on leaderboards.
#include "backend/InputLimits.h"
#include "engine/Utf8.h"
#include "fuzz/BackendHarness.h"
#include "fuzz/FuzzSupport.h"

namespace {

bool Control(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpProcess();
    fuzz::BackendHarness::SetUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Logs::Clear();
    fuzz::BackendHarness harness;
    auto& backend = harness.Backend();
    FUZZ_CHECK(backend.UpdateUserTitleDisplayName(harness.B().ticket, "Bob").Ok(), "the other account's name");
    const std::string name(fuzz::Text(data, size));
    const std::string before = harness.DumpAll();

    const auto result = backend.UpdateUserTitleDisplayName(harness.A().ticket, name);
    const auto profile = backend.GetPlayerProfile(harness.A().ticket, {});
    FUZZ_CHECK(profile.Ok(), "the profile reads");
    if (!result.Ok()) {
        FUZZ_CHECK(harness.DumpAll() == before, "the refused name ({}) changed the database", result.Error().errorMessage);
        return 0;
    }
    FUZZ_CHECK(profile.Value().displayName == name, "the name stored is not the name sent");
    const auto decoded = engine::Utf8::Decode(name);
    FUZZ_CHECK(decoded.has_value(), "a name that is no UTF-8 was taken");
    FUZZ_CHECK(!decoded->empty() && decoded->size() <= backend::limits::kDisplayNameCodePoints.max,
               "a name of {} code points was taken", decoded->size());
    for (const char32_t c : *decoded) FUZZ_CHECK(!Control(c), "a name with the control character {:#x} was taken", +c);
    FUZZ_CHECK(name != "Bob", "the other account's name was taken");
    return 0;
}
