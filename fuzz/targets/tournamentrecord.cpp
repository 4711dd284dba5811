// The profile's tournament record as the back end's season runner reads it from the stored
// "TournamentTier" text, which the client also writes. A text that does not read is no record
// (season -1); one that reads writes back as text that reads to the same record, and marking a
// placement paid keeps every other field.
#include "backend/TournamentRecord.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::Text(data, size));
    backend::TournamentRecord record = backend::TournamentRecord::Parse(text);
    if (record.season == -1 && record.placements.empty() && record.saveDate.empty()) return 0;
    const std::string written = record.Text();
    const backend::TournamentRecord again = backend::TournamentRecord::Parse(written);
    FUZZ_CHECK(again.Text() == written, "a written record reads back otherwise: {}", written);
    if (!record.placements.empty()) {
        const auto first = record.placements.front();
        backend::TournamentRecord paid = again;
        FUZZ_CHECK(paid.MarkPaid(first[0], first[1], first[3]), "a placement it holds is not found: {}", written);
        FUZZ_CHECK(paid.placements.size() == record.placements.size() && paid.season == record.season &&
                       paid.tier == record.tier && paid.beforePlacements.size() == record.beforePlacements.size(),
                   "marking paid changed the record: {}", written);
    }
    return 0;
}
