/*
 * Records scene changes in the current application's SceneState and carries them out in Process.
 * LoadScene and LoadSceneAsync only leave a request; Process advances the background loads, lets
 * at most one of them become the pending change, then destroys the leaving roots, runs the builder
 * and calls the listeners, in that order.
 */
#include "engine/SceneManager.h"

#include "engine/Application.h"
#include "engine/Assert.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>

namespace engine {
namespace {

SceneState& S() {
    Application* app = Application::Current();
    RS_ASSERT(app != nullptr);
    return app->sceneState();
}

// Background loads take a few frames before they are ready, as a real load would.
constexpr float kProgressPerFrame = 0.3f;
constexpr float kReadyProgress = 0.9f;

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return S().builders.count(name) != 0; }

void SceneManager::LoadScene(const std::string& name) {
    SceneState& s = S();
    // A later call before the next Process overwrites this name, so the last request wins.
    s.requested = name;
    s.changeRequested = true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene = name;
    S().loads.push_back(op);
    return op;
}

const std::string& SceneManager::ActiveScene() { return S().active; }

int SceneManager::AddSceneLoadedListener(Listener listener) {
    SceneState& s = S();
    const int id = s.nextListener++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) { S().listeners.erase(id); }

void SceneManager::Process(SceneState& s) {
    for (auto& op : s.loads) {
        op->progressValue = std::min(kReadyProgress, op->progressValue + kProgressPerFrame);
        // Progress goes 0.3, 0.6, 0.9, so a load activates on its third Process at the earliest. A
        // change already pending holds it at 0.9, so of two ready loads the second waits for a
        // later frame.
        if (op->progressValue >= kReadyProgress && op->allowSceneActivation && !s.changeRequested) {
            s.requested = op->scene;
            s.changeRequested = true;
            op->progressValue = 1.0f;
            op->done = true;
        }
    }
    s.loads.erase(std::remove_if(s.loads.begin(), s.loads.end(), [](const auto& op) { return op->done; }),
                  s.loads.end());
    if (!s.changeRequested) return;
    // Cleared, and the name copied, before the builder and listeners run: a LoadScene made by one
    // of them then stays pending for the next Process.
    s.changeRequested = false;
    const std::string name = s.requested;
    const auto builder = s.builders.find(name);
    if (builder == s.builders.end()) {
        Log::Error("scene '{}' is not registered", name);
        return;
    }
    // Destroy the leaving scene's roots; survivors (scene 0) stay.
    std::vector<GameObject*> leaving;
    for (GameObject* root : Application::Current()->roots()) {
        if (root->SceneName() != "DontDestroyOnLoad") leaving.push_back(root);
    }
    for (GameObject* root : leaving) GameObject::DestroyImmediate(root);
    ++s.loadCount;
    s.active = name;
    Application::Guard("scene builder", [&] { builder->second(); });
    // Walks a copy, so a listener may add or remove listeners; one removed during this round is
    // still called.
    auto listeners = s.listeners;
    for (const auto& [id, listener] : listeners) listener(name);
}

}  // namespace engine
