#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

#include <string>

// The "Loading" scene between the main scenes: the title, a tip or the stage background, and a
// bar while the next scene loads in the background; from "Start" the bar goes on from 90%.
class LoadingSceneController : public engine::Component {
public:
    enum class SceneType { NONE = 0, LOBBY = 1, GAME = 2 };

    static inline std::string nextScene;
    static inline float baseGauge = 0;
    static inline float maxGauge = 1.0f;

    // Opens the loading scene for sceneName; beforeScene is "Start" at the end of the sign-in.
    static void LoadScene(const std::string& sceneName, const std::string& beforeScene);

    // One step of the bar: the load's progress p (0 to 1, held at 0.9 until activation) moves the
    // percentage by the time passed; answers whether the load may now switch scenes.
    struct Progress {
        float pastTime = 0;
        float percentage = 0;
        float bar = 0;
        std::string label;
        bool Step(float frameTime, float p, float base, float share);
    };

    void Start() override;
    void TipClick();

    float loadingProgressBar = 0;
    std::string loadingLabel;
    std::string loadingTipLabel;
    bool loadingTipObj = false;
    bool loadingBgObj1 = true;
    bool loadingBgObj2 = false;
    // The background index drawn behind the bar for a run; 0 for none.
    int backgroundIndex = 0;

private:
    engine::Routine LoadSceneProcess(std::string sceneName);
};
