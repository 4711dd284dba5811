// The interrupted-grant record file of an account, as the sign-in reads it. A record that reads
// writes back to a file that reads to the same record; anything else reads as nothing pending,
// no record or unreadable, with no record handed over, and an unreadable file is logged.
#include "engine/Files.h"
#include "fuzz/FuzzSupport.h"
#include "online/LoginManager.h"
#include "online/RetryRecordFile.h"

namespace {

constexpr const char* kAccount = "FUZZ0001";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Logs::Clear();
    using State = RetryRecordFile::State;
    const auto name = LoginManager::RetryFileName(kAccount);
    FUZZ_CHECK(name.has_value(), "the account names no file");
    FUZZ_CHECK(engine::Files::WriteText(*name, fuzz::Text(data, size)), "the file could not be written");

    const auto content = RetryRecordFile::Read(kAccount);
    FUZZ_CHECK(content.state != State::MISSING, "a file that exists reads as missing");
    FUZZ_CHECK((content.state == State::RECORD) == (content.record != nullptr), "state {} with{} a record",
               static_cast<int>(content.state), content.record ? "" : "out");
    if (content.state == State::UNREADABLE) {
        FUZZ_CHECK(fuzz::Logs::Count(engine::LogType::ERROR) > 0, "an unreadable file was not logged");
    }
    if (content.state != State::RECORD) return 0;

    const std::string first = RetryRecordFile::ToJson(*content.record);
    FUZZ_CHECK(RetryRecordFile::Write(kAccount, content.record.get()), "the record could not be written");
    const auto again = RetryRecordFile::Read(kAccount);
    FUZZ_CHECK(again.state == State::RECORD, "a written record reads as state {}", static_cast<int>(again.state));
    const std::string second = RetryRecordFile::ToJson(*again.record);
    FUZZ_CHECK(second == first, "the record reads back as\n{}\nnot\n{}", second, first);
    return 0;
}
