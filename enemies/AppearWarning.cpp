/*
 * Lends out warning markers from a pool that is kept as a component on the current run's object.
 * On reuses an idle marker or instantiates the template, and Off hides it and puts it back. Hand
 * each shown marker back once: listed twice, it would be lent to two callers.
 */
#include "enemies/AppearWarning.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "run/GameManager.h"

namespace {

// The pool is added at first need; without a run there is none, so On gives null.
AppearWarningPool* Pool() {
    GameManager* run = GameManager::instance;
    if (run == nullptr) return nullptr;
    auto* pool = run->GetComponent<AppearWarningPool>();
    return pool != nullptr ? pool : run->gameObject()->AddComponent<AppearWarningPool>();
}

}  // namespace

engine::GameObject* AppearWarning::On(float x, float y, float z) {
    AppearWarningPool* pool = Pool();
    if (pool == nullptr) return nullptr;
    engine::GameObject* marker = nullptr;
    if (!pool->idle.empty()) {
        marker = pool->idle.back();
        pool->idle.pop_back();
    } else if (engine::Application* app = engine::Application::Current(); app != nullptr && app->templates().Contains(kTemplate)) {
        marker = app->templates().InstantiateData(kTemplate, pool->gameObject(), [](engine::GameObject* root) {
            if (root->GetComponent<AppearWarning>() == nullptr) root->AddComponent<AppearWarning>();
        });
    }
    if (marker == nullptr) return nullptr;
    marker->transform().SetLocalScale({1, 1, 1});
    marker->transform().SetPosition({x, y, z});
    marker->SetActive(true);
    return marker;
}

void AppearWarning::Off(engine::GameObject* marker) {
    if (marker == nullptr) return;
    marker->SetActive(false);
    // Without a run the marker is still hidden, but not kept for reuse.
    if (AppearWarningPool* pool = Pool()) pool->idle.push_back(marker);
}
