/*
 * Looks up text codes and fills numbered places in texts. The first MultiString constructed
 * becomes the instance that Text goes through, and hands itself to DBManager if that exists by
 * then. A lookup tries the requested language, then English, then falls back to the code. Codes
 * without a row go to one MissRecorder shared by the process, whose mutex guards its state.
 */
#include "data/MultiString.h"

#include "data/DBManager.h"
#include "engine/CompilerFaults.h"
#include "online/LoginManager.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>

MultiString* MultiString::instance = nullptr;

namespace {

// Language numbers start at 1, so this is the second text of a row.
constexpr int kEnglish = 2;

// Keeps missed codes sorted and without repeats. The recording switch and the file named by the
// environment each suffice to have codes kept.
class MissRecorder {
public:
    static MissRecorder& Get() {
        static MissRecorder recorder;
        return recorder;
    }
    // Switching off keeps the codes, so they can still be read afterwards.
    void Switch(bool on) {
        std::lock_guard<std::mutex> hold(lock);
        recording = on;
        if (on) codes.clear();
    }
    void Note(const std::string& code) {
        std::lock_guard<std::mutex> hold(lock);
        if ((!recording && file.empty()) || !MultiString::LooksLikeCode(code)) return;
        // A code already in the set stops here, before the file is opened.
        if (!codes.insert(code).second || file.empty()) return;
        // The temporary stream closes at the end of the statement, so each line is written out at
        // once.
        std::ofstream(file, std::ios::app) << code << "\n";
    }
    std::vector<std::string> Codes() {
        std::lock_guard<std::mutex> hold(lock);
        return {codes.begin(), codes.end()};
    }

private:
    MissRecorder() {
        if (const char* path = std::getenv("RUNSLASH_MISSED_TEXTS")) file = path;
    }
    std::mutex lock;
    bool recording = false;
    std::string file;
    std::set<std::string> codes;
};

// Null for a language outside 1 to the row's size as well as for an empty text; the pointer refers
// into the row's own list.
const std::string* NonEmpty(const std::vector<std::string>& texts, int language) {
    if (language < 1 || static_cast<std::size_t>(language) > texts.size()) return nullptr;
    const std::string& text = texts[language - 1];
    return text.empty() ? nullptr : &text;
}

}  // namespace

MultiString::MultiString() {
    // A later object stops here and is not handed to the store.
    if (instance != nullptr) return;
    instance = this;
    if (DBManager::s_instance() != nullptr) DBManager::s_instance()->SetMultiString(*this);
}

MultiString::~MultiString() {
    // Destroying a later object must not unregister the first.
    if (instance == this) instance = nullptr;
}

std::string MultiString::GetString(const std::string& code) const {
    bool found = false;
    return GetString(code, found);
}

std::string MultiString::GetString(const std::string& code, bool& found) const {
    // The language is read at each lookup, so a change shows from the next call on.
    return GetString(code, LoginManager::language, found);
}

std::string MultiString::GetString(const std::string& code, int language, bool& found) const {
    const std::vector<std::string>* texts = multiString == nullptr ? nullptr : multiString->Find(code);
    // Tells whether the row exists, even if its texts are empty and the code is returned.
    found = texts != nullptr;
    if (!found) {
        MissRecorder::Get().Note(code);
        return code;
    }
    // A language the row leaves out or empty is not written yet: English stands in, then the code.
    if (const std::string* text = NonEmpty(*texts, language)) return *text;
    if (const std::string* text = NonEmpty(*texts, kEnglish)) return *text;
    return code;
}

bool MultiString::LooksLikeCode(const std::string& text) {
    // The cast matters because isalpha is undefined for negative char values, which UTF-8 bytes
    // can be.
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    const auto plain = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return text.find('_') != std::string::npos && std::all_of(text.begin(), text.end(), plain);
}

void MultiString::RecordMisses(bool on) { MissRecorder::Get().Switch(on); }

std::vector<std::string> MultiString::Misses() { return MissRecorder::Get().Codes(); }

std::string MultiString::Text(const std::string& code) { return instance != nullptr ? instance->GetString(code) : code; }

std::string MultiString::Format(std::string text, std::initializer_list<std::string> values) {
    int index = 0;
    for (const std::string& value : values) {
        RUNSLASH_GCC12_NO_FALSE_RESTRICT_BEGIN
        const std::string place = "{" + std::to_string(index++) + "}";
        RUNSLASH_GCC12_NO_FALSE_RESTRICT_END
        for (std::size_t at = text.find(place); at != std::string::npos; at = text.find(place, at + value.size())) {
            // The search resumes behind the inserted value, so a value containing its own place
            // cannot loop forever.
            text.replace(at, place.size(), value);
        }
    }
    return text;
}
