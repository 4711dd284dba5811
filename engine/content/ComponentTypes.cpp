#include "engine/content/ComponentTypes.h"

#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <exception>

namespace engine {

void ComponentTypes::Register(std::string type, Factory factory) {
    if (factories.contains(type)) {
        Log::Error("component type \"{}\" is registered twice; the first registration is kept", type);
        return;
    }
    factories.emplace(std::move(type), std::move(factory));
}

bool ComponentTypes::Contains(std::string_view type) const { return factories.find(type) != factories.end(); }

Component* ComponentTypes::Add(GameObject* object, const nlohmann::json& entry, std::string_view where) const {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
        Log::Error("{}: a component entry needs a \"type\" name: {}", where, entry.dump());
        return nullptr;
    }
    const std::string& type = entry["type"].get_ref<const std::string&>();
    const auto it = factories.find(type);
    if (it == factories.end()) {
        Log::Error("{}: unknown component type \"{}\"", where, type);
        return nullptr;
    }
    // A factory that fails half way must not leave a half-configured component behind.
    const size_t before = object->Components().size();
    Component* c = nullptr;
    std::string failure;
    try {
        c = it->second(object, entry);
        if (const auto enabled = entry.find("enabled"); c && enabled != entry.end()) c->SetEnabled(enabled->get<bool>());
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown exception";
    }
    if (failure.empty() && c == nullptr) failure = "its factory made no component";
    if (failure.empty()) return c;
    Log::Error("{}: component {} skipped: {}", where, type, failure);
    while (object->Components().size() > before) {
        Component* added = object->Components().back().get();
        if (added->IsDestroyed()) break;
        GameObject::DestroyImmediate(added);
    }
    return nullptr;
}

}  // namespace engine
