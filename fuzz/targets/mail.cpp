// The mail the back end sends: a title news body (the first line) and an inventory mail's custom
// data (each further line "key=value"). Whatever they hold, reading them answers: a body reads
// exactly when it is a JSON object, its rewards are whole triples, the "Equipment" entries split
// and read only when whole, the message shows without a format step, and only web links pass.
#include "data/Cell.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "events/InvenPostData.h"
#include "events/PostData.h"
#include "events/PostUI.h"
#include "fuzz/FuzzSupport.h"
#include "online/TimeServer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace {

engine::Application* app = nullptr;

// Compares SetData() with a separate parse of the same text. The mail starts with a known start
// date, so that a body which doesn't read can be shown to have left it alone.
void CheckNews(const std::string& bodyText) {
    PostData post;
    post.uid = "fuzz";
    post.body_string = bodyText;
    const engine::DateTime stamp = fuzz::Now();
    post.startDate = stamp;
    const bool reads = post.SetData();
    // The false argument makes malformed text a discarded value instead of an exception.
    // is_object() is false for that as well as for sound JSON such as [1], so both are expected to
    // be refused.
    const nlohmann::json parsed = nlohmann::json::parse(bodyText, nullptr, false);
    // This case must come before the comparison below: an empty text is no JSON object, yet
    // SetData() has to accept it and change nothing.
    if (bodyText.empty()) {
        FUZZ_CHECK(reads && post.type == 0 && post.startDate == stamp, "an empty body changed the mail");
        return;
    }
    FUZZ_CHECK(reads == parsed.is_object(), "'{}' reads {} though it is {}a JSON object", bodyText, reads,
               parsed.is_object() ? "" : "no ");
    if (!reads) {
        FUZZ_CHECK(post.type == 0 && post.startDate == stamp && post.body.empty(), "a body that does not read changed the mail");
        return;
    }
    const std::vector<PostData::Reward> rewards = post.Rewards();
    const std::size_t fields = Cell::Split(post.rewardString).size();
    // A reward takes three fields and the division drops an unfinished triple, so 7 fields allow
    // at most 2 rewards. Fewer are accepted.
    FUZZ_CHECK(rewards.size() <= fields / 3, "{} rewards from {} fields", rewards.size(), fields);
    if (post.rewardString == "-") FUZZ_CHECK(rewards.empty(), "\"-\" carries rewards");
    (void)post.CheckRemain();
}

// Builds the custom data from the lines after the first, which CheckNews() has already used as the
// body.
void CheckLetter(const std::vector<std::string>& lines) {
    InvenPostData mail;
    mail.instanceId = "fuzz";
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // The first equals sign divides the line, so "Body=a=b" gives the key "Body" and the value
        // "a=b". A line without one is skipped, and a repeated key keeps its last value.
        const std::size_t at = lines[i].find('=');
        if (at == std::string::npos) continue;
        mail.customData[lines[i].substr(0, at)] = lines[i].substr(at + 1);
    }
    mail.SetEquipInfo();
    const auto equipment = mail.customData.find("Equipment");
    if (equipment == mail.customData.end()) {
        FUZZ_CHECK(mail.equipStrings.empty(), "entries without \"Equipment\"");
    } else {
        // Empty pieces count too: "a/b/" has two slashes and must give three entries, and an empty
        // value must give one.
        const auto pieces = static_cast<std::size_t>(std::count(equipment->second.begin(), equipment->second.end(), '/')) + 1;
        FUZZ_CHECK(mail.equipStrings.size() == pieces, "{} entries from {} pieces", mail.equipStrings.size(), pieces);
    }
    for (const std::string& entry : mail.equipStrings) {
        const auto read = InvenPostData::ReadEquipEntry(entry);
        // An entry may be refused, but one that reads must start with its uid and an underscore;
        // rfind() from position 0 tests just the start.
        if (read) FUZZ_CHECK(entry.rfind(read->uid + "_", 0) == 0, "'{}' reads as uid '{}'", entry, read->uid);
    }
    (void)mail.CheckRemain();
    const auto body = mail.customData.find("Body");
    if (body != mail.customData.end()) {
        const std::string shown = PostUI::UnescapeBraces(body->second);
        // Unescaping may only shorten the text, and without any brace it must return it unchanged.
        FUZZ_CHECK(shown.size() <= body->second.size(), "the message grew");
        if (body->second.find_first_of("{}") == std::string::npos) FUZZ_CHECK(shown == body->second, "a plain message changed");
        const std::string& link = body->second;
        if (PostUI::SafeLink(link)) {
            std::string head = link.substr(0, 8);
            std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
            FUZZ_CHECK(head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0, "'{}' passed as a web link", link);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpProcess();
    // The application and the clock object are made once and serve every input; nothing here
    // destroys them between runs.
    app = new engine::Application();
    auto* clock = engine::GameObject::Create("TimeServer")->AddComponent<TimeServer>();
    clock->local = true;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Logs::Clear();
    // front() below relies on the split giving at least one piece, even for an empty input. With a
    // single line the letter has no custom data.
    const std::vector<std::string> lines = Cell::Split(fuzz::Text(data, size), '\n');
    CheckNews(lines.front());
    CheckLetter(lines);
    return 0;
}
