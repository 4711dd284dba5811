#include "client/PrefabManager.h"

#include "engine/Application.h"
#include "engine/SingleInstance.h"
#include "engine/content/Templates.h"

void PrefabManager::Awake() { engine::ClaimInstance(instance, this, false); }

void PrefabManager::OnDestroy() { engine::ReleaseInstance(instance, this); }

std::string PrefabManager::Entry(const std::vector<std::string>& list, int n) {
    if (n < 0 || n >= static_cast<int>(list.size())) return {};
    return list[n];
}

engine::GameObject* PrefabManager::Create(const std::string& prefab, engine::GameObject* parent) {
    if (prefab.empty()) return nullptr;
    return engine::Application::Current()->templates().Instantiate(prefab, parent);
}
