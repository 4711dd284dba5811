#include "data/MultiString.h"

#include "data/DBManager.h"
#include "online/LoginManager.h"

MultiString* MultiString::instance = nullptr;

namespace {
constexpr int kEnglish = 2;
}

MultiString::MultiString() {
    if (instance != nullptr) return;
    instance = this;
    if (DBManager::s_instance() != nullptr) DBManager::s_instance()->SetMultiString(*this);
}

MultiString::~MultiString() {
    if (instance == this) instance = nullptr;
}

std::string MultiString::GetString(const std::string& code) const {
    bool found = false;
    return GetString(code, found);
}

std::string MultiString::GetString(const std::string& code, bool& found) const {
    return GetString(code, LoginManager::language, found);
}

std::string MultiString::GetString(const std::string& code, int language, bool& found) const {
    const std::vector<std::string>* texts = multiString == nullptr ? nullptr : multiString->Find(code);
    found = texts != nullptr;
    if (!found) return code;
    // A row with fewer texts than languages would read past its end: fall back to English, then
    // to the code itself.
    if (language >= 1 && static_cast<std::size_t>(language) <= texts->size()) return (*texts)[language - 1];
    if (texts->size() >= static_cast<std::size_t>(kEnglish)) return (*texts)[kEnglish - 1];
    return code;
}

std::string MultiString::Text(const std::string& code) { return instance != nullptr ? instance->GetString(code) : code; }

std::string MultiString::Format(std::string text, std::initializer_list<std::string> values) {
    int index = 0;
    for (const std::string& value : values) {
        const std::string place = "{" + std::to_string(index++) + "}";
        for (std::size_t at = text.find(place); at != std::string::npos; at = text.find(place, at + value.size())) {
            text.replace(at, place.size(), value);
        }
    }
    return text;
}
