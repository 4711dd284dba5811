#include "modes/TournamentData.h"

#include <charconv>

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

void TournamentData::SetDataByString() {
    midBoss = midBossString.empty() ? std::vector<std::string>{} : Split(midBossString, '_');
    map.clear();
    if (mapString.empty()) return;
    for (const std::string& part : Split(mapString, '_')) {
        int number = 0;
        const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), number);
        const bool valid = ec == std::errc() && ptr == part.data() + part.size() && number >= 1 && number <= 5;
        map.push_back(valid ? number : 1);
    }
}
