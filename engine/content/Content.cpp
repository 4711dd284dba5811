/*
 * Parses JSON documents and keeps their entries by kind and name. LoadFolder reads a folder's
 * files and passes their text to LoadDocument, which checks a whole document before moving its
 * entries into the store. Find and Names read the store without changing it. Entries are neither
 * replaced nor removed, so when a name is defined twice the load order decides which one counts.
 */
#include "engine/content/Content.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <map>

namespace engine {

// Kind, then name, then the entry with the document it came from, kept so that a second definition
// can be reported with the place of the first. The std::less<> comparators allow look-ups by
// string_view without building a string.
struct Content::Store {
    struct Entry {
        nlohmann::json value;
        std::string source;
    };
    // std::map keeps entries in place as others are added, so Find's pointers stay valid.
    std::map<std::string, std::map<std::string, Entry, std::less<>>, std::less<>> kinds;
};

namespace {

void Report(std::string_view source, std::string_view problem) {
    Log::Error("content: {}: {}; file skipped", source, problem);
}

// Every number content holds is read as a float; one past its range would become infinite there
// and reach the physics and layout as such.
const nlohmann::json* PastFloatRange(const nlohmann::json& value) {
    // Only floating-point values need the test: a parsed integer ends near 1.8e19, far below a
    // float's 3.4e38. 1e39 fits a double and is caught here, as is -1e39 through fabs.
    if (value.is_number_float()) {
        return std::fabs(value.get<double>()) > std::numeric_limits<float>::max() ? &value : nullptr;
    }
    if (value.is_structured()) {
        for (const auto& item : value) {
            if (const auto* past = PastFloatRange(item)) return past;
        }
    }
    return nullptr;
}

}  // namespace

Content::Content() : store(std::make_unique<Store>()) {}

Content::~Content() = default;

int Content::LoadFolder(std::string_view folder) {
    int loaded = 0;
    for (const std::string& name : Resources::List(folder)) {
        // An empty folder leaves the bare name, without a leading slash.
        const std::string path = folder.empty() ? name : std::string(folder) + "/" + name;
        const auto text = Resources::LoadText(path);
        if (!text) {
            Report(path, "cannot be read");
            continue;
        }
        loaded += LoadDocument(path, *text) ? 1 : 0;
    }
    return loaded;
}

bool Content::LoadDocument(std::string_view source, std::string_view text) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {  // a number past a double's range is an out_of_range
        Report(source, e.what());
        return false;
    }
    if (!doc.is_object()) {
        Report(source, "is not a JSON object of kinds");
        return false;
    }
    if (const auto* past = PastFloatRange(doc)) {
        Report(source, fmt::format("the number {} is past a float's range", past->dump()));
        return false;
    }
    // Checked whole before anything is kept, so a bad file leaves no half of itself behind.
    for (const auto& [kind, entries] : doc.items()) {
        if (!entries.is_object()) {
            Report(source, fmt::format("\"{}\" is not an object of entries by name", kind));
            return false;
        }
        for (const auto& [name, entry] : entries.items()) {
            if (!entry.is_object()) {
                Report(source, fmt::format("{} \"{}\" is not an object", kind, name));
                return false;
            }
        }
    }
    for (auto& [kind, entries] : doc.items()) {
        auto& byName = store->kinds[kind];
        for (auto& [name, entry] : entries.items()) {
            // A duplicate costs only itself: the document's other entries are kept and it still
            // counts as loaded.
            if (const auto it = byName.find(name); it != byName.end()) {
                Log::Error("content: {}: {} \"{}\" is already defined in {}; the first is kept", source, kind, name,
                           it->second.source);
                continue;
            }
            byName.emplace(name, Store::Entry{std::move(entry), std::string(source)});
        }
    }
    // Counted once the entries are in. Templates compares this count with the one it last saw to
    // know when to look a name up again.
    ++taken;
    return true;
}

const nlohmann::json* Content::Find(std::string_view kind, std::string_view name) const {
    const auto k = store->kinds.find(kind);
    if (k == store->kinds.end()) return nullptr;
    const auto e = k->second.find(name);
    return e == k->second.end() ? nullptr : &e->second.value;
}

std::vector<std::string> Content::Names(std::string_view kind) const {
    std::vector<std::string> names;
    // Uses find, as operator[] would add the kind just by asking; an unknown kind gives an empty
    // list.
    if (const auto k = store->kinds.find(kind); k != store->kinds.end()) {
        for (const auto& [name, entry] : k->second) names.push_back(name);
    }
    return names;
}

}  // namespace engine
