// A table file of the content pack, read into the table store as the start-up load reads it. The
// first byte picks the table (of the 41) and whether the rest is the file's text as it stands or
// the JSON the file's Base64 text carries. A table that fails keeps exactly the rows before the
// failing row, and the failure is logged; a file that is no Base64 JSON array leaves the table
// empty.
#include "data/DBManager.h"
#include "engine/Application.h"
#include "engine/Base64.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "fuzz/FuzzSupport.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace {

engine::Application* app = nullptr;
DBManager* store = nullptr;

std::filesystem::path Tree() { return fuzz::Scratch() / "tables"; }

struct Read {
    std::size_t rows = 0;
    bool failed = false;
};

Read ReadTable(int step, std::string_view fileText) {
    fuzz::WriteFile(Tree() / (std::string(DBManager::TableFile(step)) + ".txt"), fileText);
    fuzz::Logs::Clear();
    engine::Resources::SetRoot(Tree());
    store->RunLoadingStep(step, {});
    engine::Resources::SetRoot(fuzz::SampleResources());
    return {store->TableRowCount(step), fuzz::Logs::Count(engine::LogType::ERROR) > 0};
}

// Where each element of a top-level JSON array begins and ends in the text; the text is known to
// be JSON up to its end or a NUL byte, where the JSON reader stops as at the end of the text.
std::vector<std::pair<std::size_t, std::size_t>> Elements(std::string_view json) {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    constexpr std::size_t none = std::string_view::npos;
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    int depth = 0;
    bool inString = false;
    std::size_t start = none;
    auto close = [&](std::size_t end) {
        if (start == none) return;
        while (end > start && blank(json[end - 1])) --end;
        out.emplace_back(start, end);
        start = none;
    };
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '\0') break;
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == ']' || c == '}') {
            if (--depth == 0) close(i);
            continue;
        }
        if (depth == 1 && c == ',') {
            close(i);
            continue;
        }
        if (depth == 1 && start == none && !blank(c)) start = i;
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') ++depth;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpProcess();
    app = new engine::Application();
    store = engine::GameObject::Create("DBManager")->AddComponent<DBManager>();
    store->LoadAllTables();
    FUZZ_CHECK(fuzz::Logs::Count(engine::LogType::ERROR) == 0, "the sample tables do not load:\n{}", fuzz::Logs::Dump());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int step = data[0] % DBManager::kTableSteps;
    const bool encode = (data[0] / DBManager::kTableSteps) % 2 == 0;
    const std::string_view rest = fuzz::Text(data + 1, size - 1);
    const std::string fileText = encode ? engine::Base64::Encode(rest) : std::string(rest);

    const Read full = ReadTable(step, fileText);
    const auto decoded = engine::Base64::Decode(fileText);
    const auto json = decoded ? nlohmann::json::parse(*decoded, nullptr, false) : nlohmann::json();
    if (!decoded || !json.is_array()) {
        FUZZ_CHECK(full.failed && full.rows == 0, "table {}: a file that is no JSON array read {} rows{}",
                   DBManager::TableFile(step),
                   full.rows, full.failed ? "" : " without a logged failure");
    } else if (full.failed) {
        // The first prefix of rows that fails ends with the failing row; the rows before it read
        // on their own without a failure, and exactly they are what the whole file kept.
        const auto elements = Elements(*decoded);
        FUZZ_CHECK(elements.size() == json.size(), "table {}: the harness split {} rows, not {}", DBManager::TableFile(step),
                   elements.size(), json.size());
        auto prefix = [&](std::size_t n) {
            std::string text = "[";
            if (n > 0) text += decoded->substr(elements[0].first, elements[n - 1].second - elements[0].first);
            return ReadTable(step, engine::Base64::Encode(text + "]"));
        };
        std::size_t lo = 0, hi = elements.size();  // prefix(lo) reads, prefix(hi) fails
        if (prefix(0).failed) hi = 0;
        while (hi > 0 && lo + 1 < hi) {
            const std::size_t mid = (lo + hi) / 2;
            (prefix(mid).failed ? hi : lo) = mid;
        }
        if (hi > 0) {
            const Read kept = prefix(lo);
            FUZZ_CHECK(!kept.failed, "table {}: the rows before the failing row {} fail on their own",
                       DBManager::TableFile(step), hi);
            // Chapter rewards and abilities file a row by uid before its place in the two-key index,
            // so a repeated pair there fails with the row already in the uid table.
            const std::string file = DBManager::TableFile(step);
            const bool filedFirst = (file == "Json/18" || file == "Json/19") && full.rows == kept.rows + 1;
            FUZZ_CHECK(kept.rows == full.rows || filedFirst, "table {}: failing at row {} kept {} rows, not the {} before it",
                       file, hi, full.rows, kept.rows);
        }
    }
    // Put the sample table back, so the next input starts from the sample pack.
    fuzz::Logs::Clear();
    store->RunLoadingStep(step, {});
    FUZZ_CHECK(fuzz::Logs::Count(engine::LogType::ERROR) == 0, "the sample table {} does not read again:\n{}",
               DBManager::TableFile(step), fuzz::Logs::Dump());
    return 0;
}
