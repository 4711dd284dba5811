/*
 * Turns JSON component entries into components on a game object, through factories registered by
 * type name. Add looks up an entry's type and reports unknown fields before handing it to Make;
 * Resolve does the same look-ups silently and keeps the results, so that the other Add can go
 * straight to Make. Make runs the factory and takes back what a failed one added. A type must be
 * registered before an entry naming it arrives.
 */
#include "engine/content/ComponentTypes.h"

#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>

namespace engine {

void ComponentTypes::Register(std::string type, Factory factory, std::vector<std::string> fields) {
    if (registered.contains(type)) {
        Log::Error("component type \"{}\" is registered twice; the first registration is kept", type);
        return;
    }
    // Map nodes stay in place as others are added and nothing here erases one, which keeps the
    // pointers Resolve hands out good.
    registered.emplace(std::move(type), Type{std::move(factory), std::move(fields)});
}

bool ComponentTypes::Contains(std::string_view type) const { return registered.find(type) != registered.end(); }

Component* ComponentTypes::Add(GameObject* object, const nlohmann::json& entry, std::string_view where) const {
    const auto named = entry.find("type");  // none in anything but an object
    if (named == entry.end() || !named->is_string()) {
        Log::Error("{}: a component entry needs a \"type\" name: {}", where, entry.dump());
        return nullptr;
    }
    const std::string& type = named->get_ref<const std::string&>();
    const auto it = registered.find(type);
    if (it == registered.end()) {
        Log::Error("{}: unknown component type \"{}\"", where, type);
        return nullptr;
    }
    // An empty list means the type declared no fields, so nothing is reported as unknown.
    if (const auto& fields = it->second.fields; !fields.empty()) {
        for (const auto& [key, value] : entry.items()) {
            if (key != "type" && key != "enabled" && std::find(fields.begin(), fields.end(), key) == fields.end()) {
                Log::Warning("{}: {}: unknown field \"{}\" ignored", where, type, key);
            }
        }
    }
    const auto enabled = entry.find("enabled");
    return Make(object, type, it->second, entry, enabled == entry.end() ? nullptr : &*enabled, where);
}

// Stricter than Add: an unlisted field, which Add only warns about, gives false here, so that a
// caller can fall back to Add and have it logged.
bool ComponentTypes::Resolve(const nlohmann::json& entry, Resolved& out) const {
    const auto named = entry.find("type");
    if (named == entry.end() || !named->is_string()) return false;
    const auto it = registered.find(named->get_ref<const std::string&>());
    if (it == registered.end()) return false;
    if (const auto& fields = it->second.fields; !fields.empty()) {
        for (const auto& [key, value] : entry.items()) {
            if (key != "type" && key != "enabled" && std::find(fields.begin(), fields.end(), key) == fields.end()) return false;
        }
    }
    const auto enabled = entry.find("enabled");
    // Points into the registry and into entry itself, so entry must outlive the result.
    out = {&it->first, &it->second, &entry, enabled == entry.end() ? nullptr : &*enabled};
    return true;
}

Component* ComponentTypes::Add(GameObject* object, const Resolved& entry, std::string_view where) const {
    return Make(object, *entry.type, *entry.found, *entry.entry, entry.enabled, where);
}

Component* ComponentTypes::Make(GameObject* object, const std::string& type, const Type& found, const nlohmann::json& entry,
                                const nlohmann::json* enabled, std::string_view where) const {
    // A factory that fails half way must not leave a half-configured component behind.
    const size_t before = object->Components().size();
    Component* c = nullptr;
    std::string failure;
    try {
        c = found.factory(object, entry);
        // A value that is not a boolean, such as 1, throws here and costs the component, even
        // though its factory succeeded.
        if (c && enabled != nullptr) c->SetEnabled(enabled->get<bool>());
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown exception";
    }
    if (failure.empty() && c == nullptr) failure = "its factory made no component";
    if (failure.empty()) return c;
    Log::Error("{}: component {} skipped: {}", where, type, failure);
    // Works from the back, newest first: with 3 components before and 5 after the failure, two go,
    // including one the factory added beside its own.
    while (object->Components().size() > before) {
        Component* added = object->Components().back().get();
        if (added->IsDestroyed()) break;
        GameObject::DestroyImmediate(added);
    }
    return nullptr;
}

}  // namespace engine
