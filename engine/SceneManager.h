#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A background scene load: progress stops at 0.9 until activation is allowed.
class AsyncOperation {
public:
    float progress() const { return progressValue; }
    bool isDone() const { return done; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    std::string scene;
    float progressValue = 0;
    bool done = false;
};

// The scene bookkeeping an application owns.
struct SceneState {
    std::map<std::string, std::function<void()>> builders;
    std::string active;
    std::string requested;
    bool changeRequested = false;
    std::vector<std::shared_ptr<AsyncOperation>> loads;
    std::map<int, std::function<void(const std::string&)>> listeners;
    int nextListener = 1;
    int loadCount = 1;  // scene number of objects created now; 0 is kept for survivors
};

// The game's scenes, each built by a registered builder. A load takes effect at the end of the
// frame, never inside the caller's call: every object that does not survive scene changes is
// destroyed, then the builder runs.
class SceneManager {
public:
    using Builder = std::function<void()>;
    using Listener = std::function<void(const std::string& scene)>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static const std::string& ActiveScene();
    // Called after each scene has been built.
    static int AddSceneLoadedListener(Listener listener);
    static void RemoveSceneLoadedListener(int id);

    // End of frame: advance background loads and perform a requested change.
    static void Process(SceneState& state);
};

}  // namespace engine
