#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/anim/AnimationCurve.h"

#include <map>
#include <vector>

namespace engine {
class Camera;
}

// Makes the run's cameras tremble without moving them in the game's state: just before a listed
// camera renders it is pushed by the current offset, and right after it is put back. Game logic
// between frames always sees the unshaken position.
class CameraShake : public engine::Component {
public:
    float delay = 0;
    float duration = 0.5f;
    // 0 turns the offset by the camera's rotation, 1 adds it unturned, other values add nothing.
    int shakeSpace = 0;
    engine::Vector3 shakeStrength{0.05f, 0.05f, 0.05f};
    // Over the normalised time, delay included: 1 at the start down to 0 at the end.
    engine::AnimationCurve shakeCurve{{{0, 1}, {1, 0}}};
    // Above 0, a new offset is drawn only once this many seconds have gathered.
    float shakesDelay = 0;
    bool isShaking = false;
    // The cameras that shake, each with its position saved before its render.
    std::map<engine::Camera*, engine::Vector3> camerasPreRenderPosition;
    engine::Vector3 shakeVector{};
    float delaysTimer = 0;

    // The running shakes, in order of starting; the hooks are installed while any runs.
    static inline std::vector<CameraShake*> s_CameraShakes;
    static inline bool s_CallbackRegistered = false;

    void Awake() override;
    void OnDestroy() override;

    void StartShake();
    void StopShake();
    // One step at t seconds after the start.
    void animate(float t);

    static void RegisterStaticCallback(CameraShake* shake);
    static void UnregisterStaticCallback(CameraShake* shake);

    void onPreRenderCamera(engine::Camera& camera);
    void onPostRenderCamera(engine::Camera& camera);

private:
    static void PreRender(engine::Camera& camera);
    static void PostRender(engine::Camera& camera);
    static inline int preHook = 0;
    static inline int postHook = 0;
};
