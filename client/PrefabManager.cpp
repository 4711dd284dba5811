/*
 * Turns indexes into template names, builds templates under a parent and adds scene components
 * described by content entries. An index outside its list becomes an empty name, and Create turns
 * an empty name into nullptr, so callers can chain the two and test just the final object.
 */
#include "client/PrefabManager.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/SingleInstance.h"
#include "engine/content/Templates.h"

#include <nlohmann/json.hpp>

void PrefabManager::Awake() { engine::ClaimInstance(instance, this, false); }

void PrefabManager::OnDestroy() { engine::ReleaseInstance(instance, this); }

std::string PrefabManager::Entry(const std::vector<std::string>& list, int n) {
    // For a list of three names, n = 2 gives the last one, while n = 3 and n = -1 give an empty
    // string.
    if (n < 0 || n >= static_cast<int>(list.size())) return {};
    return list[n];
}

engine::GameObject* PrefabManager::Create(const std::string& prefab, engine::GameObject* parent) {
    if (prefab.empty()) return nullptr;
    return engine::Application::Current()->templates().Instantiate(prefab, parent);
}

engine::Component* PrefabManager::AddSceneComponent(engine::GameObject* object, const char* entryName) {
    engine::Application* app = engine::Application::Current();
    const nlohmann::json* entry = app->content().Find(kSceneComponents, entryName);
    const auto& types = app->templates().componentTypes();
    // Each test guards the next: the key must exist before its kind is checked, and get would
    // throw on a value that is not a string.
    if (entry == nullptr || !entry->contains("type") || !(*entry)["type"].is_string() ||
        !types.Contains((*entry)["type"].get<std::string>())) {
        return nullptr;
    }
    return types.Add(object, *entry, entryName);
}

PrefabManager* PrefabManager::AddFromContent(engine::GameObject* object, const char* entryName) {
    if (auto* added = dynamic_cast<PrefabManager*>(AddSceneComponent(object, entryName))) return added;
    return object->AddComponent<PrefabManager>();
}
