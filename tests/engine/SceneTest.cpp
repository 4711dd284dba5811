/*
 * Checks that a requested scene change waits for the end of the frame, and what survives it. The
 * fixture registers two scenes whose builders each create one named object, so a test can tell
 * which scene was built by looking for that object, and a listener records the loaded scenes in
 * order. Each test first loads Start and runs a frame, to have a scene to leave.
 */
#include "EngineFixture.h"

#include "engine/SceneManager.h"

using engine::GameObject;
using engine::SceneManager;
using enginetest::EngineTest;

namespace {

class Scenes : public EngineTest {
protected:
    Scenes() {
        SceneManager::Register("Start", [] { GameObject::Create("start object"); });
        SceneManager::Register("Lobby", [] { GameObject::Create("lobby object"); });
        SceneManager::AddSceneLoadedListener([this](const std::string& s) { loaded.push_back(s); });
    }
    std::vector<std::string> loaded;
};

class LoadsFromInside : public engine::Component {
public:
    void Update() override {
        // Asks again on each update, so the test runs just one frame with it. The scene read
        // straight after the call is still the old one.
        SceneManager::LoadScene("Lobby");
        sceneSeenAfterCall = SceneManager::ActiveScene();
    }
    std::string sceneSeenAfterCall;
};

TEST_F(Scenes, LoadTakesEffectAtTheEndOfTheFrame) {
    SceneManager::LoadScene("Start");
    app.Frame();
    auto* loader = GameObject::Create("loader")->AddComponent<LoadsFromInside>();
    // Without this the loader would go away with the old scene, and its pointer could not be read
    // after the frame.
    GameObject::DontDestroyOnLoad(loader->gameObject());
    app.Frame();
    EXPECT_EQ(loader->sceneSeenAfterCall, "Start");
    EXPECT_EQ(SceneManager::ActiveScene(), "Lobby");
    EXPECT_EQ(GameObject::Find("start object"), nullptr);
    EXPECT_NE(GameObject::Find("lobby object"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Start", "Lobby"}));
}

TEST_F(Scenes, ObjectMarkedToSurviveKeepsItsChildrenAcrossTheChange) {
    SceneManager::LoadScene("Start");
    app.Frame();
    auto* keeper = GameObject::Create("keeper");
    auto* child = GameObject::Create("child", keeper);
    GameObject::DontDestroyOnLoad(child);  // marks the root
    engine::Handle<GameObject> childHandle(child);
    SceneManager::LoadScene("Lobby");
    app.Frame();
    EXPECT_TRUE(childHandle);
    EXPECT_EQ(keeper->SceneName(), "DontDestroyOnLoad");
}

TEST_F(Scenes, BackgroundLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
    SceneManager::LoadScene("Start");
    app.Frame();
    auto op = SceneManager::LoadSceneAsync("Lobby");
    // Cleared before a frame runs, so the load cannot activate early. Ten frames later it still
    // stands at 0.9, and a single frame after the flag is set again it is done.
    op->allowSceneActivation = false;
    app.RunFrames(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::ActiveScene(), "Start");
    op->allowSceneActivation = true;
    app.Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::ActiveScene(), "Lobby");
}

TEST_F(Scenes, UnknownSceneIsLoggedAndNothingChanges) {
    SceneManager::LoadScene("Start");
    app.Frame();
    SceneManager::LoadScene("Nowhere");
    app.Frame();
    EXPECT_EQ(SceneManager::ActiveScene(), "Start");
    EXPECT_NE(GameObject::Find("start object"), nullptr);
    EXPECT_EQ(CountLogs(engine::LogType::ERROR), 1);
}

}  // namespace
