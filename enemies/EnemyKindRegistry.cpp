/*
 * Maps kind names to factories and turns a name into a live enemy. The constructor fills the map,
 * and Create tries a factory first, then a content template, and finally checks that the result
 * carries an EnemyObject.
 */
#include "enemies/EnemyKindRegistry.h"

#include "bosses/BossKinds.h"
#include "client/PrefabManager.h"
#include "enemies/EnemyKinds.h"
#include "enemies/EnemyObject.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/content/Templates.h"

#include <string>

namespace {

std::string KindOrDefault(const std::string& listed, const char* prefix, int index) {
    // With no listed name, prefix "Enemy/" and index 3 give "Enemy/3".
    return listed.empty() ? std::string(prefix) + std::to_string(index) : listed;
}

}  // namespace

EnemyKindRegistry::EnemyKindRegistry() {
    // Boss kinds register second, so on a shared name the boss factory wins.
    RegisterEnemyKinds(*this);
    RegisterBossKinds(*this);
}

std::string EnemyKindRegistry::EnemyKind(int index) {
    const PrefabManager* prefabs = PrefabManager::instance;
    return KindOrDefault(prefabs != nullptr ? prefabs->GetEnemyCharacterPrefab(index) : std::string(), "Enemy/", index);
}

std::string EnemyKindRegistry::BossKind(int index) {
    const PrefabManager* prefabs = PrefabManager::instance;
    return KindOrDefault(prefabs != nullptr ? prefabs->GetBossCharacterPrefab(index) : std::string(), "Boss/", index);
}

void EnemyKindRegistry::Register(std::string kind, Factory factory) { factories[std::move(kind)] = std::move(factory); }

// Looks at factories alone: a kind that only a content template can build answers false here,
// though Create may still build it.
bool EnemyKindRegistry::Contains(std::string_view kind) const { return factories.find(kind) != factories.end(); }

EnemyObject* EnemyKindRegistry::Create(const std::string& kind, engine::GameObject* parent) {
    engine::GameObject* object = nullptr;
    if (const auto it = factories.find(kind); it != factories.end()) {
        object = it->second(parent);
    } else if (engine::Application* app = engine::Application::Current(); app != nullptr && app->templates().Contains(kind)) {
        object = app->templates().Instantiate(kind, parent);
    } else {
        // The insert succeeds only the first time a name is seen, which keeps repeated spawns from
        // flooding the log.
        if (reported.insert(kind).second) engine::Log::Warning("Enemy kind {} is not built yet; its enemies are left out", kind);
        return nullptr;
    }
    EnemyObject* enemy = object != nullptr ? object->GetComponent<EnemyObject>() : nullptr;
    if (enemy == nullptr) {
        if (reported.insert(kind).second) engine::Log::Error("Enemy kind {} builds no enemy", kind);
        // Without this the useless object would stay in the scene under parent.
        if (object != nullptr) engine::GameObject::DestroyImmediate(object);
    }
    return enemy;
}
