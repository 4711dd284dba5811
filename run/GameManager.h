#pragma once
#include "engine/Component.h"

namespace engine {
class Camera;
}

// The run controller. Only the run camera is here yet; the run itself comes with its issue.
class GameManager : public engine::Component {
public:
    static inline GameManager* instance = nullptr;
    static GameManager* s_instance() { return instance; }

    // The run's main camera.
    engine::Camera* mainCamara = nullptr;

    void Awake() override;
    void OnDestroy() override;
};
